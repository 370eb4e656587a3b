// Pictures of the Games window for docs/: its list and its rating page over a history of sample
// games, and a game opened again, in one language and one palette.
// games-shots <language: en, de or fr> <light|dark> <output folder>; run it under X (xvfb-run).
#include "app/ApplicationWindowsUn.h"
#include "app/LanguageUn.h"
#include "app/frmFrontUn.h"
#include "app/frmGamesUn.h"
#include "app/frmReplayUn.h"
#include "core/LudrimClassicUn.h"
#include "core/LudrimGenerateUn.h"
#include "data/LudrimProgramDataUn.h"
#include "engine/LudrimFileUn.h"
#include "toolkit/DateTimeUn.h"
#include "toolkit/gui/ApplicationUn.h"

#include <QDir>
#include <QPalette>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// QPalette derives a full set of colours from the button and window colours, and the roles set
// here replace the derived ones. A setColor without a group covers the disabled group too, so the
// Disabled lines must come after the general ones or they would be overwritten.
QPalette DarkPalette()
{
    QPalette dark(QColor(0x3c, 0x3c, 0x3c), QColor(0x2d, 0x2d, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2d));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Highlight, QColor(0x26, 0x4f, 0x78));
    dark.setColor(QPalette::HighlightedText, QColor(0xff, 0xff, 0xff));
    return dark;
}

void Save(QWidget* window, const QDir& out, const QString& name)
{
    // qWait keeps the event loop running, so pending layout and paint events are handled before
    // the window is grabbed.
    QTest::qWait(500);
    window->grab().save(out.filePath(name));
}

// Sixty games over three months: Ann against the three levels and against Bob, getting better.
void FillHistory(const QString& path)
{
    TLudrimHistoryDb db(path, QStringLiteral("shots"));
    // The fixed seed repeats the same draws on each run, though the dates still move with today.
    // One more or one fewer draw inside the loop changes every game after it.
    std::mt19937 random(7);
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-90);
    for (int k = 0; k < 60; ++k) {
        const int side = 5 + static_cast<int>(random() % 4);
        TLudrimSession s(side);
        // Both sides are computers only so that the loop below can play the board to its end; the
        // names and kinds the history shows are set separately in g.Sides.
        s.SetPlayerType(0, ptComputer);
        s.SetPlayerType(1, ptComputer);
        s.NewGame(LudrimGenerateBoard(side, 100 + k));
        while (s.IsPlaying())
            s.Play(LudrimClassicChoice(s.Position()));
        TLudrimHistoryGame g;
        // Games lie 129600 seconds (36 hours) apart and the random part stays under two hours, so
        // they are stored oldest first. The last, k = 59, falls about 88.5 days after the start
        // and so not in the future.
        g.PlayedAt = start.addSecs(k * 90 * 24 * 3600 / 60 + static_cast<int>(random() % 7200));
        g.DurationMs = 90000 + random() % 600000;
        g.Side = side;
        // Every fifth game (k = 4, 9, 14 and so on) is against Bob, twelve in all; the others meet
        // a level that changes at k = 20 and k = 45.
        const bool person = k % 5 == 4;
        g.Sides[0] = {QStringLiteral("Ann"), ptHuman, TLudrimLevel::Classic};
        g.Sides[1] = person ? TLudrimHistorySide{QStringLiteral("Bob"), ptHuman, TLudrimLevel::Classic}
                            : TLudrimHistorySide{QStringLiteral("Computer"), ptComputer,
                                                 static_cast<TLudrimLevel>(k < 20 ? 0 : k < 45 ? 1 : 2)};
        // Ann wins more as the months go on; now and then she gives up.
        const int roll = static_cast<int>(random() % 100);
        // The tests run in order, so each range starts where the one before ends. At k = 0 a roll
        // of 0 to 24 wins, 25 to 29 draws, 30 to 89 loses and 90 up resigns; at k = 59 wins reach
        // 83, draws 88, and only 89 loses.
        g.Result = roll < 25 + k ? lgrPlayer1Won : roll < 30 + k ? lgrDraw : roll < 90 ? lgrPlayer2Won : lgrPlayer1GivenUp;
        // The winner has the higher score (a resignation leaves the scores as they stood).
        const int high = std::max(s.Position().Score(0), s.Position().Score(1));
        const int low = std::min(s.Position().Score(0), s.Position().Score(1));
        // With 14 and 9 on the board, a win is kept as 14 to 9, a draw as 14 to 14, and a loss or
        // resignation as 9 to 14.
        g.Scores[0] = g.Result == lgrPlayer1Won || g.Result == lgrDraw ? high : low;
        g.Scores[1] = g.Result == lgrPlayer1Won ? low : high;
        g.Moves = s.Position().MovesMade();
        g.GameFile = LudrimGameFileBytes(
            LudrimGameFileDataOf(s, LudrimPaintedFileCells(s.Position(), 0x008000, 0xff0000), Now()));
        db.Store(g);
    }
}

} // namespace

int main(int argc, char** argv)
{
    TApplication application(argc, argv);
    application.SetTitle(QStringLiteral("Dudeza Ludrim"));
    const QString language = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("en");
    const bool dark = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("dark");
    const QDir out(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("."));
    // English needs no catalogue. Any other language must come back from InstallTranslators as
    // itself, or the run ends with 1 before a picture is made.
    if (language != QLatin1String("en") &&
        InstallTranslators(QCoreApplication::applicationDirPath(), {language}) != language) {
        std::fprintf(stderr, "no catalogue for %s\n", qPrintable(language));
        return 1;
    }
    // Set before the windows are built, because a default locale reaches only QLocale objects made
    // after it.
    QLocale::setDefault(QLocale(language == QLatin1String("en") ? QStringLiteral("en_GB") : language));
    if (dark) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
    }
    const QString suffix = QStringLiteral("-%1%2.png").arg(language, dark ? QStringLiteral("-dark") : QString());
    // Declared before the windows, so it is destroyed after them and the folder outlives their use
    // of it. The history is filled first, through a connection that ends with FillHistory.
    QTemporaryDir data;
    FillHistory(QDir(data.path()).filePath(QString::fromLatin1(kLudrimHistoryFileName)));
    TApplicationWindows windows(data.path().toStdString() + "/");
    TfrmLudrimGame* game = windows.GameWindow();
    // The same name FillHistory gives side 0, so the preferences passed to the Games window name a
    // person who has games.
    game->UserPreferences().SetPlayer1Name("Ann");
    TfrmGames* games = ShowGamesWindow(windows.Data(), game->UserPreferences(), game);
    games->resize(900, 560);
    games->tvGames->selectRow(2);
    Save(games, out, QStringLiteral("games-window") + suffix);
    games->pgTabs->setCurrentIndex(1);
    Save(games, out, QStringLiteral("games-rating") + suffix);
    games->pgTabs->setCurrentIndex(0);
    games->OpenSelected();
    // Without a replay window this picture is skipped and the program still returns 0.
    if (TfrmReplay* replay = games->ReplayWindow()) {
        replay->Step(9);
        Save(replay, out, QStringLiteral("games-replay") + suffix);
    }
    return 0;
}
