// The screen reader's notes: one accessible notification object, shown again for each utterance.
#include "controls/LudrimSpeechUn.h"

#include <QAccessible>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

std::function<void(const QString& Utterance)> LudrimOnSpeech;

namespace {

// The note itself. It is no child of its window (flat review and a walk of the window never meet
// it), but names the window as its parent, so the screen reader knows whose note it is.
class TNoteAccessible : public QAccessibleInterface {
public:
    bool isValid() const override { return !FWindow.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FWindow ? FWindow->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override
    {
        return FWindow ? QAccessible::queryAccessibleInterface(FWindow.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? FText : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return FWindow ? QRect(FWindow->mapToGlobal(QPoint(0, 0)), QSize(1, 1)) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = FText.isEmpty() || !FWindow || !FWindow->isVisible();
        s.invalid = FWindow.isNull();
        return s;
    }

    QPointer<QWidget> FWindow;
    QString FText;
};

struct TSpeech {
    QPointer<QWidget> Where;
    QStringList Waiting;
    QTimer* Timer = nullptr;
    TNoteAccessible* Note = nullptr;
    QAccessible::Id NoteId = 0;
    int Waits = 0; // quiet periods waited for the note's window to become active
};

// About two seconds: a window's title and focus are read by then at a fast rate.
constexpr int kWaitsForWindow = 16;

TSpeech& Speech()
{
    static TSpeech speech;
    if (!speech.Timer) {
        speech.Timer = new QTimer();
        speech.Timer->setSingleShot(true);
        speech.Timer->setInterval(kLudrimSpeechQuietMs);
        QObject::connect(speech.Timer, &QTimer::timeout, [] { LudrimSpeakNow(); });
    }
    return speech;
}

QString Joined(const QStringList& texts)
{
    QString joined;
    for (const QString& text : texts) {
        if (!joined.isEmpty())
            joined += (joined.endsWith(QLatin1Char('.')) || joined.endsWith(QLatin1Char('!')) ||
                       joined.endsWith(QLatin1Char('?')))
                          ? QStringLiteral(" ")
                          : QStringLiteral(". ");
        joined += text;
    }
    return joined;
}

void Send(QWidget* where, const QString& utterance)
{
    if (LudrimOnSpeech)
        LudrimOnSpeech(utterance);
    if (!QAccessible::isActive() || !where)
        return;
    TSpeech& speech = Speech();
    if (!speech.Note || !QAccessible::accessibleInterface(speech.NoteId)) {
        speech.Note = new TNoteAccessible;
        speech.NoteId = QAccessible::registerAccessibleInterface(speech.Note);
    }
    speech.Note->FWindow = where->window();
    speech.Note->FText = utterance;
    QAccessibleEvent event(speech.Note, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void LudrimSay(QWidget* Where, const QString& Text)
{
    if (Text.isEmpty())
        return;
    TSpeech& speech = Speech();
    // A note for another window says first what waits for the one before.
    if (!speech.Waiting.isEmpty() && speech.Where && Where && speech.Where->window() != Where->window())
        LudrimSpeakNow();
    LudrimSayOver(Where, Text);
}

void LudrimSayOver(QWidget* Where, const QString& Text)
{
    if (Text.isEmpty())
        return;
    TSpeech& speech = Speech();
    speech.Where = Where;
    // The same news twice in a row (two events of one change) is said once.
    if (speech.Waiting.isEmpty() || speech.Waiting.constLast() != Text)
        speech.Waiting << Text;
    speech.Timer->start();
}

void LudrimSpeakNow()
{
    TSpeech& speech = Speech();
    speech.Timer->stop();
    if (speech.Waiting.isEmpty())
        return;
    // A note for a window that is not the active one yet (a window coming up, or one under a
    // dialog) waits a while for it: the screen reader reads a window as it becomes active, which
    // would cut the note short, and keeps still about a window that has not yet come.
    const QWidget* window = speech.Where ? speech.Where->window() : nullptr;
    if (QAccessible::isActive() && window && !window->isActiveWindow() && speech.Waits < kWaitsForWindow) {
        ++speech.Waits;
        speech.Timer->start();
        return;
    }
    speech.Waits = 0;
    const QString utterance = Joined(speech.Waiting);
    speech.Waiting.clear();
    Send(speech.Where, utterance);
}

void LudrimForgetSpeech()
{
    TSpeech& speech = Speech();
    speech.Timer->stop();
    speech.Waits = 0;
    speech.Waiting.clear();
}

QString LudrimSpeechWaiting()
{
    return Joined(Speech().Waiting);
}
