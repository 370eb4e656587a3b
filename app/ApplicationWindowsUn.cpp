#include "app/ApplicationWindowsUn.h"

#include "app/frmFrontUn.h"
#include "app/frmSelectGameSizeUn.h"
#include "app/frmSplashUn.h"
#include "data/LudrimProgramDataUn.h"
#include "app/GameHistoryUn.h"
#include "prefs/SettingsUn.h"
#include "scoreboard/frmGameBoardUn.h"
#include "toolkit/gui/ApplicationUn.h"

TApplicationWindows::TApplicationWindows() : TApplicationWindows(ProgramFolder()) {}

TApplicationWindows::TApplicationWindows(const std::string& programFolder)
{
    FFrontScreen = std::make_unique<TfrmSplash>();
    FGameBoard = std::make_unique<TfrmGameBoard>();
    FData = std::make_unique<TLudrimProgramData>(FGameBoard->Model(), programFolder);
    // A file that cannot be read is reported; the program goes on with what was read.
    TApplication::Guard([this] { FData->Load(); });
    FFrontScreen->SetGameWindow([this] { return GameWindow(); });
}

TfrmLudrimGame* TApplicationWindows::GameWindow()
{
    if (!FGameWindow) {
        FGameWindow = std::make_unique<TfrmLudrimGame>(FGameBoard.get(), *FData);
        FSizeDialog = std::make_unique<TfrmSelectGameSize>(FFrontScreen.get());
        FGameWindow->SetFrontScreen(FFrontScreen.get());
        FollowGameClock(*FGameWindow->Engine()); // the history keeps each game's duration
    }
    return FGameWindow.get();
}

TApplicationWindows::~TApplicationWindows()
{
    // The last save, once; a refused write is reported and skips the rest.
    TApplication::Guard([this] { FData->Save(); });
    FSizeDialog.reset();
    FGameWindow.reset();
    FData.reset();
    FGameBoard.reset();
    FFrontScreen.reset();
}

void TApplicationWindows::Show()
{
    FFrontScreen->show();
}

void TApplicationWindows::OpenGameFile(const QString& fileName)
{
    GameWindow()->OpenGameFile(fileName, FFrontScreen->SelectedSize());
}
