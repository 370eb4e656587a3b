#include "toolkit/gui/ApplicationUn.h"

#include "toolkit/gui/HelpViewerUn.h"

#include <QMessageBox>
#include <QStatusTipEvent>

#include <stdexcept>

namespace {
const char* const NoSharedMemoryVariable = "QT_XCB_NO_MITSHM";
bool SharedMemoryTurnedOffHere = false;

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
    QMessageBox::critical(activeWindow(), Title(), QString::fromUtf8(message.c_str()));
}

void TApplication::ShowAnyException(const std::exception& error)
{
    if (TApplication* app = Instance())
        app->ShowException(error);
    else
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                              QString::fromUtf8(error.what()));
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
