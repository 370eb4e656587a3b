/*
 * Makes placed child widgets and ties actions, events and texts to them. Clicks reach an action
 * through ExecuteAction, which checks that it is enabled, and handlers given to OnTriggered run
 * under the application's guard. OnClick and SuppressToolTips both rest on TEventHook, a filter
 * object owned by the widget it watches, so callers have nothing to keep or free. The two text
 * helpers at the end turn a colour or raw bytes into a QString.
 */
#include "controls/WidgetKitUn.h"

#include "toolkit/gui/ApplicationUn.h"
#include "toolkit/gui/GlyphButtonUn.h"
#include "toolkit/gui/GraphicsUn.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QPalette>
#include <QScreen>
#include <QWidget>

// Outside any namespace, as the resource system asks.
void SetTextColour(QWidget* widget, TColor colour)
{
    QPalette palette = widget->palette();
    // Only the WindowText role changes; the window colour it is measured against stays as it was.
    palette.setColor(QPalette::WindowText, ReadableOn(ToQColor(colour), palette.color(QPalette::Window)));
    widget->setPalette(palette);
}

bool ExecuteAction(QAction* action)
{
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

void OnTriggered(QAction* action, QObject* context, std::function<void()> handler)
{
    // With context as the receiver, the connection ends when context or the action is deleted, so
    // the captured action pointer is not used after that.
    QObject::connect(action, &QAction::triggered, context, [action, handler = std::move(handler)]() {
        if (action->isEnabled())
            TApplication::Guard(handler);
    });
}

void BindButton(QAbstractButton* button, QAction* action)
{
    auto follow = [button, action]() {
        button->setText(action->text());
        button->setIcon(action->icon());
        button->setEnabled(action->isEnabled());
    };
    // Sets the button up now, since changed fires only at later changes.
    follow();
    // Each connection has the other object as its receiver, so deleting either the button or the
    // action ends both.
    QObject::connect(action, &QAction::changed, button, follow);
    QObject::connect(button, &QAbstractButton::clicked, action, [action]() { ExecuteAction(action); });
}

TEventHook::TEventHook(QObject* watched, QEvent::Type type, std::function<bool(QEvent*)> handler)
    : QObject(watched), FType(type), FHandler(std::move(handler))
{
    watched->installEventFilter(this);
}

bool TEventHook::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == FType)
        return FHandler(event);
    return QObject::eventFilter(watched, event);
}

void OnClick(QWidget* widget, std::function<void()> onClick, bool doubleClick)
{
    const QEvent::Type type = doubleClick ? QEvent::MouseButtonDblClick : QEvent::MouseButtonRelease;
    new TEventHook(widget, type, [widget, onClick](QEvent* event) {
        // The cast holds because the hook passes on only the one type asked for, and both possible
        // types are mouse events.
        auto mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !widget->rect().contains(mouse->position().toPoint()))
            return false;
        onClick();
        // The click is consumed, so the widget's own handler for this release or double click does
        // not run.
        return true;
    });
}

void SuppressToolTips(QWidget* root)
{
    auto eat = [](QEvent*) { return true; };
    new TEventHook(root, QEvent::ToolTip, eat);
    // Each control needs its own hook, because a widget shows its own tooltip before the event
    // would reach its parent. The root must be a window: for an embedded widget window() names
    // another widget, and no child would match.
    for (QWidget* child : root->findChildren<QWidget*>())
        if (child->window() == root) // dialogs it owns keep their own ways
            new TEventHook(child, QEvent::ToolTip, eat);
}

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& place, TBevel bevel)
{
    // The parent owns the panel and place is in its coordinates. Nothing here calls show(), so a
    // panel added to a parent already on screen stays hidden until the caller does.
    auto panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(place);
    switch (bevel) {
    case TBevel::None: panel->setFrameStyle(QFrame::NoFrame); break;
    case TBevel::Lowered: panel->setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case TBevel::Raised: panel->setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    case TBevel::RaisedInLowered:
        // The two lines of 1 pixel with a middle line of 1 between them make a frame 3 pixels
        // wide.
        panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
        panel->setLineWidth(1);
        panel->setMidLineWidth(1);
        break;
    case TBevel::Single: panel->setFrameStyle(QFrame::Box | QFrame::Plain); break;
    }
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                  Qt::Alignment alignment)
{
    auto label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(alignment);
    return label;
}

QLabel* MakeStaticText(QWidget* parent, const char* name, const QRect& place, const QString& caption)
{
    QLabel* text = MakeLabel(parent, QString::fromLatin1(name), place, caption);
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return text;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QRect& place, const QString& caption)
{
    auto box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                        QStyle::StandardPixmap glyph, bool notDefault)
{
    QPushButton* button = MakeGlyphButton(parent, name, caption, place, glyph);
    if (notDefault)
        button->setAutoDefault(false);
    return button;
}

QString ColourInWords(TColor colour)
{
    struct TNamed {
        const char* Name;
        QRgb Rgb;
    };
    // Each name and number pair fills one entry. The names are only marked for translation here;
    // the lookup is done at each call, in the language then in use.
    static const TNamed kNames[] = {
        QT_TRANSLATE_NOOP("Colours", "black"),  0x000000, QT_TRANSLATE_NOOP("Colours", "maroon"),  0x800000,
        QT_TRANSLATE_NOOP("Colours", "green"),  0x008000, QT_TRANSLATE_NOOP("Colours", "olive"),   0x808000,
        QT_TRANSLATE_NOOP("Colours", "navy"),   0x000080, QT_TRANSLATE_NOOP("Colours", "purple"),  0x800080,
        QT_TRANSLATE_NOOP("Colours", "teal"),   0x008080, QT_TRANSLATE_NOOP("Colours", "grey"),    0x808080,
        QT_TRANSLATE_NOOP("Colours", "silver"), 0xC0C0C0, QT_TRANSLATE_NOOP("Colours", "red"),     0xFF0000,
        QT_TRANSLATE_NOOP("Colours", "lime"),   0x00FF00, QT_TRANSLATE_NOOP("Colours", "yellow"),  0xFFFF00,
        QT_TRANSLATE_NOOP("Colours", "blue"),   0x0000FF, QT_TRANSLATE_NOOP("Colours", "fuchsia"), 0xFF00FF,
        QT_TRANSLATE_NOOP("Colours", "aqua"),   0x00FFFF, QT_TRANSLATE_NOOP("Colours", "white"),   0xFFFFFF,
        QT_TRANSLATE_NOOP("Colours", "orange"), 0xFFA500, QT_TRANSLATE_NOOP("Colours", "brown"),   0xA52A2A,
        QT_TRANSLATE_NOOP("Colours", "pink"),   0xFFC0CB,
    };
    const QColor c = ToQColor(colour);
    const TNamed* best = nullptr;
    int bestDistance = 0;
    for (const TNamed& named : kNames) {
        const int dr = c.red() - qRed(named.Rgb), dg = c.green() - qGreen(named.Rgb), db = c.blue() - qBlue(named.Rgb);
        // Squared distance in red, green and blue, at most 3 * 255 * 255 = 195075, which fits an
        // int.
        const int distance = dr * dr + dg * dg + db * db;
        // The first entry is taken unseen, so best is never null after the loop. A tie keeps the
        // earlier entry: (0, 0, 64) is 4096 from both black and navy and gives "near black".
        if (!best || distance < bestDistance) {
            best = &named;
            bestDistance = distance;
        }
    }
    const QString name = QCoreApplication::translate("Colours", best->Name);
    return bestDistance == 0 ? name : QCoreApplication::translate("Colours", "near %1").arg(name);
}

QString TextOfBytes(const std::string& bytes)
{
    // The view does not copy; the QString made from it does.
    const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // The choice covers the whole text: a single stray byte 0xE9 makes all of it Latin-1, where
    // that byte is an e with an acute accent. Plain ASCII reads the same either way.
    return view.isValidUtf8() ? QString::fromUtf8(view) : QString::fromLatin1(view);
}
