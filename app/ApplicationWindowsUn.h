#pragma once
// The program's windows and data: the data files read at start and written once at the end,
// before any window goes; the windows created hidden in the program's order. The game window
// (with its menus, board and preferences) comes the first time it is needed, so that a start
// shows the front screen as fast and as light as it can.
#include <QObject>
#include <QString>

#include <memory>
#include <string>

class TfrmGameBoard;
class TfrmLudrimGame;
class TLudrimProgramData;
class TfrmSelectGameSize;
class TfrmSplash;

class TApplicationWindows {
public:
    // programFolder (with its trailing separator) is where "Settings.dat" and "ScoreBrd.dat" live.
    TApplicationWindows();
    explicit TApplicationWindows(const std::string& programFolder);
    ~TApplicationWindows();
    TApplicationWindows(const TApplicationWindows&) = delete;
    TApplicationWindows& operator=(const TApplicationWindows&) = delete;

    // The front screen, the program's main window: closing it ends the program.
    TfrmSplash* FrontScreen() const { return FFrontScreen.get(); }
    TfrmGameBoard* GameBoard() const { return FGameBoard.get(); }
    // Made on the first call.
    TfrmLudrimGame* GameWindow();
    // The preferences, the score board's files and the history of games.
    TLudrimProgramData& Data() const { return *FData; }

    // Shows the main window.
    void Show();
    // Instead of the main window: the game window with the game saved in fileName, loaded as
    // its Load command would (a refused file is reported the same way, then a new game starts).
    void OpenGameFile(const QString& fileName);

private:
    std::unique_ptr<TfrmSplash> FFrontScreen;
    std::unique_ptr<TfrmGameBoard> FGameBoard;
    std::unique_ptr<TLudrimProgramData> FData; // the two files, over the score board's tallies
    std::unique_ptr<TfrmLudrimGame> FGameWindow;
    std::unique_ptr<TfrmSelectGameSize> FSizeDialog; // made with the game window like the others, never used
};
