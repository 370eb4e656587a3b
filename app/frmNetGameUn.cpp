// The Host and Join dialogs: fields, the listening or connecting game, and what they say meanwhile.
#include "app/frmNetGameUn.h"

#include "app/BrokerKeyringUn.h"
#include "app/frmBrokerUn.h"

#include "core/LudrimGenerateUn.h"
#include "net/LudrimNetMessageUn.h"
#include "net/LudrimRelayUn.h"
#include "prefs/RelaySettingsUn.h"

#include <algorithm>

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStatusBar>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The most addresses the Join dialog takes in or gives back, the one just used included.
constexpr int kMaxAddresses = 8;

// A port outside 1 to 65535, such as 0 or 70000, gives the default port instead. The box keeps to
// that same range, so the casts to quint16 in Listen and Join lose nothing.
QSpinBox* MakePortBox(QWidget* parent, int port)
{
    auto box = new QSpinBox(parent);
    box->setObjectName(QStringLiteral("spnPort"));
    box->setRange(1, 65535);
    box->setValue(port >= 1 && port <= 65535 ? port : kLudrimDefaultNetPort);
    return box;
}

QStatusBar* MakeStatus(QWidget* parent)
{
    auto bar = new QStatusBar(parent);
    bar->setObjectName(QStringLiteral("sbStatus"));
    bar->setSizeGripEnabled(false);
    return bar;
}

// Under the form, the dialog's action button and Cancel, then its status line; both dialogs share
// this look. Cancel rejects the dialog.
QStatusBar* LayOutDialog(QDialog* dialog, QFormLayout* form, const QString& action, const char* actionName,
                         QPushButton*& actionButton, QPushButton*& cancelButton)
{
    auto buttons = new QDialogButtonBox(dialog);
    // AcceptRole only places the button: the box's accepted signal is connected to nothing. A
    // click starts the hosting or joining, and the dialog is accepted later, when the game reports
    // GameStarted.
    actionButton = buttons->addButton(action, QDialogButtonBox::AcceptRole);
    actionButton->setObjectName(QLatin1String(actionName));
    cancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    cancelButton->setObjectName(QStringLiteral("btnCancel"));
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
    QStatusBar* status = MakeStatus(dialog);
    // The status bar holds the message; a label shows it whole, wrapped, however long it is.
    auto shown = new QLabel(dialog);
    shown->setObjectName(QStringLiteral("lblStatus"));
    shown->setWordWrap(true);
    shown->setTextFormat(Qt::PlainText);
    shown->setFrameShape(QFrame::StyledPanel);
    // Room for two lines from the start, so a short message does not leave the label thinner than
    // a wrapped one.
    shown->setMinimumHeight(2 * shown->fontMetrics().lineSpacing() + 6);
    shown->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The bar is never seen, but a hidden QStatusBar still stores its message and emits
    // messageChanged. Code that writes to sbStatus therefore reaches the label, and clearMessage
    // empties it.
    status->hide();
    QObject::connect(status, &QStatusBar::messageChanged, shown, &QLabel::setText);

    auto layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->addWidget(shown);
    layout->addWidget(status);
    // The dialog follows its size hint: it shrinks and grows as form rows are hidden and shown,
    // and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return status;
}

void ShowWhy(QStatusBar* bar, const QString& text) { bar->showMessage(text); }

// The two places a game can go; "on this network" is chosen.
void AddWhere(QWidget* parent, QFormLayout* form, QRadioButton*& network, QRadioButton*& internet)
{
    network = new QRadioButton(QCoreApplication::translate("TfrmNetGame", "On this net&work"), parent);
    network->setObjectName(QStringLiteral("rbNetwork"));
    network->setChecked(true);
    internet = new QRadioButton(QCoreApplication::translate("TfrmNetGame", "Over the &internet"), parent);
    internet->setObjectName(QStringLiteral("rbInternet"));
    // A group of their own: the Host dialog's other pair (the player's side) has the same parent.
    auto group = new QButtonGroup(parent);
    group->addButton(network);
    group->addButton(internet);
    auto where = new QHBoxLayout;
    where->addWidget(network);
    where->addWidget(internet);
    where->addStretch();
    // This has to stay the first row of either form, because both SetRelay methods show it by its
    // index, 0. Until SetRelay is called it is hidden and the dialog offers the network only.
    form->addRow(QCoreApplication::translate("TfrmNetGame", "Play:"), where);
    form->setRowVisible(where, false);
}

// The broker's name in small text: where an internet game goes.
QLabel* MakeBrokerLabel(QWidget* parent)
{
    auto label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblBroker"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont small = label->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    label->setFont(small);
    return label;
}

// The broker's row: its name, and the button that changes it.
QHBoxLayout* BrokerRow(QWidget* parent, QLabel*& label, QPushButton*& button)
{
    label = MakeBrokerLabel(parent);
    button = new QPushButton(QCoreApplication::translate("TfrmNetGame", "&Broker..."), parent);
    button->setObjectName(QStringLiteral("btnBroker"));
    button->setVisible(false);
    auto row = new QHBoxLayout;
    row->addWidget(label, 1);
    row->addWidget(button);
    return row;
}

// The Broker dialog over Folder's settings; true when they changed.
bool ChangeBroker(QWidget* owner, const std::string& folder)
{
    TfrmBroker dialog(folder, owner);
    return dialog.exec() == QDialog::Accepted;
}

QString BrokerText(const TLudrimRelaySettings& relay)
{
    return relay.Tls ? QCoreApplication::translate("TfrmNetGame", "%1, port %2, over TLS").arg(relay.Host).arg(relay.Port)
                     : QCoreApplication::translate("TfrmNetGame", "%1, port %2").arg(relay.Host).arg(relay.Port);
}

// How often, in milliseconds, a waiting dialog looks whether the broker is still out of reach.
constexpr int kRelayWatchMs = 2000;
// The shortest and longest wait, in milliseconds, before TRelayRejoin dials again.
constexpr int kRejoinFirstMs = 250;
constexpr int kRejoinMostMs = 8000;

// A game joined through a relay joins again by itself after a cut: a new connection through the
// same relay with the same code, a little later each time, until the host turns it away for good.
class TRelayRejoin : public QObject {
public:
    // A child of the joiner, which JoinThroughRelay makes a child of the game: it goes wherever
    // the game goes, also after the dialog has closed, and nobody has to delete it.
    TRelayRejoin(TLudrimNetGame* Game, TLudrimRelayJoiner* Joiner) : QObject(Joiner), FGame(Game), FJoiner(Joiner)
    {
        // JoinThroughRelay finds this object by the name and casts it statically, since the class
        // has no Q_OBJECT for findChild to recognise. Changing the name here alone would make that
        // lookup return null.
        setObjectName(QStringLiteral("relayRejoin"));
        FTimer.setSingleShot(true);
        connect(&FTimer, &QTimer::timeout, this, &TRelayRejoin::Dial);
        // A game that runs again ends the series of tries, so the next cut starts from the short
        // wait.
        connect(Game, &TLudrimNetGame::GameStarted, this, [this] { FWaitMs = kRejoinFirstMs; });
        connect(Game, &TLudrimNetGame::Lost, this, [this] {
            if (!Refused()) {
                // The wait is used first and doubled after: tries that keep failing come after
                // 250, 500, 1000, 2000, 4000 and 8000 ms, then every 8000 ms. The timer is
                // single-shot, so only another Lost brings another try.
                FTimer.start(FWaitMs);
                FWaitMs = std::min(FWaitMs * 2, kRejoinMostMs);
            }
        });
    }
    // Also called directly, for the first connection after pairing and when a kept game is joined
    // by hand. Stopping the timer keeps a try that was already due from dialling a second time.
    void Dial()
    {
        FTimer.stop();
        // Without pairing there is no agreed HelloCode to join with, and a connected game must not
        // be given a second connection.
        if (FJoiner->IsPaired() && !FGame->IsConnected())
            FGame->JoinThrough(FJoiner->Dial(), FJoiner->HelloCode());
    }

private:
    // A refusal another try cannot change (the two games differ, a move refused) stops the tries.
    bool Refused() const
    {
        // Here this side turned the other away; any such reason ends the tries.
        if (FGame->OwnRefusal() != 0)
            return true;
        // Zero means the host gave no refusal, so it was a plain cut and is tried again. Busy,
        // Crowded and HandshakeTime can pass with time and are tried again too; any other reason
        // is final.
        const auto why = static_cast<TLudrimNetReason>(FGame->PeerRefusal());
        return FGame->PeerRefusal() != 0 && why != TLudrimNetReason::Busy && why != TLudrimNetReason::Crowded &&
               why != TLudrimNetReason::HandshakeTime;
    }

    TLudrimNetGame* FGame;
    TLudrimRelayJoiner* FJoiner;
    QTimer FTimer;
    int FWaitMs = kRejoinFirstMs;
};

// The joiner through which a game was joined, or null for a null game or one joined over the
// network. It is looked for among the game's direct children, where JoinThroughRelay puts it.
TLudrimRelayJoiner* RelayOf(TLudrimNetGame* game)
{
    return game ? game->findChild<TLudrimRelayJoiner*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// This machine's addresses another machine could reach, IPv4 first; loopback when there is none.
QString MachineAddresses()
{
    QStringList v4, v6;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        // Loopback reaches only this machine and link-local addresses only the same network
        // segment, so neither is worth reading out to another player.
        if (a.isLoopback() || a.isLinkLocal())
            continue;
        (a.protocol() == QAbstractSocket::IPv4Protocol ? v4 : v6) << a.toString();
    }
    const QStringList all = v4 + v6;
    return all.isEmpty() ? QStringLiteral("127.0.0.1") : all.join(QLatin1Char('\n'));
}

} // namespace

// Joins the stored preferences with the password, which is kept apart from them and looked up by
// host, port and user. Without a user name no password is asked for; one that is not found is left
// empty, so the caller cannot tell the two cases apart.
TLudrimRelaySettings LudrimRelaySettingsIn(const std::string& ProgramFolder)
{
    const TLudrimRelayPrefs prefs = LoadRelayPrefs(ProgramFolder);
    TLudrimRelaySettings relay;
    relay.Host = QString::fromStdString(prefs.Host);
    relay.Port = prefs.Port;
    relay.Tls = prefs.Tls;
    relay.CaFile = QString::fromStdString(prefs.CaFile);
    relay.User = QString::fromStdString(prefs.User);
    if (!relay.User.isEmpty())
        relay.Password = LudrimBrokerPassword({relay.Host, relay.Port, relay.User}).value_or(QString());
    return relay;
}

TfrmHostGame::TfrmHostGame(const QString& LocalName, int Port, QWidget* Owner)
    : QDialog(Owner), FLocalName(LocalName)
{
    setObjectName(QStringLiteral("frmHostGame"));
    setWindowTitle(tr("Host Game"));
    auto form = FForm = new QFormLayout;
    AddWhere(this, form, rbNetwork, rbInternet);
    cbxSize = new QComboBox(this);
    cbxSize->setObjectName(QStringLiteral("cbxSize"));
    // One entry for each side in rising order, with the side as its data. SetBoardSide and the
    // preselection below count on the index being the side less kLudrimMinSide.
    for (int side = kLudrimMinSide; side <= kLudrimMaxSide; ++side)
        cbxSize->addItem(tr("%1 x %1").arg(side), side);
    // Preselects 10 x 10.
    cbxSize->setCurrentIndex(10 - kLudrimMinSide);
    form->addRow(tr("Board &size:"), cbxSize);
    rbHorizontal = new QRadioButton(tr("H&orizontal (player 1, moves first)"), this);
    rbHorizontal->setObjectName(QStringLiteral("rbHorizontal"));
    rbHorizontal->setChecked(true);
    rbVertical = new QRadioButton(tr("&Vertical (player 2)"), this);
    rbVertical->setObjectName(QStringLiteral("rbVertical"));
    auto sides = new QVBoxLayout;
    sides->addWidget(rbHorizontal);
    sides->addWidget(rbVertical);
    form->addRow(tr("You play:"), sides);
    spnPort = MakePortBox(this, Port);
    form->addRow(tr("&Port:"), spnPort);
    lblAddresses = new QLabel(this);
    lblAddresses->setObjectName(QStringLiteral("lblAddresses"));
    lblAddresses->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(tr("This machine:"), lblAddresses);
    lblCode = new QLabel(this);
    lblCode->setObjectName(QStringLiteral("lblCode"));
    lblCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont big = lblCode->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    lblCode->setFont(big);
    btnCopy = new QPushButton(tr("&Copy"), this);
    btnCopy->setObjectName(QStringLiteral("btnCopy"));
    btnCopy->setVisible(false);
    btnCopy->setEnabled(false);
    // Copies FCode rather than the label's text, which shows dashes while there is no code.
    connect(btnCopy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(FCode); });
    auto code = new QHBoxLayout;
    code->addWidget(lblCode, 1);
    code->addWidget(btnCopy);
    form->addRow(tr("Join code:"), code);
    FBrokerRow = BrokerRow(this, lblBroker, btnBroker);
    form->addRow(tr("Broker:"), FBrokerRow);
    form->setRowVisible(FBrokerRow, false);
    // The stored settings are read afresh after the dialog, password included, and go through
    // SetRelay so that the broker's name shown is the one the next game will use.
    connect(btnBroker, &QPushButton::clicked, this, [this] {
        if (ChangeBroker(this, FProgramFolder))
            SetRelay(LudrimRelaySettingsIn(FProgramFolder), FProgramFolder);
    });

    sbStatus = LayOutDialog(this, form, tr("&Host"), "btnHost", btnHost, btnCancel);
    connect(btnHost, &QPushButton::clicked, this, &TfrmHostGame::Listen);
    // The two buttons exclude each other, so this one toggles on a change in either direction and
    // one connection is enough.
    connect(rbInternet, &QRadioButton::toggled, this, &TfrmHostGame::ShowWhere);
    lblAddresses->setText(tr("(shown once it listens)"));
    lblCode->setText(QStringLiteral("------"));
}

// The first control shows its focus frame: the dialog is for the keyboard as much as the mouse.
void TfrmHostGame::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    // The zero timer puts this off until the show event has been dealt with.
    // WA_KeyboardFocusChange marks the window as used from the keyboard, which lets styles that
    // hide the focus frame from mouse users draw it.
    QTimer::singleShot(0, this, [this] {
        (FRelay ? static_cast<QWidget*>(rbNetwork) : cbxSize)->setFocus(Qt::ShortcutFocusReason);
        setAttribute(Qt::WA_KeyboardFocusChange);
        update();
    });
}

// Makes the internet choice available. It can be called again with other settings: the place
// chosen stays as it was, and the next offer goes through the new broker.
void TfrmHostGame::SetRelay(const TLudrimRelaySettings& Relay, const std::string& ProgramFolder)
{
    FRelay = Relay;
    FProgramFolder = ProgramFolder;
    btnBroker->setVisible(!ProgramFolder.empty());
    lblBroker->setText(BrokerText(Relay));
    FForm->setRowVisible(0, true);
    ShowWhere();
}

// True only when relay settings are there, whatever the button says. ListenThroughRelay
// dereferences FRelay without a test of its own and relies on this.
bool TfrmHostGame::OverInternet() const { return FRelay && rbInternet->isChecked(); }

// A side outside the allowed range is ignored and the present choice stays.
void TfrmHostGame::SetBoardSide(int Side)
{
    if (Side >= kLudrimMinSide && Side <= kLudrimMaxSide)
        cbxSize->setCurrentIndex(Side - kLudrimMinSide);
}

// Over the internet: no port, no address; the code is read out and the broker named.
void TfrmHostGame::ShowWhere()
{
    const bool internet = OverInternet();
    FForm->setRowVisible(spnPort, !internet);
    FForm->setRowVisible(lblAddresses, !internet);
    FForm->setRowVisible(FBrokerRow, internet);
    btnCopy->setVisible(internet);
}

TfrmHostGame::~TfrmHostGame() = default;

int TfrmHostGame::Port() const { return spnPort->value(); }
int TfrmHostGame::BoardSide() const { return cbxSize->currentData().toInt(); }
// 0 is player 1, horizontal and first to move; 1 is player 2, vertical. The buttons exclude each
// other, so asking one of them is enough.
int TfrmHostGame::HostSide() const { return rbVertical->isChecked() ? 1 : 0; }

// Locks what describes the offer while it stands, so Port() in the messages and OverInternet()
// keep their answers. Cancel and Copy are left out because they are needed during the wait.
void TfrmHostGame::SetEditable(bool Editable)
{
    for (QWidget* w : std::initializer_list<QWidget*>{rbNetwork, rbInternet, btnBroker, cbxSize, rbHorizontal, rbVertical, spnPort, btnHost})
        w->setEnabled(Editable);
}

// Offers a game on the chosen port, or through the relay. It also serves the New Code button: a
// game paused by wrong codes is kept with its board and port and only gets another code.
void TfrmHostGame::Listen()
{
    if (OverInternet())
        return ListenThroughRelay();
    if (FGame && FGame->CodesArePaused()) {
        FCode = TLudrimNetGame::DrawCode();
        FGame->RenewCode(FCode);
        lblCode->setText(FCode);
        // Off again until CodesPaused turns it on; a second click while the game waits would
        // otherwise replace it with a new one.
        btnHost->setEnabled(false);
        sbStatus->showMessage(tr("Waiting for the other player to join on port %1...").arg(Port()));
        return;
    }
    // Seeded from the clock, so each new offer has a board of its own.
    TLudrimRandom random;
    random.SeedFromClock();
    FGame = std::make_unique<TLudrimNetGame>(FLocalName);
    // Times, board and side are set before Host opens the port, so a player who joins at once
    // finds the game complete.
    FGame->SetTimes(FTimes);
    FGame->SetGame(LudrimGenerateBoard(BoardSide(), random.Seed()), HostSide());
    FCode = TLudrimNetGame::DrawCode();
    // On failure the error text is read before the game holding it is destroyed. The controls are
    // not locked yet at this point, so the player can choose another port and press the button
    // again.
    if (!FGame->Host(static_cast<quint16>(Port()), FCode, FAddress)) {
        sbStatus->showMessage(tr("Cannot listen on port %1: %2").arg(Port()).arg(FGame->ErrorText()));
        FGame.reset();
        FCode.clear();
        return;
    }
    connect(FGame.get(), &TLudrimNetGame::GameStarted, this, [this] { accept(); });
    connect(FGame.get(), &TLudrimNetGame::Reported, this, [this](const QString& text) {
        // While the codes are paused, the notice about wrong codes and the need for a new one must
        // stay readable, so later reports do not replace it.
        if (!FGame->CodesArePaused())
            ShowWhy(sbStatus, tr("%1. Still waiting on port %2...").arg(text).arg(Port()));
    });
    // Wrong codes: the offer pauses until the player asks for a new code (the Host button).
    connect(FGame.get(), &TLudrimNetGame::CodesPaused, this, [this] {
        // The code is no longer taken: it is not shown; New Code offers the game again.
        sbStatus->showMessage(tr("%1 wrong codes: someone may be guessing").arg(kLudrimNetMaxWrongCodes));
        lblCode->setText(QStringLiteral("------"));
        btnHost->setText(tr("&New Code"));
        btnHost->setEnabled(true);
    });
    // A connection that drops before the game has started does not end the offer: only the waiting
    // message is put back.
    connect(FGame.get(), &TLudrimNetGame::Lost, this, [this](const QString&, const QString&) {
        sbStatus->showMessage(tr("Waiting for the other player to join on port %1...").arg(Port()));
    });
    lblAddresses->setText(MachineAddresses());
    lblCode->setText(FCode);
    SetEditable(false);
    sbStatus->showMessage(tr("Waiting for the other player to join on port %1...").arg(Port()));
}

// The game is offered through the broker: the relay draws the code, and a new one after a wrong
// code, while the game waits; once paired, the game's own handshake runs through it.
void TfrmHostGame::ListenThroughRelay()
{
    TLudrimRandom random;
    random.SeedFromClock();
    FGame = std::make_unique<TLudrimNetGame>(FLocalName);
    FGame->SetTimes(FTimes);
    FGame->SetGame(LudrimGenerateBoard(BoardSide(), random.Seed()), HostSide());
    // The game is the relay's parent: resetting FGame destroys the relay too, and TakeGame hands
    // both on together.
    auto* relay = new TLudrimRelayHost(*FRelay, FGame.get());
    FRelayHost = relay;
    // Remembers a wrong code until the next offer is shown, so that its text can say why the code
    // has changed. It is cleared only here, at the start of a new hosting.
    FWrongCode = false;
    connect(relay, &TLudrimRelayHost::Offered, this, [this](const QString& code) {
        FCode = code;
        lblCode->setText(code);
        btnCopy->setEnabled(true);
        ShowWhy(sbStatus, FWrongCode ? tr("The code the other player typed was wrong. Read out this new code; waiting for them to join...")
                                     : tr("Read out this code to the other player; waiting for them to join..."));
    });
    connect(relay, &TLudrimRelayEnd::WrongCode, this, [this] {
        FWrongCode = true;
        // Emptied along with the label, so the old code cannot be copied and the watch below knows
        // that no code is on offer.
        FCode.clear();
        lblCode->setText(QStringLiteral("------"));
        btnCopy->setEnabled(false);
        ShowWhy(sbStatus, tr("The code the other player typed was wrong; a new code is drawn..."));
    });
    connect(relay, &TLudrimRelayEnd::Paired, this, [this, relay] {
        sbStatus->showMessage(tr("The other player has the code; the game begins..."));
        // The game is given the relay's Door and its HelloCode, not the words that were read out:
        // those serve only to bring the two sides together.
        if (!FGame->HostThrough(relay->Door(), relay->HelloCode()))
            ShowWhy(sbStatus, FGame->ErrorText());
    });
    connect(relay, &TLudrimRelayEnd::Reported, this, [this](const QString& text) { ShowWhy(sbStatus, text); });
    connect(FGame.get(), &TLudrimNetGame::GameStarted, this, [this] { accept(); });
    connect(FGame.get(), &TLudrimNetGame::Reported, this, [this](const QString& text) { ShowWhy(sbStatus, text); });
    // The relay's error text has to be read before FGame is reset, since the relay is destroyed
    // with the game. As in Listen, the controls are still unlocked.
    if (!relay->Start()) {
        ShowWhy(sbStatus, tr("Cannot reach the broker: %1").arg(relay->ErrorText()));
        FGame.reset();
        return;
    }
    // A broker that cannot be reached says so while the relay keeps trying.
    auto* watch = new QTimer(relay);
    // Stops by itself once the players are paired, and as a child of the relay it ends with it at
    // the latest.
    connect(watch, &QTimer::timeout, this, [this, relay, watch] {
        if (relay->IsPaired())
            return watch->stop();
        // Speaks up only when there is no code to read out, no connection and a known error. While
        // a code is on show, the request to read it out is left standing.
        if (FCode.isEmpty() && !relay->Mqtt().IsConnected() && !relay->ErrorText().isEmpty())
            ShowWhy(sbStatus, tr("The broker %1 cannot be reached yet (%2); still trying...").arg(FRelay->Host, relay->ErrorText()));
    });
    watch->start(kRelayWatchMs);
    SetEditable(false);
    sbStatus->showMessage(tr("Reaching the broker %1...").arg(FRelay->Host));
}

// Puts the dialog back as it was before Listen, including the Host caption that a pause changes to
// New Code. It also works when no game is being offered.
void TfrmHostGame::StopListening()
{
    if (FGame)
        FGame->Leave();
    FGame.reset();
    FCode.clear();
    btnCopy->setEnabled(false);
    lblCode->setText(QStringLiteral("------"));
    btnHost->setText(tr("&Host"));
    SetEditable(true);
    sbStatus->clearMessage();
}

// Cancel, Escape and the window's close button all arrive here, so an offer never goes on behind a
// dismissed dialog.
void TfrmHostGame::reject()
{
    StopListening();
    QDialog::reject();
}

// Hands the game to the caller, or null when there is none. The game and its relay outlive the
// dialog, so their signals to it are cut first; otherwise a later Lost or Reported would still
// write to this status line.
std::unique_ptr<TLudrimNetGame> TfrmHostGame::TakeGame()
{
    if (FGame)
        FGame->disconnect(this);
    if (FRelayHost)
        FRelayHost->disconnect(this);
    return std::move(FGame);
}

TfrmJoinGame::TfrmJoinGame(const QString& LocalName, int Port, const QStringList& LastAddresses, QWidget* Owner)
    : QDialog(Owner), FLocalName(LocalName), FLastAddresses(LastAddresses.mid(0, kMaxAddresses))
{
    setObjectName(QStringLiteral("frmJoinGame"));
    setWindowTitle(tr("Join Game"));
    auto form = FForm = new QFormLayout;
    AddWhere(this, form, rbNetwork, rbInternet);
    cbxAddress = new QComboBox(this);
    cbxAddress->setObjectName(QStringLiteral("cbxAddress"));
    cbxAddress->setEditable(true);
    cbxAddress->addItems(FLastAddresses);
    cbxAddress->setMinimumContentsLength(28);
    cbxAddress->lineEdit()->setPlaceholderText(tr("name, IPv4 or IPv6 address"));
    form->addRow(tr("Host's &address:"), cbxAddress);
    spnPort = MakePortBox(this, Port);
    form->addRow(tr("&Port:"), spnPort);
    edtCode = new QLineEdit(this);
    edtCode->setObjectName(QStringLiteral("edtCode"));
    // The pattern accepts up to six digits, since a code being typed is still short. That is why
    // Join checks the whole code again.
    edtCode->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), edtCode));
    edtCode->setPlaceholderText(tr("six digits"));
    form->addRow(tr("Join &code:"), edtCode);
    // Over the internet the words of the code complete as they are typed.
    FCompletions = new QStringListModel(this);
    cmpCode = new QCompleter(FCompletions, this);
    cmpCode->setObjectName(QStringLiteral("cmpCode"));
    // Unfiltered, because CodeEdited fills the model with the completions that already fit the
    // text; the completer's own prefix match could drop some of them.
    cmpCode->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    cmpCode->setCaseSensitivity(Qt::CaseInsensitive);
    // textEdited comes from the user's typing only, so the setText calls in KeepGame and
    // JoinThroughRelay do not open the list.
    connect(edtCode, &QLineEdit::textEdited, this, &TfrmJoinGame::CodeEdited);
    FBrokerRow = BrokerRow(this, lblBroker, btnBroker);
    form->addRow(tr("Broker:"), FBrokerRow);
    form->setRowVisible(FBrokerRow, false);
    connect(btnBroker, &QPushButton::clicked, this, [this] {
        if (ChangeBroker(this, FProgramFolder))
            SetRelay(LudrimRelaySettingsIn(FProgramFolder), FProgramFolder);
    });

    sbStatus = LayOutDialog(this, form, tr("&Join"), "btnJoin", btnJoin, btnCancel);
    connect(btnJoin, &QPushButton::clicked, this, &TfrmJoinGame::Join);
    connect(rbInternet, &QRadioButton::toggled, this, &TfrmJoinGame::ShowWhere);
}

// Must come before KeepGame, which turns to the internet side only when relay settings are there.
// Every call runs ShowWhere, so a code already typed is cleared when the broker changes.
void TfrmJoinGame::SetRelay(const TLudrimRelaySettings& Relay, const std::string& ProgramFolder)
{
    FRelay = Relay;
    FProgramFolder = ProgramFolder;
    btnBroker->setVisible(!ProgramFolder.empty());
    lblBroker->setText(BrokerText(Relay));
    FForm->setRowVisible(0, true);
    ShowWhere();
}

bool TfrmJoinGame::OverInternet() const { return FRelay && rbInternet->isChecked(); }

void TfrmJoinGame::ShowWhere()
{
    const bool internet = OverInternet();
    FForm->setRowVisible(cbxAddress, !internet);
    FForm->setRowVisible(spnPort, !internet);
    FForm->setRowVisible(FBrokerRow, internet);
    // A code for one place means nothing in the other, so the field starts empty. Completer,
    // length and validator change together: the six-digit validator would refuse the words of a
    // relay code, and 32767 is QLineEdit's own default length.
    edtCode->clear();
    edtCode->setCompleter(internet ? cmpCode : nullptr);
    edtCode->setMaxLength(internet ? 40 : 32767);
    edtCode->setValidator(internet ? nullptr
                                   : new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), edtCode));
    edtCode->setPlaceholderText(internet ? tr("a number and two words, as 7-orange-harbour") : tr("six digits"));
}

void TfrmJoinGame::CodeEdited(const QString& Text)
{
    if (!OverInternet())
        return;
    FCompletions->setStringList(LudrimRelayCompletions(Text));
    if (FCompletions->rowCount() > 0)
        cmpCode->complete();
}

// Takes a game that was cut, so that the next Join goes on with it instead of making a new one. If
// it came through a relay, its code is filled in ready for another try.
void TfrmJoinGame::KeepGame(std::unique_ptr<TLudrimNetGame> Game)
{
    FKept = std::move(Game);
    if (TLudrimRelayJoiner* relay = RelayOf(FKept.get()); relay && FRelay) {
        // Checked before the code is filled in: the toggle runs ShowWhere, which clears the field.
        rbInternet->setChecked(true);
        edtCode->setText(relay->Code());
        // It joins again by itself meanwhile: once it has, the dialog is done.
        connect(FKept.get(), &TLudrimNetGame::GameStarted, this, [this] {
            // Once Join has moved the game to FGame, FKept is empty and the handler made by that
            // Join accepts the dialog. This one acts only when the game came back without the
            // player pressing Join.
            if (!FKept)
                return;
            FGame = std::move(FKept);
            FJoiningKept = true;
            accept();
        });
    }
}

TfrmJoinGame::~TfrmJoinGame() = default;

QString TfrmJoinGame::Address() const { return cbxAddress->currentText().trimmed(); }
int TfrmJoinGame::Port() const { return spnPort->value(); }

// The address in use comes first, then the earlier ones without it. With A, B, C remembered and B
// typed, the result is B, A, C; when eight are remembered and a new one is typed, the last falls
// off.
QStringList TfrmJoinGame::Addresses() const
{
    QStringList all{Address()};
    for (const QString& a : FLastAddresses)
        if (a != Address() && all.size() < kMaxAddresses)
            all << a;
    return all;
}

void TfrmJoinGame::Join()
{
    if (OverInternet())
        return JoinThroughRelay();
    if (Address().isEmpty())
        return sbStatus->showMessage(tr("Type the host's address"));
    if (!LudrimNetIsCode(edtCode->text()))
        return sbStatus->showMessage(tr("The join code is six digits"));
    // Has to be read before the move below empties FKept. Failed and reject use it to decide
    // whether the game is put back or thrown away.
    FJoiningKept = FKept != nullptr;
    FGame = FJoiningKept ? std::move(FKept) : std::make_unique<TLudrimNetGame>(FLocalName);
    FGame->SetTimes(FTimes);
    connect(FGame.get(), &TLudrimNetGame::GameStarted, this, [this] { accept(); });
    connect(FGame.get(), &TLudrimNetGame::Reported, this, [this](const QString& text) { Failed(text); });
    connect(FGame.get(), &TLudrimNetGame::Lost, this, [this](const QString&, const QString& why) { Failed(why); });
    // Turned off before the connection is tried, so that a failure reported during the call can
    // turn it on again through Failed.
    btnJoin->setEnabled(false);
    sbStatus->showMessage(tr("Connecting to %1, port %2...").arg(Address()).arg(Port()));
    FGame->Join(Address(), static_cast<quint16>(Port()), edtCode->text());
}

// The code picks the rendezvous on the broker; once the two sides agree on it, the game's own
// hello and handshake run through the relay. A kept game joins again through its own relay.
void TfrmJoinGame::JoinThroughRelay()
{
    const std::optional<QString> code = LudrimRelayReadCode(edtCode->text());
    if (!code)
        return ShowWhy(sbStatus, tr("The code is a number and two words, as 7-orange-harbour"));
    // The code as read is written back, so the player sees the form that is actually used and
    // compared with the kept relay's code.
    edtCode->setText(*code);
    FJoiningKept = FKept != nullptr;
    FGame = FJoiningKept ? std::move(FKept) : std::make_unique<TLudrimNetGame>(FLocalName);
    FGame->SetTimes(FTimes);
    TLudrimRelayJoiner* relay = RelayOf(FGame.get());
    // The old relay is of use only if it was paired under this same code. It is taken from the
    // game at once, because deleteLater leaves it alive for a while and RelayOf would still find
    // it among the children.
    if (relay && (relay->Code() != *code || !relay->IsPaired())) {
        relay->setParent(nullptr);
        relay->deleteLater();
        relay = nullptr;
    }
    connect(FGame.get(), &TLudrimNetGame::GameStarted, this, [this] { accept(); });
    connect(FGame.get(), &TLudrimNetGame::Reported, this, [this](const QString& text) { Failed(text); });
    // During a try a cut counts as failure. For a new game Failed also deletes the game, and its
    // TRelayRejoin with it, so the tries by itself matter for games that were taken or kept.
    connect(FGame.get(), &TLudrimNetGame::Lost, this, [this](const QString&, const QString& why) { Failed(why); });
    btnJoin->setEnabled(false);
    sbStatus->showMessage(tr("Reaching the broker %1...").arg(FRelay->Host));
    if (relay) {
        // This relay is paired already and will not announce it again, so the dial that Paired
        // would start is made here.
        static_cast<TRelayRejoin*>(relay->findChild<QObject*>(QStringLiteral("relayRejoin")))->Dial();
        return;
    }
    relay = new TLudrimRelayJoiner(*FRelay, *code, FGame.get());
    auto* rejoin = new TRelayRejoin(FGame.get(), relay);
    connect(relay, &TLudrimRelayEnd::WrongCode, this, [this] {
        Failed(tr("The code was wrong. The host now has a new code: ask for it and try again"));
    });
    // The first connection goes through the same Dial as every later one, with its tests for
    // pairing and for an existing connection.
    connect(relay, &TLudrimRelayEnd::Paired, this, [this, rejoin] {
        sbStatus->showMessage(tr("The code is right; the game begins..."));
        rejoin->Dial();
    });
    connect(relay, &TLudrimRelayEnd::Reported, this, [this](const QString& text) { ShowWhy(sbStatus, text); });
    if (!relay->Start())
        return Failed(tr("Cannot reach the broker: %1").arg(relay->ErrorText()));
    auto* watch = new QTimer(relay);
    connect(watch, &QTimer::timeout, this, [this, relay, watch] {
        if (relay->IsPaired())
            return watch->stop();
        if (!relay->Mqtt().IsConnected() && !relay->ErrorText().isEmpty())
            ShowWhy(sbStatus, tr("The broker %1 cannot be reached yet (%2); still trying...").arg(FRelay->Host, relay->ErrorText()));
    });
    watch->start(kRelayWatchMs);
}

// Ends one try and makes the dialog ready for the next. A kept game goes back to FKept; a new one
// is deleted. The typed address and code stay for correction.
void TfrmJoinGame::Failed(const QString& Text)
{
    // One try can report more than once, for instance by Reported and then Lost; after the first
    // there is no game left here to deal with.
    if (!FGame)
        return;
    // Called from the game's own signal: it goes once that has returned.
    FGame->disconnect(this);
    if (FJoiningKept)
        FKept = std::move(FGame); // its game is kept for the next try
    else
        FGame.release()->deleteLater();
    btnJoin->setEnabled(true);
    ShowWhy(sbStatus, tr("Could not join: %1").arg(Text));
}

void TfrmJoinGame::reject()
{
    // A kept game goes back to FKept without Leave. The move leaves FGame empty, so the lines
    // below leave and destroy only a game made for this try.
    if (FGame && FJoiningKept) {
        FGame->disconnect(this);
        FKept = std::move(FGame); // a try cancelled: the game stays as it was
    }
    if (FGame)
        FGame->Leave();
    FGame.reset();
    QDialog::reject();
}

// The relay travels along as the game's child. Only the connections to this dialog are cut: those
// between the game and TRelayRejoin remain, so the game goes on joining again after a cut.
std::unique_ptr<TLudrimNetGame> TfrmJoinGame::TakeGame()
{
    if (FGame)
        FGame->disconnect(this);
    if (TLudrimRelayJoiner* relay = RelayOf(FGame.get()))
        relay->disconnect(this);
    return std::move(FGame);
}
