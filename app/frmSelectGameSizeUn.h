#pragma once
// The dialog in which the player picks the board size before a game.
#include "core/LudrimTypesUn.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;

class TfrmSelectGameSize : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelectGameSize(QWidget* owner = nullptr);

    // Offers Size, shows the dialog modally; on OK stores the choice in Size and returns true.
    bool Execute(TLudrimGameSize& Size);

    // The checked item of rgpGameSize (its ordinal), -1 when none is.
    int ItemIndex() const;
    void SetItemIndex(int index);

protected:
    // Opens centred on its owner, the front screen.
    void showEvent(QShowEvent* event) override;
    // The arrow keys go through the sizes in their order, across the two columns.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildRadioGroup();

    QGroupBox* rgpGameSize;
    QButtonGroup* FItems;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
};
