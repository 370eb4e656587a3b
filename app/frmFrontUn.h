#pragma once
// The game window: the board, the scores and messages beside it, and the game's commands in a
// menu, two buttons and keyboard shortcuts.
#include "core/LudrimTypesUn.h"

#include <QHostAddress>
#include <QMainWindow>
#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QAction;
class QFrame;
class QLabel;
class QStatusBar;
class QToolButton;
class TLudrim;
class TLudrimNetGame;
struct TLudrimKeptNetGame;
class TLudrimGamePreferences;
class TfrmAnalysis;
class TfrmGameBoard;
class TfrmPreferences;
class TLudrimProgramData;
class QFileDialog;

class TfrmLudrimGame : public QMainWindow {
    Q_OBJECT
public:
    // gameBoard is the program's score board window and data the program's preferences and
    // files (over the score board's tallies); both must outlive this window.
    TfrmLudrimGame(TfrmGameBoard* gameBoard, TLudrimProgramData& data, QWidget* parent = nullptr);
    ~TfrmLudrimGame() override;

    // Applies the preferences, sets the board size (a new game) and shows the window.
    void StartGame(TLudrimGameSize Size);
    // Applies the preferences, shows the window and loads fileName as Load does; when the file
    // is refused (its error shown as Load shows it), a new game of Size starts instead.
    void OpenGameFile(const QString& fileName, TLudrimGameSize Size);

    // The window closed: the front screen comes back.
    void SetFrontScreen(QWidget* window) { FFrontScreen = window; }

    TLudrim* Engine() const { return FEngine; }
    // The preferences that every game takes over: the user's, as the preferences window holds them.
    TLudrimGamePreferences& UserPreferences() const;
    QAction* PreferencesAction() const { return actPreferences; }
    // An action of the window's table by its name (actNewGame, actResign, ...).
    QAction* Action(const QString& name) const;
    QString StatusText() const;
    // The analysis window; null until Analyse Game first opens it.
    TfrmAnalysis* AnalysisWindow() const { return FAnalysisWindow; }
    // The network game the board plays, or null (frmFrontNetUn.cpp).
    TLudrimNetGame* NetGame() const { return FNetGame.get(); }
    // Plays Game on the board from now on: each side makes its own player's moves. Its start
    // (or the game it resumes) is shown at once when it has one.
    void PlayNetGame(std::unique_ptr<TLudrimNetGame> Game);
    // The address a kept network game is hosted on again (tests: the loopback address only).
    void SetNetListenAddress(const QHostAddress& Address) { FNetListenAddress = Address; }
    QString PanelTitle() const;
    QString PanelText() const;

    // --- commands ---
    void actNewGameExecute(QObject* Sender);
    void actLoadGameExecute(QObject* Sender);
    void actSaveGameExecute(QObject* Sender);
    void actQuitGameExecute(QObject* Sender);
    void actResignExecute(QObject* Sender);
    void actGameSize5x5Execute(QObject* Sender);
    void actUndoMoveExecute(QObject* Sender);
    void actRedoMoveExecute(QObject* Sender);
    void actHintExecute(QObject* Sender);
    void actAnalyseGameExecute(QObject* Sender);
    void actGameBoardExecute(QObject* Sender);
    void actGamesExecute(QObject* Sender); // the history of games (app/frmGamesUn)
    void actPreferencesExecute(QObject* Sender);
    void actAboutExecute(QObject* Sender);
    void actHowToUseExecute(QObject* Sender);
    void actContentsExecute(QObject* Sender);
    void actHostGameExecute();
    void actJoinGameExecute();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Layout, actions and menu (frmFrontLayoutUn.cpp).
    void BuildLayout();
    void BuildScores(QWidget* pane);
    void BuildMessagePanel(QWidget* pane);
    void BuildActions();
    void BuildMenu();
    void BuildStatusBar();

    void FormCreate();
    void FormDestroy();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();

    // Keeps a command given while a move is being made, to run once the move has finished;
    // true when it was kept. Only the last one kept runs.
    bool DeferDuringMove(std::function<void()> command);
    bool ConfirmStop(const std::string& Question);
    void ChangeGameSize(TLudrimGameSize Size);
    void PrepareNewGame();
    void ShowPanelMessage(const QString& Title, const QString& Text);
    void ShowPlayersMessage();
    void ApplyPreferences();
    void ApplyPlayerTypes();
    void SetStatusText(const QString& text);
    void NameScores();

    void EngineScore(QObject* Sender, int Player1ScoreValue, int Player2ScoreValue, int LastCellValue);
    void EngineNewGame(QObject* Sender);
    void EngineTurn(QObject* Sender, int Player);
    void EngineGameOver(QObject* Sender, TLudrimGameResult Result);
    void EngineSizeChanged(QObject* Sender);
    void EngineGameLoaded(QObject* Sender);
    void EngineGameSaved(QObject* Sender);
    void EngineMoveFinished(QObject* Sender);
    void EngineHistoryChanged(QObject* Sender);
    void ApplicationHint(QObject* Sender);

    // The network game (frmFrontNetUn.cpp).
    void BuildNetActions();
    bool NetGameRunning() const;
    bool NetPersonMove(int Index);
    void NetGameStarted();
    void NetPeerMoved(int Index);
    void NetPeerResigned();
    void NetLost(const QString& PeerName);
    void NetLeft(const QString& PeerName);
    void NetOfferReceived(int Size);
    // The board's names for a network game: the local player's and the peer's.
    void ApplyNetNames();
    void EndNetGame();
    void UpdateNetActions();
    // The network game kept in the file, played here as host (Hosted) or joiner, cut off
    // unfinished; null when there is none. Kept receives its facts.
    std::unique_ptr<TLudrimNetGame> ReadKeptNetGame(bool Hosted, TLudrimKeptNetGame& Kept);
    // Host: offers the kept network game again when this side hosted it and it was cut off
    // unfinished, and the player wishes so; true when the Host command is done with.
    bool HostKeptNetGame();
    // A network game cut off in the middle: the player is asked before a game here leaves it.
    bool ConfirmLeaveNetGame();
    // The network game runs through a broker (over the internet), not on the home network.
    bool OverRelay() const;
    // Writes the running network game to the program's kept network game file.
    void KeepNetGame();
    // The panel says which player the local person is, and whom they play.
    void ShowNetPlayersMessage();
    // The turn line in a network game when the local person is not to move; else empty.
    QString NetTurnText() const;

    QFileDialog* MakeFileDialog(const char* name, const QString& filter, bool save);

    TLudrim* FEngine = nullptr;
    TfrmPreferences* PreferencesWindow = nullptr;
    TfrmAnalysis* FAnalysisWindow = nullptr;
    TfrmGameBoard* FGameBoard;
    TLudrimProgramData& FData;
    QWidget* FFrontScreen = nullptr;
    std::map<QString, QAction*> FActions;
    std::function<void()> FPendingCommand; // given during the running move
    bool FNewGameOnShow = true;
    std::unique_ptr<TLudrimNetGame> FNetGame;
    QHostAddress FNetListenAddress = QHostAddress::Any;
    std::deque<int> FPeerMoves; // the peer's moves that came during a running move
    QAction* actHostGame = nullptr;
    QAction* actJoinGame = nullptr;

    QFrame* pnlGrid = nullptr;
    QFrame* pnlRightPane = nullptr;
    QLabel* lblPlayerName1 = nullptr;
    QLabel* lblPlayerName2 = nullptr;
    QLabel* txtScore1 = nullptr;
    QLabel* txtScore2 = nullptr;
    QLabel* txtLastCellValue = nullptr;
    QToolButton* btnResign = nullptr;
    QToolButton* btnNewGame = nullptr;
    QLabel* lblTitleMessage = nullptr;
    QLabel* lblMessage = nullptr;
    QLabel* lblTurn = nullptr;
    QStatusBar* sbInfo = nullptr;

    QAction* actNewGame = nullptr;
    QAction* actResign = nullptr;
    QAction* actGameBoard = nullptr;
    QAction* actPreferences = nullptr;
    QAction* actUndoMove = nullptr;
    QAction* actRedoMove = nullptr;
    QAction* actHint = nullptr;
    QAction* actAnalyseGame = nullptr;
};
