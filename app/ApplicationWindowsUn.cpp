#include "app/ApplicationWindowsUn.h"

#include "app/frmFrontUn.h"
#include "app/frmSelectGameSizeUn.h"
#include "app/frmSplashUn.h"
#include "prefs/SettingsUn.h"
#include "scoreboard/frmGameBoardUn.h"

TApplicationWindows::TApplicationWindows() : TApplicationWindows(ProgramFolder()) {}

TApplicationWindows::TApplicationWindows(const std::string& programFolder)
{
    FFrontScreen = std::make_unique<TfrmSplash>();
    FGameBoard = std::make_unique<TfrmGameBoard>();
    // The game window builds the preferences window, which reads its files into the score board.
    FGameWindow = std::make_unique<TfrmLudrimGame>(FGameBoard.get(), programFolder);
    FSizeDialog = std::make_unique<TfrmSelectGameSize>(FFrontScreen.get());
    FFrontScreen->SetGameWindow(FGameWindow.get());
    FGameWindow->SetFrontScreen(FFrontScreen.get());
}

TApplicationWindows::~TApplicationWindows()
{
    // The game window frees the preferences window, whose last save goes through the score
    // board window: that one goes after it.
    FSizeDialog.reset();
    FGameWindow.reset();
    FGameBoard.reset();
    FFrontScreen.reset();
}

void TApplicationWindows::Show()
{
    FFrontScreen->show();
}

void TApplicationWindows::OpenGameFile(const QString& fileName)
{
    FGameWindow->OpenGameFile(fileName, FFrontScreen->SelectedSize());
}
