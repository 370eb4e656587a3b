#include "toolkit/gui/ApplicationUn.h"

#include "toolkit/gui/HelpViewerUn.h"
#include "toolkit/gui/PlacementUn.h"

#include <QMessageBox>
#include <QStatusTipEvent>

#include <stdexcept>

namespace {
const char* const NoSharedMemoryVariable = "QT_XCB_NO_MITSHM";
bool SharedMemoryTurnedOffHere = false;

void ShowErrorBox(QWidget* owner, const QString& title, const std::string& message)
{
    TDesktopMessageBox box(QMessageBox::Critical, title, QString::fromStdString(message), QMessageBox::Ok, owner);
    box.exec();
}

int& Prepared(int& argc)
{
    TApplication::PrepareWindowSystem();
    return argc;
}
} // namespace

void TApplication::PrepareWindowSystem()
{
    // On X, pictures sent through shared memory make the next paint over the same place wait
    // for the server to answer first. Every cell write paints and shows its cell at once, over
    // what was just shown, so that wait came with nearly every write. Sent on the connection
    // instead, a cell's few kilobytes go without waiting for any answer. A remote display never
    // had the shared memory anyway. A user's own setting of the variable is left as it is.
    if (qEnvironmentVariableIsSet(NoSharedMemoryVariable))
        return;
    qputenv(NoSharedMemoryVariable, "1");
    SharedMemoryTurnedOffHere = true;
}

TApplication::TApplication(int& argc, char** argv) : QApplication(Prepared(argc), argv)
{
    // The connection is made: programs started from here get the user's environment.
    if (SharedMemoryTurnedOffHere)
        qunsetenv(NoSharedMemoryVariable);
    SharedMemoryTurnedOffHere = false;
}

TApplication::~TApplication() = default;

TApplication* TApplication::Instance()
{
    return qobject_cast<TApplication*>(QCoreApplication::instance());
}

QString TApplication::Title() const
{
    return FTitle;
}

// Kept apart from Qt's display name, which the window system would append to every caption.
void TApplication::SetTitle(const QString& title)
{
    FTitle = title;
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
        ShowErrorBox(QApplication::activeWindow(), QApplication::applicationName(), error.what());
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
