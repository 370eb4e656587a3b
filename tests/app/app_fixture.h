#pragma once
// The program's windows as the program creates them, shown on the offscreen platform, with the
// engine's timers cut short and the game-over reports counted.
#include "app/ApplicationWindowsUn.h"
#include "controls/WidgetKitUn.h"
#include "app/frmFrontUn.h"
#include "app/frmSelectGameSizeUn.h"
#include "app/frmSplashUn.h"
#include "engine/LudrimUn.h"
#include "prefs/frmPrefUn.h"
#include "scoreboard/frmGameBoardUn.h"
#include "tests/support/ModalHelper.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

namespace apptest {

using namespace testsupport;

// Presses the first available cell of the mover's line on Engine, as a player would; false
// when the line has none.
inline bool PressFirstFreeCell(TLudrim* Engine)
{
    const TLudrimLine line = Engine->CurrentLine();
    for (int i = 0; i < Engine->BoardSide(); ++i) {
        const int col = line.Col + i * line.DCol;
        const int row = line.Row + i * line.DRow;
        if (Engine->IsCellAvailable(col, row)) {
            QTest::mousePress(Engine, Qt::LeftButton, {}, Engine->CellRect(col, row).ToQRect().center());
            return true;
        }
    }
    return false;
}

// Notes and closes any modal box (other than the score board) that opens while it lives:
// for the steps that must ask nothing.
class TModalSpy {
public:
    TModalSpy()
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible() && !qobject_cast<TfrmGameBoard*>(modal)) {
                Seen = true;
                modal->close();
            }
        });
        FTimer.start(5);
    }
    bool Seen = false;

private:
    QTimer FTimer;
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Folder.isValid());
        Windows = std::make_unique<TApplicationWindows>(Folder.path().toStdString() + "/");
        Front = Windows->FrontScreen();
        Game = Windows->GameWindow();
        Engine = Game->Engine();
        Engine->SetFlashInterval(1);
        Engine->SetComputerDelay(1);
        SetPlayers(false, false);
        auto gameOver = Engine->OnGameOver;
        Engine->OnGameOver = [this, gameOver](QObject* sender, TLudrimGameResult result) {
            Results.push_back(result);
            gameOver(sender, result);
        };
        auto newGame = Engine->OnNewGame;
        Engine->OnNewGame = [this, newGame](QObject* sender) {
            ++NewGames;
            newGame(sender);
        };
        // The score board comes up after every recorded game: count it and close it.
        QObject::connect(&ScoreBoardWatch, &QTimer::timeout, [this] {
            auto board = qobject_cast<TfrmGameBoard*>(QApplication::activeModalWidget());
            if (board && board->isVisible()) {
                ++ScoreBoardShown;
                board->btnOK->click();
            }
        });
        ScoreBoardWatch.start(5);
        Windows->Show();
    }

    void TearDown() override
    {
        ScoreBoardWatch.stop();
        Windows.reset();
    }

    void SetPlayers(bool player1IsComputer, bool player2IsComputer)
    {
        TLudrimGamePreferences& prefs = Game->UserPreferences();
        prefs.SetPlayer1Name("Ann");
        prefs.SetPlayer1Colour(0x008000);
        prefs.SetPlayer1IsComputer(player1IsComputer);
        prefs.SetPlayer2Name("Bob");
        prefs.SetPlayer2Colour(0xFF0000);
        prefs.SetPlayer2IsComputer(player2IsComputer);
    }

    QLabel* Label(const char* name) const { return Game->findChild<QLabel*>(QString::fromLatin1(name)); }
    QString Text(const char* name) const { return Label(name)->text(); }
    QToolButton* Button(const char* name) const
    {
        return Game->findChild<QToolButton*>(QString::fromLatin1(name));
    }
    QAction* Act(const char* name) const { return Game->Action(QString::fromLatin1(name)); }
    QAction* FrontAction(const char* name) const
    {
        return Front->findChild<QAction*>(QString::fromLatin1(name));
    }

    // Play on the front screen; the size dialog is answered with item (or Cancel when item < 0).
    // Returns the item the dialog offered. beforeOk runs just before OK, to arm the answer
    // to a box that the start of the game brings.
    int Play(int item, const std::function<void()>& beforeOk = {})
    {
        int offered = -2;
        auto answered = WhenModal([&offered, item, beforeOk](QWidget* w) {
            auto dialog = qobject_cast<TfrmSelectGameSize*>(w);
            if (!dialog)
                return;
            offered = dialog->ItemIndex();
            if (item < 0) {
                QTest::keyClick(dialog, Qt::Key_Escape);
                return;
            }
            dialog->SetItemIndex(item);
            if (beforeOk)
                beforeOk();
            dialog->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        });
        ExecuteAction(FrontAction("actPlay"));
        EXPECT_TRUE(*answered);
        return offered;
    }

    // A new game on a board of the given size, both players people.
    void StartHumanGame(TLudrimGameSize size = lgs5x5)
    {
        Play(static_cast<int>(size));
        ASSERT_TRUE(Game->isVisible());
        ASSERT_TRUE(Engine->IsPlaying());
        Game->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Game)) << "shortcuts need the active window";
    }

    // A key press on the game window, as the player makes it: the window is the active one.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        Game->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Game));
        QTest::keyClick(Game, key, modifiers);
    }

    // Presses the first available cell of the mover's line, as a player would.
    bool HumanMove()
    {
        return PressFirstFreeCell(Engine) && WaitFor([this] { return !Engine->MoveRunning(); });
    }

    // Runs the event loop until a person is to move in a running game, or the game is over.
    bool WaitForHumanTurn()
    {
        return WaitFor([this] {
            if (!Engine->IsPlaying())
                return true;
            const bool computer = (Engine->CurrentPlayer() == 0 ? Engine->Player1Type() : Engine->Player2Type()) ==
                                  ptComputer;
            return !computer && !Engine->MoveRunning();
        });
    }

    QTemporaryDir Folder; // the program's data files
    QTimer ScoreBoardWatch;
    int ScoreBoardShown = 0;
    std::unique_ptr<TApplicationWindows> Windows;
    TfrmSplash* Front = nullptr;
    TfrmLudrimGame* Game = nullptr;
    TLudrim* Engine = nullptr;
    std::vector<TLudrimGameResult> Results;
    int NewGames = 0;
};

} // namespace apptest
