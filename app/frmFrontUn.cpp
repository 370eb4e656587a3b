#include "app/frmFrontUn.h"

#include "data/LudrimProgramDataUn.h"

#include "app/BoardKeysUn.h"
#include "app/GameHistoryUn.h"
#include "app/frmGamesUn.h"
#include "app/PicturesUn.h"
#include "controls/WidgetKitUn.h"
#include "app/frmAboutUn.h"
#include "app/frmAnalysisUn.h"
#include "controls/GenLibUn.h"
#include "controls/MenuAccessibleUn.h"
#include "engine/LudrimAccessibleUn.h"
#include "engine/LudrimUn.h"
#include "net/LudrimNetGameUn.h"
#include "prefs/frmPrefUn.h"
#include "scoreboard/frmGameBoardUn.h"
#include "toolkit/SysUtilsUn.h"
#include "toolkit/gui/ApplicationUn.h"
#include "toolkit/gui/GraphicsUn.h"
#include "toolkit/gui/PlacementUn.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QShowEvent>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <utility>

namespace {

const char* const kResignQuestion = QT_TRANSLATE_NOOP("TfrmLudrimGame", "Are you sure you wish to resign the game?");
const char* const kSizeQuestion = QT_TRANSLATE_NOOP(
    "TfrmLudrimGame", "To change the game size the current game will need to be stopped. Do you wish to resign?");

void ProcessMessages()
{
    if (TApplication* app = TApplication::Instance())
        app->ProcessMessages();
    else
        QCoreApplication::processEvents();
}

QString SizeText(TLudrimGameSize size)
{
    const int ordinal = static_cast<int>(size);
    if (ordinal < 0 || ordinal >= kGameSizeCount)
        return QStringLiteral("? x ?");
    return QStringLiteral("%1 x %1").arg(BoardSideOf(size));
}

QString Q(const std::string& text)
{
    return TextOfBytes(text);
}

} // namespace

TfrmLudrimGame::TfrmLudrimGame(TfrmGameBoard* gameBoard, TLudrimProgramData& data, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      FGameBoard(gameBoard), FData(data)
{
    LoadPictures();
    setObjectName(QStringLiteral("frmLudrimGame"));
    setWindowTitle(tr("Ludrim"));
    setWindowIcon(ProgramIcon());
    setFont(PixelFont(QStringLiteral("Arial"), 11));
    BuildActions();
    BuildLayout();
    BuildMenu();
    BuildStatusBar();
    setFixedSize(449, 299 + menuBar()->sizeHint().height());
    // Its place is known before it is first shown: the preferences open centred on it.
    CentreOnDesktop(this);
    FormCreate();
    // The window's hints reach the player only through the status bar.
    SuppressToolTips(this);
}

TfrmLudrimGame::~TfrmLudrimGame()
{
    FormDestroy();
}

QAction* TfrmLudrimGame::Action(const QString& name) const
{
    const auto it = FActions.find(name);
    return it == FActions.end() ? nullptr : it->second;
}

TLudrimGamePreferences& TfrmLudrimGame::UserPreferences() const
{
    return *PreferencesWindow->Preferences();
}

QString TfrmLudrimGame::StatusText() const
{
    return sbInfo->currentMessage();
}

void TfrmLudrimGame::SetStatusText(const QString& text)
{
    sbInfo->showMessage(text);
}

// --- creation and destruction ---

void TfrmLudrimGame::FormCreate()
{
    InstallLudrimAccessibility();
    InstallMenuAccessibility();
    FEngine = new TLudrim(pnlGrid);
    FEngine->setObjectName(QStringLiteral("Engine"));
    FEngine->SetAlign(alClient);
    FEngine->OnScore = [this](QObject* s, int p1, int p2, int last) { EngineScore(s, p1, p2, last); };
    FEngine->OnNewGame = [this](QObject* s) { EngineNewGame(s); };
    FEngine->OnGameOver = [this](QObject* s, TLudrimGameResult result) { EngineGameOver(s, result); };
    FEngine->OnGameLoaded = [this](QObject* s) { EngineGameLoaded(s); };
    FEngine->OnGameSaved = [this](QObject* s) { EngineGameSaved(s); };
    FEngine->OnSizeChanged = [this](QObject* s) { EngineSizeChanged(s); };
    FEngine->OnTurn = [this](QObject* s, int player) { EngineTurn(s, player); };
    FEngine->OnMoveFinished = [this](QObject* s) { EngineMoveFinished(s); };
    new TBoardKeys(FEngine); // keyboard play, beside the handlers whenever they are assigned
    FEngine->OnHistoryChanged = [this](QObject* s) { EngineHistoryChanged(s); };
    new TLudrimAnnouncer(FEngine); // screen readers
    EngineHistoryChanged(FEngine);
    PreferencesWindow = new TfrmPreferences(this, FData.Preferences());
    PreferencesWindow->setObjectName(QStringLiteral("PreferencesWindow"));
    // The tallies of the pairing before the edit are kept; those of the pairing after it shown.
    PreferencesWindow->OnBeforeEdit = [this] { FData.SaveScoreBoard(); };
    PreferencesWindow->OnAccepted = [this] { FData.LoadScoreBoard(); };
    FEngine->Preferences().Assign(*PreferencesWindow->Preferences());
    FGameBoard->SetPreferencesAction(actPreferences);
    if (TApplication* app = TApplication::Instance())
        app->OnHint = [this](QObject* s) { ApplicationHint(s); };
}

void TfrmLudrimGame::FormDestroy()
{
    if (FNetGame)
        EndNetGame(); // the score board goes back to the user's preferences
    if (TApplication* app = TApplication::Instance())
        app->OnHint = nullptr;
    delete PreferencesWindow;
    PreferencesWindow = nullptr;
    delete FAnalysisWindow; // its worker ends with it
    FAnalysisWindow = nullptr;
    delete FEngine;
    FEngine = nullptr;
}

// --- showing, starting and closing ---

void TfrmLudrimGame::StartGame(TLudrimGameSize Size)
{
    if (DeferDuringMove([this, Size] { StartGame(Size); }))
        return;
    ApplyPreferences();
    ChangeGameSize(Size);
    show();
}

void TfrmLudrimGame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmLudrimGame::FormShow()
{
    CentreOnDesktop(this);
    if (FNewGameOnShow)
        ExecuteAction(actNewGame);
}

void TfrmLudrimGame::OpenGameFile(const QString& fileName, TLudrimGameSize Size)
{
    ApplyPreferences();
    FNewGameOnShow = false;
    show();
    FNewGameOnShow = true;
    bool loaded = false;
    TApplication::Guard([this, &fileName, &loaded] {
        FEngine->LoadGame(fileName.toStdString());
        loaded = true;
    });
    if (!loaded)
        ChangeGameSize(Size);
}

void TfrmLudrimGame::closeEvent(QCloseEvent* event)
{
    if (DeferDuringMove([this] { close(); }) || !FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TfrmLudrimGame::FormCloseQuery()
{
    if (FNetGame && FEngine->GameInProgress() && !FNetGame->IsConnected()) {
        // Cut off: the game stays kept, to go on with after a restart.
        if (!ConfirmAction(tr("The connection to %1 is lost. This game stays kept: Host Game... or Join Game... "
                              "goes on with it the next time. Close the window?")
                               .arg(FNetGame->PeerName())
                               .toStdString()))
            return false;
        EndNetGame();
        FEngine->StopGame();
        return true;
    }
    if (FNetGame && FEngine->GameInProgress() && !FNetGame->IsLocalTurn()) {
        // A player gives up only on its own turn; this close gives up nothing, and says so.
        const QString question = tr("You can resign only on your turn. Closing now leaves this game with %1 "
                                    "unfinished: it counts for neither of you. Close the window?")
                                     .arg(FNetGame->PeerName());
        return ConfirmStop(question.toStdString());
    }
    if (FEngine->GameInProgress())
        return ConfirmStop(tr(kResignQuestion).toStdString());
    return true;
}

void TfrmLudrimGame::FormClose()
{
    if (FNetGame)
        EndNetGame();
    if (FAnalysisWindow)
        FAnalysisWindow->close();
    if (FFrontScreen)
        FFrontScreen->show();
}

void TfrmLudrimGame::actQuitGameExecute(QObject*)
{
    close();
}

// --- common steps ---

bool TfrmLudrimGame::DeferDuringMove(std::function<void()> command)
{
    // The board belongs to the running move; the command is carried out as if given at its end.
    if (!FEngine->MoveRunning())
        return false;
    FPendingCommand = std::move(command);
    return true;
}

bool TfrmLudrimGame::ConfirmStop(const std::string& Question)
{
    if (!FEngine->GameInProgress())
        return true;
    if (!ConfirmAction(Question))
        return false;
    if (FNetGame && !FNetGame->IsLocalTurn()) {
        // Not the local player's turn to give up: the network game is left unfinished, on both
        // sides when they are connected (nothing of it is offered again then).
        if (FNetGame->IsConnected())
            TApplication::Guard([this] { FData.SaveKeptNetGame({}); });
        EndNetGame();
        FEngine->StopGame();
        return true;
    }
    if (FNetGame)
        FNetGame->Resign();
    FEngine->Resign();
    return true;
}

void TfrmLudrimGame::ChangeGameSize(TLudrimGameSize Size)
{
    if (FNetGame && FNetGame->IsConnected()) {
        // Both sides play the same board: the other side is asked.
        if (FNetGame->Offer(BoardSideOf(Size)))
            ShowPanelMessage(tr("Network Game"), tr("Waiting for %1 to answer...").arg(FNetGame->PeerName()));
        return;
    }
    if (FNetGame && !ConfirmLeaveNetGame())
        return;
    if (FNetGame) {
        // Cut off: the new size is played here; the network game stops, counted for nobody.
        EndNetGame();
        FEngine->StopGame();
    }
    if (!ConfirmStop(tr(kSizeQuestion).toStdString()))
        return;
    FEngine->SetGameSize(Size);
    ExecuteAction(actNewGame);
}

void TfrmLudrimGame::PrepareNewGame()
{
    lblTurn->clear();
    // The names of the players of this game (a network game left showed the names of its own).
    lblPlayerName1->setText(Q(FEngine->Preferences().Player1Name()));
    lblPlayerName1->adjustSize();
    lblPlayerName2->setText(Q(FEngine->Preferences().Player2Name()));
    lblPlayerName2->adjustSize();
    actResign->setEnabled(true);
    actPreferences->setEnabled(false);
    btnNewGame->hide();
    btnResign->show();
    btnResign->setEnabled(false); // the button only: the menu item and Ctrl+R stay available
    ShowPlayersMessage();
    setWindowTitle(tr("Ludrim [%1]").arg(SizeText(FEngine->GameSize())));
}

void TfrmLudrimGame::ShowPanelMessage(const QString& Title, const QString& Text)
{
    lblTitleMessage->setText(Title);
    lblMessage->setText(Text);
    ProcessMessages();
}

void TfrmLudrimGame::ShowPlayersMessage()
{
    ShowPanelMessage(tr("Game In Progress"), tr("%1 plays horizontal, %2 plays vertical")
                                                 .arg(Q(FEngine->Preferences().Player1Name()),
                                                      Q(FEngine->Preferences().Player2Name())));
}

// --- preferences ---

void TfrmLudrimGame::ApplyPreferences()
{
    FEngine->Preferences().Assign(*PreferencesWindow->Preferences());
    ApplyPlayerTypes();
    const TLudrimGamePreferences& prefs = FEngine->Preferences();
    SetTextColour(lblPlayerName1, prefs.Player1Colour());
    lblPlayerName1->setText(Q(prefs.Player1Name()));
    lblPlayerName1->adjustSize();
    SetTextColour(lblPlayerName2, prefs.Player2Colour());
    lblPlayerName2->setText(Q(prefs.Player2Name()));
    lblPlayerName2->adjustSize();
    NameScores();
    FGameBoard->ApplyPreferences(PreferencesWindow->Preferences());
    ShowPlayersMessage();
}

void TfrmLudrimGame::ApplyPlayerTypes()
{
    const TLudrimGamePreferences& prefs = *PreferencesWindow->Preferences();
    FEngine->SetPlayer1Type(prefs.Player1IsComputer() ? ptComputer : ptHuman);
    FEngine->SetPlayer2Type(prefs.Player2IsComputer() ? ptComputer : ptHuman);
}

// --- commands ---

void TfrmLudrimGame::actNewGameExecute(QObject* Sender)
{
    if (DeferDuringMove([this, Sender] { actNewGameExecute(Sender); }))
        return;
    if (FNetGame && FNetGame->IsConnected()) {
        if (FNetGame->Offer(FEngine->BoardSide()))
            ShowPanelMessage(tr("Network Game"), tr("Waiting for %1 to answer...").arg(FNetGame->PeerName()));
        return;
    }
    if (FNetGame && !ConfirmLeaveNetGame())
        return;
    if (FNetGame)
        EndNetGame(); // cut off: a game here on this machine instead
    PrepareNewGame();
    FEngine->NewGame();
}

void TfrmLudrimGame::actResignExecute(QObject* Sender)
{
    if (DeferDuringMove([this, Sender] { actResignExecute(Sender); }))
        return;
    if (FEngine->GameInProgress())
        ConfirmStop(tr(kResignQuestion).toStdString());
    else
        ExecuteAction(actNewGame);
}

void TfrmLudrimGame::actGameSize5x5Execute(QObject* Sender)
{
    auto action = qobject_cast<QAction*>(Sender);
    if (action && !DeferDuringMove([this, Sender] { actGameSize5x5Execute(Sender); }))
        ChangeGameSize(static_cast<TLudrimGameSize>(action->data().toInt()));
}

void TfrmLudrimGame::actUndoMoveExecute(QObject*)
{
    FEngine->UndoMove();
}

void TfrmLudrimGame::actRedoMoveExecute(QObject*)
{
    FEngine->RedoMove();
}

void TfrmLudrimGame::actHintExecute(QObject*)
{
    FEngine->ShowHint();
}

// The window analyses a copy of the game: play goes on while it works.
void TfrmLudrimGame::actAnalyseGameExecute(QObject*)
{
    if (!FAnalysisWindow)
        FAnalysisWindow = new TfrmAnalysis(this);
    FAnalysisWindow->Analyse(FEngine->RecordStart(), FEngine->MoveRecord(), FEngine->Preferences());
}

QFileDialog* TfrmLudrimGame::MakeFileDialog(const char* name, const QString& filter, bool save)
{
    auto dialog = new QFileDialog(this, QString(), QString(), filter);
    dialog->setObjectName(QString::fromLatin1(name));
    OpenCentredOnOwner(dialog);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setDefaultSuffix(QStringLiteral("lgf"));
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog->setOption(QFileDialog::DontConfirmOverwrite); // an existing file is replaced
    return dialog;
}

// "All Files" lists every file: on this system "*.*" would show only names with a dot.
void TfrmLudrimGame::actLoadGameExecute(QObject* Sender)
{
    if (DeferDuringMove([this, Sender] { actLoadGameExecute(Sender); }) || FNetGame)
        return;
    std::unique_ptr<QFileDialog> dialog(
        MakeFileDialog("OpenDialog1", tr("Game File (*.lgf);;All Files (*)"), false));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    FEngine->LoadGame(dialog->selectedFiles().constFirst().toStdString());
}

void TfrmLudrimGame::actSaveGameExecute(QObject*)
{
    std::unique_ptr<QFileDialog> dialog(MakeFileDialog(
        "SaveDialog1", tr("Game File (*.lgf);;Text Game File (*.txt);;All Files (*)"), true));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    FEngine->SaveGame(dialog->selectedFiles().constFirst().toStdString());
}

void TfrmLudrimGame::actGameBoardExecute(QObject*)
{
    FGameBoard->exec();
}

void TfrmLudrimGame::actGamesExecute(QObject*)
{
    ShowGamesWindow(FData, UserPreferences(), this);
}

void TfrmLudrimGame::actPreferencesExecute(QObject*)
{
    if (!PreferencesWindow->Execute())
        return;
    ApplyPreferences();
    ExecuteAction(actNewGame);
}

void TfrmLudrimGame::actAboutExecute(QObject*)
{
    // Released when this block is left, also when showing it failed.
    TfrmAbout about(this, FFrontScreen);
    about.exec();
}

void TfrmLudrimGame::actHowToUseExecute(QObject*)
{
    if (TApplication* app = TApplication::Instance())
        app->HelpContext(2);
}

void TfrmLudrimGame::actContentsExecute(QObject*)
{
    if (TApplication* app = TApplication::Instance())
        app->HelpContext(1);
}

// --- engine events ---

void TfrmLudrimGame::EngineScore(QObject*, int Player1ScoreValue, int Player2ScoreValue, int LastCellValue)
{
    txtScore1->setNum(Player1ScoreValue);
    txtScore2->setNum(Player2ScoreValue);
    txtLastCellValue->setNum(LastCellValue);
    NameScores();
    ProcessMessages();
}

// A screen reader hears each number with whose it is; the names change with the numbers.
void TfrmLudrimGame::NameScores()
{
    const TLudrimGamePreferences& prefs = FEngine->Preferences();
    txtScore1->setAccessibleName(tr("%1: %2").arg(Q(prefs.Player1Name()), txtScore1->text()));
    txtScore2->setAccessibleName(tr("%1: %2").arg(Q(prefs.Player2Name()), txtScore2->text()));
    txtLastCellValue->setAccessibleName(tr("Last cell value: %1").arg(txtLastCellValue->text()));
}

void TfrmLudrimGame::EngineNewGame(QObject*)
{
    PrepareNewGame();
}

void TfrmLudrimGame::EngineTurn(QObject*, int Player)
{
    const TLudrimGamePreferences& prefs = FEngine->Preferences();
    const std::string& name = Player == 0 ? prefs.Player1Name() : prefs.Player2Name();
    const TColor colour = Player == 0 ? prefs.Player1Colour() : prefs.Player2Colour();
    QString text = tr("%1's turn - ").arg(Q(name));
    if (FEngine->PossibleMoves() == 1)
        text += tr("ONLY ONE MOVE AVAILBLE"); // kept as spelt: the game's own text
    else
        text += tr("%1 moves available").arg(FEngine->PossibleMoves());
    SetTextColour(lblTurn, colour);
    const QString net = NetTurnText();
    lblTurn->setText(net.isEmpty() ? text : net);
    btnResign->setEnabled(FEngine->TotalMovesMade() > 1);
    UpdateNetActions();
}

void TfrmLudrimGame::EngineGameOver(QObject*, TLudrimGameResult Result)
{
    const TLudrimGamePreferences& prefs = FEngine->Preferences();
    const QString one = Q(prefs.Player1Name());
    const QString two = Q(prefs.Player2Name());
    QString message;
    switch (Result) {
    case lgrPlayer1GivenUp: message = tr("%1 has resigned").arg(one); break;
    case lgrPlayer2GivenUp: message = tr("%1 has resigned").arg(two); break;
    case lgrDraw: message = tr("%1 drawn with %2").arg(one, two); break;
    case lgrPlayer1Won: message = tr("%1 beat %2").arg(one, two); break;
    case lgrPlayer2Won: message = tr("%1 beat %2").arg(two, one); break;
    case lgrUserStoppedGame: message = tr("Stopped!"); break;
    default: break;
    }
    ShowPanelMessage(tr("Game Over"), message);
    lblTurn->clear();
    actResign->setEnabled(false);
    actPreferences->setEnabled(true);
    btnNewGame->show();
    btnResign->hide();
    UpdateNetActions();
    if (FNetGame) // this network game is over: nothing of it to offer again
        TApplication::Guard([this] { FData.SaveKeptNetGame({}); });
    RecordFinishedGame(FData, *FEngine, FNetGame != nullptr); // kept in the history; the window does not wait
    // A stopped game is not a result; a loaded game that was already over was counted when played.
    if (Result != lgrUserStoppedGame && !FEngine->LoadingGame()) {
        FGameBoard->RecordGameResult(FEngine->GameSize(), Result);
        ExecuteAction(actGameBoard);
    }
}

void TfrmLudrimGame::EngineSizeChanged(QObject*) {}

void TfrmLudrimGame::EngineGameLoaded(QObject*)
{
    QString text = tr("Game loaded. Saved on %1").arg(FormatLongDate(FEngine->LastSaved()));
    // The position is there; only the moves before it are lost, and the player is told so.
    if (!FEngine->RecordProblem().empty())
        text += tr(" - %1, undo starts here")
                    .arg(QCoreApplication::translate("TLudrimFile", FEngine->RecordProblem().c_str()));
    SetStatusText(text);
}

void TfrmLudrimGame::EngineHistoryChanged(QObject*)
{
    actUndoMove->setEnabled(FEngine->CanUndo());
    actRedoMove->setEnabled(FEngine->CanRedo());
    actHint->setEnabled(FEngine->CanHint());
    actAnalyseGame->setEnabled(!FEngine->MoveRecord().empty());
    UpdateNetActions();
}

void TfrmLudrimGame::EngineGameSaved(QObject*)
{
    SetStatusText(tr("Game saved."));
}

void TfrmLudrimGame::EngineMoveFinished(QObject*)
{
    KeepNetGame();
    if (FNetGame && FEngine->IsPlaying())
        ShowNetPlayersMessage(); // an answer or a question of before is over with this move
    if (!FPeerMoves.empty()) {
        // The peer's move that came during this one, made once this one has returned.
        const int index = FPeerMoves.front();
        FPeerMoves.pop_front();
        QTimer::singleShot(0, this, [this, index] { NetPeerMoved(index); });
    }
    if (FPendingCommand)
        TApplication::Guard(std::exchange(FPendingCommand, nullptr));
}

void TfrmLudrimGame::ApplicationHint(QObject*)
{
    if (TApplication* app = TApplication::Instance())
        SetStatusText(app->Hint());
}
