#pragma once
// The preferences dialog: the players' names, colours, computer flags and levels and the two
// save switches. It edits the program's preferences; the files are the program data's
// (data/LudrimProgramDataUn.h), told through OnBeforeEdit and OnAccepted.
#include "prefs/LudrimPrefsUn.h"
#include "toolkit/ColourUn.h"

#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QColorDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class TColourEdit;

class TfrmPreferences : public QDialog {
    Q_OBJECT
public:
    // prefs must outlive this window.
    TfrmPreferences(QWidget* owner, TLudrimGamePreferences& prefs);
    ~TfrmPreferences() override;

    // Shows the dialog with the current preferences; true when closed with OK, once the new
    // values are stored and OnAccepted has run. OnBeforeEdit runs before the dialog shows; a
    // failure there raises and the dialog stays closed.
    bool Execute();
    std::function<void()> OnBeforeEdit;
    std::function<void()> OnAccepted;

    TLudrimGamePreferences* Preferences() const { return &FPreferences; }

    void SetDefaults();

    // The colour a panel shows.
    TColor PanelColour(int player) const;

    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    TColourEdit* coledName1 = nullptr;
    TColourEdit* coledName2 = nullptr;
    QFrame* pnlColour1 = nullptr;
    QFrame* pnlColour2 = nullptr;
    QCheckBox* cbxPlayer1IsComputer = nullptr;
    QCheckBox* cbxPlayer2IsComputer = nullptr;
    // The computer's level beside each computer flag, usable only while the flag is ticked.
    QComboBox* cmbPlayer1Level = nullptr;
    QComboBox* cmbPlayer2Level = nullptr;
    QCheckBox* cbxSavePlayerDetails = nullptr;
    QCheckBox* cbxScoreBoard = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* btnDefaults = nullptr;
    QColorDialog* ColorDialog1 = nullptr; // made at the first colour choice

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Opens centred on its owner, the game window, also while that window is hidden.
    void showEvent(QShowEvent* event) override;
    static bool IsPressKey(int key);
    void ColourPanelClick(QFrame* panel);

private:
    void CreateControls();
    QGroupBox* CreatePlayerGroup(int player, int top, int height);
    void pnlColour1Click();
    void pnlColour2Click();
    void btnDefaultsClick();
    void ChooseColour(int player);
    void SetPanelColour(int player, TColor colour);
    void ControlsFromPreferences();
    void PreferencesFromControls();

    TLudrimGamePreferences& FPreferences;
    TColor FPanelColour[2] = {clBlack, clBlack};
    std::string FShownName[2]; // the names' own bytes, as the fields were filled
};
