#pragma once
// The preferences dialog: the players' names, colours and computer flags and the two save
// switches. It owns the program's preferences, reads "Settings.dat" when created and writes
// it when destroyed, and loads and saves the score board around those moments and every use.
#include "prefs/LudrimPrefsUn.h"
#include "prefs/SettingsUn.h"
#include "toolkit/ColourUn.h"

#include <QDialog>

#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QColorDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class TColourEdit;
class TfrmGameBoard;

class TfrmPreferences : public QDialog {
    Q_OBJECT
public:
    // gameBoard must outlive this window; programFolder (with its trailing separator) is
    // where the two data files live.
    TfrmPreferences(QWidget* owner, TfrmGameBoard* gameBoard,
                    const std::string& programFolder = ::ProgramFolder());
    ~TfrmPreferences() override;

    // Shows the dialog with the current preferences; true when closed with OK, once the new
    // values are stored and the score board of the new pairing is loaded.
    bool Execute();

    TLudrimGamePreferences* Preferences() const { return FPreferences.get(); }
    const std::string& ProgramFolder() const { return FProgramFolder; }

    void LoadSettings();
    void SaveSettings();
    void LoadScoreBoardFile();
    void SaveScoreBoardFile();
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
    void FormCreate();
    void FormDestroy();
    void pnlColour1Click();
    void pnlColour2Click();
    void btnDefaultsClick();
    void ChooseColour(int player);
    void SetPanelColour(int player, TColor colour);
    void ControlsFromPreferences();
    void PreferencesFromControls();

    TfrmGameBoard* FGameBoard;
    std::string FProgramFolder;
    std::unique_ptr<TLudrimGamePreferences> FPreferences;
    TColor FPanelColour[2] = {clBlack, clBlack};
    std::string FShownName[2]; // the names' own bytes, as the fields were filled
};
