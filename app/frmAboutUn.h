#pragma once
// The About box: the game's name, its version and its maker.
#include <QDialog>

#include <QPointer>

// Opens centred on the program's main window (the front screen), wherever its owner stands.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* owner = nullptr, QWidget* mainWindow = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPointer<QWidget> FMainWindow;
};
