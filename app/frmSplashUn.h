#pragma once
// The front screen: the program's main window, from which the player starts a game, opens the
// preferences and the help, visits the maker's web page or quits.
#include "app/HelpFileUn.h"
#include "core/LudrimTypesUn.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <utility>

class QAction;
class QLabel;
class TfrmLudrimGame;

class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* parent = nullptr);

    // The game window that Play and Preferences drive, made when first asked for.
    void SetGameWindow(std::function<TfrmLudrimGame*()> window) { FGameWindow = std::move(window); }

    TLudrimGameSize SelectedSize() const { return FSelectedSize; }
    bool HelpAvailable() const { return FHelpAvailable; }
    // Looks for "Help.hlp" for a program run from folder (see LocateHelpFile); the program
    // passes its executable's folder. resource is the compiled-in copy (empty: none).
    void CheckHelpFileIn(const QString& folder, const QString& resource = kHelpResource);

    // The maker's web page, and the same without its scheme (as the logo's hint shows it).
    static QString WebPage();
    static QString WebPageWithoutScheme();

    void actHowToPlayExecute(QObject* Sender);
    void actPlayExecute(QObject* Sender);
    void actPreferencesExecute(QObject* Sender);
    void actExitExecute(QObject* Sender);
    void imgLogoDblClick(QObject* Sender);

signals:
    // The window has closed: the program ends.
    void closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void CheckHelpFile();
    // Help at context, or a message that the help file is missing.
    void ShowHelp(int context);
    void BuildLayout();
    void BuildInfoPanels(QWidget* surround);
    void BuildNotices(QWidget* surround);
    void BuildButtons(QWidget* surround);

    TLudrimGameSize FSelectedSize = lgs10x10;
    bool FHelpAvailable = false;
    std::function<TfrmLudrimGame*()> FGameWindow;
    QAction* actHowToPlay = nullptr;
};
