#include "toolkit/gui/ApplicationUn.h"

#include "toolkit/gui/HelpViewerUn.h"
#include "toolkit/gui/PlacementUn.h"

#include <QMessageBox>
#include <QStatusTipEvent>

#include <stdexcept>

namespace {
void ShowErrorBox(QWidget* owner, const QString& title, const std::string& message)
{
    TDesktopMessageBox box(QMessageBox::Critical, title, QString::fromStdString(message), QMessageBox::Ok, owner);
    box.exec();
}
} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

TApplication::~TApplication() = default;

TApplication* TApplication::Instance()
{
    return qobject_cast<TApplication*>(QCoreApplication::instance());
}

QString TApplication::Title() const
{
    return applicationDisplayName();
}

void TApplication::SetTitle(const QString& title)
{
    setApplicationDisplayName(title);
}

void TApplication::HelpContext(int context)
{
    if (FHelpFile.isEmpty())
        return;
    if (!FHelpViewer)
        FHelpViewer = std::make_unique<THelpViewer>();
    FHelpViewer->ShowContext(FHelpFile, context);
    FHelpViewer->show();
    FHelpViewer->raise();
    FHelpViewer->activateWindow();
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents();
}

void TApplication::ShowException(const std::exception& error)
{
    const std::string message = error.what();
    if (OnShowException) {
        OnShowException(message);
        return;
    }
    ShowErrorBox(activeWindow(), Title(), message);
}

void TApplication::ShowAnyException(const std::exception& error)
{
    if (TApplication* app = Instance())
        app->ShowException(error);
    else
        ShowErrorBox(QApplication::activeWindow(), QApplication::applicationDisplayName(), error.what());
}

void TApplication::Guard(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowAnyException(error);
    } catch (...) {
        ShowAnyException(std::runtime_error("Unknown error"));
    }
}

void TApplication::HintArrived(const QString& tip)
{
    FHint = tip;
    if (OnHint)
        OnHint(this);
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        // A status tip travels up the parents inside one notify: take it once, at its start.
        if (event->type() == QEvent::StatusTip)
            HintArrived(static_cast<QStatusTipEvent*>(event)->tip());
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowException(std::runtime_error("Unknown error"));
    }
    return false;
}
