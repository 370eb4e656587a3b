#pragma once
// Small pieces every window shares: running an action the way a command runs, buttons bound to
// actions, hooks on single events, and components placed at fixed pixel places. The only copy:
// the game window, the front screen, the score board and the preferences window all use it.
#include "toolkit/ColourUn.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStyle>

#include <functional>
#include <string>

class QAbstractButton;
class QAction;
class QCheckBox;
class QPushButton;
class QWidget;

// Runs an action's handler only while the action is enabled; true when it ran.
bool ExecuteAction(QAction* action);

// Runs Handler under the application's error guard each time the action is triggered while it is enabled:
// trigger() fires even for a disabled action.
void OnTriggered(QAction* action, QObject* context, std::function<void()> handler);

// A button that shows the action's caption, picture and enabled state and runs it when
// clicked. The button keeps its own status hint (empty unless set).
void BindButton(QAbstractButton* button, QAction* action);

// Calls Handler for every event of one type that reaches the watched object; Handler returns
// true when it consumed the event.
class TEventHook : public QObject {
public:
    TEventHook(QObject* watched, QEvent::Type type, std::function<bool(QEvent*)> handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QEvent::Type FType;
    std::function<bool(QEvent*)> FHandler;
};

// Runs onClick when the widget is clicked (or double-clicked, with doubleClick) with the left button.
void OnClick(QWidget* widget, std::function<void()> onClick, bool doubleClick = false);

// A text read from a file: UTF-8, or Latin-1 when it is not valid UTF-8, as files written on other
// systems may hold (player names above all).
QString TextOfBytes(const std::string& bytes);

// A colour as a screen reader says it: the name of the nearest of the basic colours, "near" it
// unless it is that colour ("green", "near blue").
QString ColourInWords(TColor colour);

// Colours widget's text with colour, made readable against the window colour of its palette.
void SetTextColour(QWidget* widget, TColor colour);

// Keeps tooltips from showing on the window and every control it has now.
void SuppressToolTips(QWidget* root);

// Bevels of the panels: inner lowered (a sunk well) or raised inside a lowered frame.
enum class TBevel { None, Lowered, Raised, RaisedInLowered, Single };

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& place, TBevel bevel);
// A fixed-size label; centred unless told otherwise.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                  Qt::Alignment alignment = Qt::AlignCenter);
// A static text with a sunken border and centred text.
QLabel* MakeStaticText(QWidget* parent, const char* name, const QRect& place, const QString& caption);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QRect& place, const QString& caption);
// A push button with a standard picture of the style; with notDefault it never becomes the
// dialog's default button when focused.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QRect& place, const QString& caption,
                        QStyle::StandardPixmap glyph, bool notDefault = false);
