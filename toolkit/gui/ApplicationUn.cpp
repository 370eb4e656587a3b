#include "toolkit/gui/ApplicationUn.h"

#include "toolkit/gui/HelpViewerUn.h"

#include <QMessageBox>
#include <QStatusTipEvent>

#include <stdexcept>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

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
    QMessageBox::critical(activeWindow(), Title(), QString::fromUtf8(message.c_str()));
}

void TApplication::ShowAnyException(const std::exception& error)
{
    if (TApplication* app = Instance())
        app->ShowException(error);
    else
        QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(),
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
