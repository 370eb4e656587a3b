/*
 * Runs the modal dialog that edits a preferences object held by reference. Execute fills the
 * controls from the object, waits for the user, and copies the controls back only on OK, so
 * nothing done in the dialog reaches the preferences before then. Two values live beside the
 * controls until that copy: the names as first shown and the panels' colours. The panels are plain
 * frames, so their clicks and keys arrive through an event filter, which leads to one colour
 * dialog shared by both players.
 */
#include "prefs/frmPrefUn.h"

#include "controls/ColourEditUn.h"
#include "controls/WidgetKitUn.h"
#include "prefs/SettingsUn.h"
#include "toolkit/gui/ApplicationUn.h"
#include "toolkit/gui/GraphicsUn.h"
#include "toolkit/gui/PlacementUn.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QColorDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>

namespace {
// A name left as it was shown keeps its own bytes, so the score board still knows the player.
std::string NameOf(const QString& text, const std::string& shown)
{
    // The comparison is made on the displayed text, because toStdString gives UTF-8 and stored
    // bytes in another encoding wouldn't survive the way there and back.
    return text == TextOfBytes(shown) ? shown : text.toStdString();
}

} // namespace

// Keeps only a reference to prefs, which must therefore outlive the dialog.
TfrmPreferences::TfrmPreferences(QWidget* owner, TLudrimGamePreferences& prefs) : QDialog(owner), FPreferences(prefs)
{
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(tr("Preferences"));
    setFixedSize(448, 249);
    QFont face = PixelFont(QStringLiteral("MS Sans Serif"), 11);
    AddSansSerifFallbacks(face);
    setFont(face);
    CreateControls();
}

TfrmPreferences::~TfrmPreferences() = default;

void TfrmPreferences::CreateControls()
{
    // The outer box is made first because the player groups and the save boxes are its children
    // and are placed in its coordinates.
    GroupBox1 = new QGroupBox(tr("&Details"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(8, 8, 337, 233);
    // Placed by hand to fit the outer box: the first group ends at 24 + 89 = 113, the second runs
    // from 120 to 201, and the save boxes start at 208.
    GroupBox2 = CreatePlayerGroup(1, 24, 89);
    GroupBox3 = CreatePlayerGroup(2, 120, 81);
    cbxSavePlayerDetails = MakeCheckBox(GroupBox1, QStringLiteral("cbxSavePlayerDetails"), QRect(8, 208, 129, 17),
                                        tr("Save &Players Details"));
    cbxScoreBoard = MakeCheckBox(GroupBox1, QStringLiteral("cbxScoreBoard"), QRect(168, 208, 129, 17),
                                 tr("&Save Score &Board"));
    BitBtn1 = MakeButton(this, QStringLiteral("BitBtn1"), QRect(360, 24, 81, 25), tr("OK"),
                         QStyle::SP_DialogOkButton);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    btnDefaults = MakeButton(this, QStringLiteral("btnDefaults"), QRect(360, 64, 81, 25), tr("&Defaults"),
                             QStyle::SP_DialogResetButton, true);
    btnDefaults->setStatusTip(tr("clear details and use system defaults"));
    connect(btnDefaults, &QPushButton::clicked, this, Guarded([this] { btnDefaultsClick(); }));
}

// The group of one player: name, colour panel and computer flag, at the same places in both.
QGroupBox* TfrmPreferences::CreatePlayerGroup(int player, int top, int height)
{
    const QString n = QString::number(player);
    auto group = new QGroupBox(tr("Player &%1").arg(n), GroupBox1);
    // GroupBox1 is the outer box, so player 1's group is GroupBox2 and player 2's is GroupBox3.
    group->setObjectName(QStringLiteral("GroupBox%1").arg(player + 1));
    group->setGeometry(8, top, 321, height);
    const int first = player == 1 ? 2 : 3; // Label2/Label1 and Label3/Label4
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    QLabel* name = MakeLabel(group, QStringLiteral("Label%1").arg(first), QRect(8, 24, 41, 13), tr("Name"), right);
    QLabel* colour = MakeLabel(group, QStringLiteral("Label%1").arg(player == 1 ? 1 : 4), QRect(208, 24, 41, 13),
                               tr("Colour"), right);
    auto edit = new TColourEdit(group);
    edit->setObjectName(QStringLiteral("coledName") + n);
    edit->setGeometry(56, 24, 137, 21);
    edit->SetActiveColour(clInfoBk);
    edit->SetInactiveColour(clWindow);
    edit->SetReadOnlyColour(clInfoBk);
    auto panel = new QFrame(group);
    panel->setObjectName(QStringLiteral("pnlColour") + n);
    panel->setGeometry(256, 24, 57, 25);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    panel->setAutoFillBackground(true);
    panel->setCursor(Qt::PointingHandCursor);
    panel->setFocusPolicy(Qt::StrongFocus); // Space or Enter opens the colour dialog
    // A QFrame has no clicked signal, so eventFilter watches the panel for presses and changes of
    // focus.
    panel->installEventFilter(this);
    auto computer = MakeCheckBox(group, QStringLiteral("cbxPlayer%1IsComputer").arg(player), QRect(56, 56, 153, 17),
                                 tr("Played By The Computer"));
    auto level = new QComboBox(group);
    level->setObjectName(QStringLiteral("cmbPlayer%1Level").arg(player));
    level->setGeometry(216, 54, 97, 21);
    // The order must follow the values of TLudrimLevel, since the index of the chosen entry is
    // cast to the level and back.
    for (TLudrimLevel l : {TLudrimLevel::Classic, TLudrimLevel::Strong, TLudrimLevel::Expert})
        level->addItem(QCoreApplication::translate("TLudrimLevel", LudrimLevelTitle(l)));
    level->setStatusTip(tr("how strongly the computer plays"));
    // Starts disabled to match the unticked box: toggled fires only on a change, so ticking the
    // box enables the list, while setting an unticked box to false would leave it untouched.
    level->setEnabled(false);
    connect(computer, &QCheckBox::toggled, level, &QComboBox::setEnabled);
    (player == 1 ? cmbPlayer1Level : cmbPlayer2Level) = level;
    // For a screen reader: each control says whose it is, and they are read in the order they are
    // used (name, colour, computer, level).
    edit->setAccessibleName(tr("Player %1 name").arg(player));
    panel->setAccessibleName(tr("Player %1 colour").arg(player));
    panel->setAccessibleDescription(tr("Space or Enter chooses another colour"));
    computer->setAccessibleName(tr("Player %1 played by the computer").arg(player));
    level->setAccessibleName(tr("Player %1 level").arg(player));
    // Each raise moves a widget to the end of its parent's list of children, so raising them in
    // turn leaves them in exactly this order.
    for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(edit), static_cast<QWidget*>(colour),
                       static_cast<QWidget*>(panel), static_cast<QWidget*>(computer), static_cast<QWidget*>(level)})
        w->raise();
    if (player == 1) {
        name->setBuddy(edit);
        colour->setBuddy(panel);
    }
    (player == 1 ? coledName1 : coledName2) = edit;
    (player == 1 ? pnlColour1 : pnlColour2) = panel;
    (player == 1 ? cbxPlayer1IsComputer : cbxPlayer2IsComputer) = computer;
    return group;
}

// Returns true only when OK was chosen. On any other ending the preferences stay as they were and
// OnAccepted isn't called.
bool TfrmPreferences::Execute()
{
    // Refilled on each run, so edits cancelled the last time don't show up again.
    ControlsFromPreferences();
    // Runs with the controls already filled but the dialog not yet shown, so a handler can still
    // adjust them.
    if (OnBeforeEdit)
        OnBeforeEdit();
    if (exec() != QDialog::Accepted)
        return false;
    // Has to come before OnAccepted, whose handler then finds the new values in the preferences.
    PreferencesFromControls();
    if (OnAccepted)
        OnAccepted();
    return true;
}

void TfrmPreferences::ControlsFromPreferences()
{
    const TLudrimGamePreferences& p = FPreferences;
    // Remembers the stored bytes of both names; PreferencesFromControls needs them to tell an
    // untouched name from an edited one.
    FShownName[0] = p.Player1Name();
    FShownName[1] = p.Player2Name();
    coledName1->setText(TextOfBytes(FShownName[0]));
    SetPanelColour(1, p.Player1Colour());
    coledName2->setText(TextOfBytes(FShownName[1]));
    SetPanelColour(2, p.Player2Colour());
    cbxPlayer1IsComputer->setChecked(p.Player1IsComputer());
    cbxPlayer2IsComputer->setChecked(p.Player2IsComputer());
    // The level's value serves as the index in the list, which relies on the order the entries
    // were added in.
    cmbPlayer1Level->setCurrentIndex(static_cast<int>(p.Player1Level()));
    cmbPlayer2Level->setCurrentIndex(static_cast<int>(p.Player2Level()));
    cbxSavePlayerDetails->setChecked(p.SaveDetails());
    cbxScoreBoard->setChecked(p.SaveScoreBoard());
}

// Names are taken as typed, blanks and all; an empty name stays empty.
void TfrmPreferences::PreferencesFromControls()
{
    TLudrimGamePreferences& p = FPreferences;
    // An unedited name goes back with the bytes it had; an edited one is stored as UTF-8.
    p.SetPlayer1Name(NameOf(coledName1->text(), FShownName[0]));
    // Taken from the remembered value and not from the panel's palette, so a colour nobody changed
    // returns exactly as it came.
    p.SetPlayer1Colour(FPanelColour[0]);
    p.SetPlayer2Name(NameOf(coledName2->text(), FShownName[1]));
    p.SetPlayer2Colour(FPanelColour[1]);
    p.SetPlayer1IsComputer(cbxPlayer1IsComputer->isChecked());
    p.SetPlayer2IsComputer(cbxPlayer2IsComputer->isChecked());
    // Stored even when the list is disabled, so a level outlasts a spell in which a person plays.
    p.SetPlayer1Level(static_cast<TLudrimLevel>(cmbPlayer1Level->currentIndex()));
    p.SetPlayer2Level(static_cast<TLudrimLevel>(cmbPlayer2Level->currentIndex()));
    p.SetSaveDetails(cbxSavePlayerDetails->isChecked());
    p.SetSaveScoreBoard(cbxScoreBoard->isChecked());
}

TColor TfrmPreferences::PanelColour(int player) const
{
    // Players count from 1 and the array from 0: player 1 is slot 0, and any other number reads
    // slot 1.
    return FPanelColour[player == 1 ? 0 : 1];
}

// The one place that changes a panel's colour: it keeps the remembered value, the painted
// background and the words for a screen reader in step.
void TfrmPreferences::SetPanelColour(int player, TColor colour)
{
    FPanelColour[player == 1 ? 0 : 1] = colour;
    QFrame* panel = player == 1 ? pnlColour1 : pnlColour2;
    QPalette pal = panel->palette();
    // The Window role is what shows, because the panel fills its own background.
    pal.setColor(QPalette::Window, ToQColor(colour));
    panel->setPalette(pal);
    panel->setAccessibleName(tr("Player %1 colour: %2").arg(player).arg(ColourInWords(colour)));
}

// Sees the events of both colour panels before they do. Returning true ends the event here;
// otherwise it goes on to QDialog's own filter and then to the panel.
bool TfrmPreferences::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != pnlColour1 && watched != pnlColour2)
        return QDialog::eventFilter(watched, event);
    auto panel = static_cast<QFrame*>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            ColourPanelClick(panel);
        // The release isn't swallowed, so the panel still receives it once the colour dialog has
        // closed.
        break;
    case QEvent::KeyPress:
        if (IsPressKey(static_cast<QKeyEvent*>(event)->key())) {
            ColourPanelClick(panel);
            return true; // not the dialog's default button
        }
        break;
    // One branch serves both events, since hasFocus already gives the new state when either
    // arrives.
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The focused box stands out with a plain frame of its own.
        panel->setFrameStyle(panel->hasFocus() ? QFrame::Box | QFrame::Plain : QFrame::Panel | QFrame::Raised);
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

bool TfrmPreferences::IsPressKey(int key)
{
    // Qt gives Enter on the keypad a code of its own, Key_Enter, apart from Key_Return on the main
    // keyboard.
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Mouse and keyboard both end here, so either way the player's handler runs inside
// TApplication::Guard.
void TfrmPreferences::ColourPanelClick(QFrame* panel)
{
    if (panel == pnlColour1)
        TApplication::Guard([this] { pnlColour1Click(); });
    else
        TApplication::Guard([this] { pnlColour2Click(); });
}

void TfrmPreferences::pnlColour1Click()
{
    ChooseColour(1);
}

void TfrmPreferences::pnlColour2Click()
{
    ChooseColour(2);
}

// Lets the user pick a colour for one player. A cancelled dialog leaves the panel alone, and an
// accepted one changes only the panel, not yet the preferences.
void TfrmPreferences::ChooseColour(int player)
{
    if (!ColorDialog1) {
        // Made when first needed: its buttons' pictures cost the program's start dearly.
        ColorDialog1 = new QColorDialog(this);
        ColorDialog1->setObjectName(QStringLiteral("ColorDialog1"));
        OpenCentredOnOwner(ColorDialog1);
    }
    // Set before each run, because the shared dialog may still hold the other player's last
    // choice.
    ColorDialog1->setCurrentColor(ToQColor(PanelColour(player)));
    if (ColorDialog1->exec() != QDialog::Accepted)
        return;
    const QColor chosen = ColorDialog1->selectedColor();
    // Only red, green and blue are passed on; any alpha of the chosen colour is dropped.
    SetPanelColour(player, RGBColour(chosen.red(), chosen.green(), chosen.blue()));
}

void TfrmPreferences::btnDefaultsClick()
{
    SetDefaults();
}

// Resets only the controls, so the preferences change if OK follows and stay if the dialog is
// cancelled.
void TfrmPreferences::SetDefaults()
{
    coledName1->setText(QString::fromStdString(DefaultPlayerName(1)));
    coledName2->setText(QString::fromStdString(DefaultPlayerName(2)));
    SetPanelColour(1, clGreen);
    SetPanelColour(2, clBlue);
    // Where a tick changes, toggled also enables or disables that player's level list, so the
    // lists need no separate call.
    cbxPlayer1IsComputer->setChecked(false);
    cbxPlayer2IsComputer->setChecked(true);
    cmbPlayer1Level->setCurrentIndex(static_cast<int>(TLudrimLevel::Classic));
    cmbPlayer2Level->setCurrentIndex(static_cast<int>(TLudrimLevel::Classic));
    cbxScoreBoard->setChecked(true);
    cbxSavePlayerDetails->setChecked(true);
}

// Centres on each showing and not once in the constructor, so the dialog follows an owner that has
// moved in the meantime.
void TfrmPreferences::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CentreOnWindow(this, parentWidget());
}
