#pragma once
// The application object: title, help file, the hint under the pointer, message processing
// and the default display of an error that leaves an event handler.
#include <QApplication>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <string>

class THelpViewer;

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // Chooses how the window system is reached, before the connection is made.
    static void PrepareWindowSystem();

    // The running application object; nullptr when the application is a plain QApplication.
    static TApplication* Instance();

    QString Title() const;
    void SetTitle(const QString& title);

    QString HelpFile() const { return FHelpFile; }
    void SetHelpFile(const QString& fileName) { FHelpFile = fileName; }
    // Shows the help document at the anchor named after context; nothing without a help file.
    void HelpContext(int context);
    // The help window, once HelpContext has opened it.
    THelpViewer* HelpViewer() const { return FHelpViewer.get(); }

    // The hint of the control or menu item under the pointer; empty when it leaves.
    QString Hint() const { return FHint; }
    std::function<void(QObject* sender)> OnHint;

    void ProcessMessages();

    // The default error display: an error box captioned with the title. OnShowException,
    // when assigned, takes the message instead of the box.
    void ShowException(const std::exception& error);
    std::function<void(const std::string& message)> OnShowException;

    // Runs handler; an exception it raises goes to the error display of the running
    // application object (an error box when there is none) and the program goes on.
    static void Guard(const std::function<void()>& handler);

    // The last line of defence: an exception that leaves an event handler is shown here and
    // the program goes on. Unwinding through the toolkit's own frames skips their clean-up,
    // so handlers connected to signals are better wrapped in Guarded.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    static void ShowAnyException(const std::exception& error);
    void HintArrived(const QString& tip);

    QString FTitle;
    QString FHelpFile;
    QString FHint;
    std::unique_ptr<THelpViewer> FHelpViewer;
};

// A slot that runs handler under TApplication::Guard: connect(button, &QPushButton::clicked,
// this, Guarded([this] { btnClearClick(); })).
template <typename Handler>
auto Guarded(Handler handler)
{
    return [handler]() mutable { TApplication::Guard([&handler] { handler(); }); };
}
