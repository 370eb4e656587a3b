#pragma once
// Answers the modal box that a test's next step opens, from inside that box's own event loop.
#include <QApplication>
#include <QDeadlineTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace testsupport {

// Polls (on the event loop, every 10 ms, for at most timeoutMs) for an active modal widget
// (one that wanted accepts, when given) and hands it to answer once. Returns a flag that turns
// true once answer ran.
inline std::shared_ptr<bool> WhenModal(std::function<void(QWidget*)> answer, int timeoutMs = 10000,
                                       std::function<bool(QWidget*)> wanted = nullptr)
{
    auto done = std::make_shared<bool>(false);
    // Owned by the application, so a watch for a box that never came ends with the program.
    auto timer = new QTimer(QCoreApplication::instance());
    auto deadline = std::make_shared<QDeadlineTimer>(timeoutMs);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, wanted, done, deadline]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && (!wanted || wanted(modal))) {
            timer->stop();
            timer->deleteLater();
            *done = true;
            answer(modal);
        } else if (deadline->hasExpired()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
    return done;
}

// Clicks the button of the active modal message box whose text (without '&') is buttonText.
inline std::shared_ptr<bool> AnswerMessageBox(const QString& buttonText, QString* seenText = nullptr,
                                              QString* seenTitle = nullptr)
{
    auto button = [buttonText](QWidget* w) -> QAbstractButton* {
        auto box = qobject_cast<QMessageBox*>(w);
        if (box)
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove(QLatin1Char('&')) == buttonText)
                    return b;
        return nullptr;
    };
    // Only a box with that button is answered: a box still closing, or another window, is waited out.
    return WhenModal(
        [button, seenText, seenTitle](QWidget* w) {
            if (seenText)
                *seenText = static_cast<QMessageBox*>(w)->text();
            if (seenTitle)
                *seenTitle = w->windowTitle();
            button(w)->click();
        },
        10000, [button](QWidget* w) { return button(w) != nullptr; });
}

// Runs the event loop until cond holds or timeoutMs passes; returns cond().
inline bool WaitFor(const std::function<bool()>& cond, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!cond()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

} // namespace testsupport
