#pragma once
// The score board window: games won per board size for the current pair of players, their
// names and colours, a banner with the last result and two marks beside the winner's count.
// The tallies and their file belong to the model; the window shows what the model says.
#include "core/LudrimTypesUn.h"
#include "scoreboard/GameBoardScoresUn.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <memory>
#include <string>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class TTitleBlock;

class TfrmGameBoard : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGameBoard(QWidget* parent = nullptr);
    ~TfrmGameBoard() override;

    TGameBoardModel& Model() { return *FModel; }
    TLudrimGamePreferences* Preferences() const { return FModel->Preferences(); }
    TGameBoardScores& Scores() { return FModel->Scores(); }
    const std::string& FileName() const { return FModel->FileName(); }
    TLudrimGameSize LastGameSize() const { return FModel->LastGameSize(); }
    TLudrimGameResult LastGameResult() const { return FModel->LastGameResult(); }

    void RecordGameResult(TLudrimGameSize size, TLudrimGameResult result);
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path);
    void ReadScores();
    void WriteScores();

    // One size's counts; the banner and the marks from that size's last result.
    // A size outside 0..7 raises EListError.
    void ShowSize(TLudrimGameSize size);
    void ShowAllSizes();
    void ShowPlayers();
    void NameCounts(TLudrimGameSize size);
    // What a glance at the tallies tells, for a screen reader to say as the window opens: each size
    // with a game won, in the order shown ("Games won: 5x5, Ann 2, Bob 1").
    QString CountsSpoken() const;
    // Saves the tallies under the old players, takes prefs (not owned), loads theirs.
    void ApplyPreferences(TLudrimGamePreferences* prefs);
    void ClearScores();

    // The game window's Preferences command: the button takes its caption and enabled state
    // and runs it only while it is enabled.
    void SetPreferencesAction(QAction* action);

    // Controls, for the windows that look into the score board.
    TTitleBlock* tbWinnerMsg = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* lblPlayerName1 = nullptr;
    QLabel* lblPlayerName2 = nullptr;
    QFrame* shpPlayer1 = nullptr;
    QFrame* shpPlayer2 = nullptr;
    std::array<QLabel*, kGameSizeCount> txtScore1{};
    std::array<QLabel*, kGameSizeCount> txtScore2{};
    QLabel* imgWonLeft = nullptr;
    QLabel* imgWonRight = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnClear = nullptr;
    QPushButton* btnPreferences = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The banner over the tallies for a size's last result, in the program's language.
    QString BannerCaption(TLudrimGameSize size) const;
    void CreateControls();
    void CreatePlayerColumn(int player);
    void CreateSizeRow(int size);
    void CreateButtons();
    void FormCreate();
    void FormDestroy();
    void btnClearClick();
    void btnPreferencesClick();
    void PreferencesActionChanged();

    std::unique_ptr<TGameBoardModel> FModel;
    QPointer<QAction> FPreferencesAction;
};
