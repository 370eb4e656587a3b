// The Host and Join dialogs: fields, the listening or connecting game, and what they say meanwhile.
#include "app/frmNetGameUn.h"

#include "core/LudrimGenerateUn.h"

#include <algorithm>

#include <QComboBox>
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
#include <QVBoxLayout>

namespace {

constexpr int kMaxAddresses = 8;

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
    actionButton = buttons->addButton(action, QDialogButtonBox::AcceptRole);
    actionButton->setObjectName(QLatin1String(actionName));
    cancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    cancelButton->setObjectName(QStringLiteral("btnCancel"));
    QObject::connect(cancelButton, &QPushButton::clicked, dialog, &QDialog::reject);
    QStatusBar* status = MakeStatus(dialog);

    auto layout = new QVBoxLayout(dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->addWidget(status);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return status;
}

// A message that says why (a refusal can be long): the dialog widens to show it whole.
void ShowWhy(QStatusBar* bar, const QString& text)
{
    constexpr int kMostWidth = 900;
    bar->setMinimumWidth(std::min(bar->fontMetrics().horizontalAdvance(text) + 3 * bar->fontMetrics().height(), kMostWidth));
    bar->showMessage(text);
}

// This machine's addresses another machine could reach, IPv4 first; loopback when there is none.
QString MachineAddresses()
{
    QStringList v4, v6;
    for (const QHostAddress& a : QNetworkInterface::allAddresses()) {
        if (a.isLoopback() || a.isLinkLocal())
            continue;
        (a.protocol() == QAbstractSocket::IPv4Protocol ? v4 : v6) << a.toString();
    }
    const QStringList all = v4 + v6;
    return all.isEmpty() ? QStringLiteral("127.0.0.1") : all.join(QLatin1Char('\n'));
}

} // namespace

TfrmHostGame::TfrmHostGame(const QString& LocalName, int Port, QWidget* Owner)
    : QDialog(Owner), FLocalName(LocalName)
{
    setObjectName(QStringLiteral("frmHostGame"));
    setWindowTitle(tr("Host Game"));
    auto form = new QFormLayout;
    cbxSize = new QComboBox(this);
    cbxSize->setObjectName(QStringLiteral("cbxSize"));
    for (int side = kLudrimMinSide; side <= kLudrimMaxSide; ++side)
        cbxSize->addItem(tr("%1 x %1").arg(side), side);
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
    form->addRow(tr("Join code:"), lblCode);

    sbStatus = LayOutDialog(this, form, tr("&Host"), "btnHost", btnHost, btnCancel);
    connect(btnHost, &QPushButton::clicked, this, &TfrmHostGame::Listen);
    lblAddresses->setText(tr("(shown once it listens)"));
    lblCode->setText(QStringLiteral("------"));
}

TfrmHostGame::~TfrmHostGame() = default;

int TfrmHostGame::Port() const { return spnPort->value(); }
int TfrmHostGame::BoardSide() const { return cbxSize->currentData().toInt(); }
int TfrmHostGame::HostSide() const { return rbVertical->isChecked() ? 1 : 0; }

void TfrmHostGame::SetEditable(bool Editable)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cbxSize, rbHorizontal, rbVertical, spnPort, btnHost})
        w->setEnabled(Editable);
}

void TfrmHostGame::Listen()
{
    if (FGame && FGame->CodesArePaused()) {
        FCode = TLudrimNetGame::DrawCode();
        FGame->RenewCode(FCode);
        lblCode->setText(FCode);
        btnHost->setEnabled(false);
        sbStatus->showMessage(tr("Waiting for the other player to join on port %1...").arg(Port()));
        return;
    }
    TLudrimRandom random;
    random.SeedFromClock();
    FGame = std::make_unique<TLudrimNetGame>(FLocalName);
    FGame->SetTimes(FTimes);
    FGame->SetGame(LudrimGenerateBoard(BoardSide(), random.Seed()), HostSide());
    FCode = TLudrimNetGame::DrawCode();
    if (!FGame->Host(static_cast<quint16>(Port()), FCode, FAddress)) {
        sbStatus->showMessage(tr("Cannot listen on port %1: %2").arg(Port()).arg(FGame->ErrorText()));
        FGame.reset();
        FCode.clear();
        return;
    }
    connect(FGame.get(), &TLudrimNetGame::GameStarted, this, [this] { accept(); });
    connect(FGame.get(), &TLudrimNetGame::Reported, this, [this](const QString& text) {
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
    connect(FGame.get(), &TLudrimNetGame::Lost, this, [this](const QString&, const QString&) {
        sbStatus->showMessage(tr("Waiting for the other player to join on port %1...").arg(Port()));
    });
    lblAddresses->setText(MachineAddresses());
    lblCode->setText(FCode);
    SetEditable(false);
    sbStatus->showMessage(tr("Waiting for the other player to join on port %1...").arg(Port()));
}

void TfrmHostGame::StopListening()
{
    if (FGame)
        FGame->Leave();
    FGame.reset();
    FCode.clear();
    lblCode->setText(QStringLiteral("------"));
    btnHost->setText(tr("&Host"));
    SetEditable(true);
    sbStatus->clearMessage();
}

void TfrmHostGame::reject()
{
    StopListening();
    QDialog::reject();
}

std::unique_ptr<TLudrimNetGame> TfrmHostGame::TakeGame()
{
    if (FGame)
        FGame->disconnect(this);
    return std::move(FGame);
}

TfrmJoinGame::TfrmJoinGame(const QString& LocalName, int Port, const QStringList& LastAddresses, QWidget* Owner)
    : QDialog(Owner), FLocalName(LocalName), FLastAddresses(LastAddresses.mid(0, kMaxAddresses))
{
    setObjectName(QStringLiteral("frmJoinGame"));
    setWindowTitle(tr("Join Game"));
    auto form = new QFormLayout;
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
    edtCode->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), edtCode));
    edtCode->setPlaceholderText(tr("six digits"));
    form->addRow(tr("Join &code:"), edtCode);

    sbStatus = LayOutDialog(this, form, tr("&Join"), "btnJoin", btnJoin, btnCancel);
    connect(btnJoin, &QPushButton::clicked, this, &TfrmJoinGame::Join);
}

TfrmJoinGame::~TfrmJoinGame() = default;

QString TfrmJoinGame::Address() const { return cbxAddress->currentText().trimmed(); }
int TfrmJoinGame::Port() const { return spnPort->value(); }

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
    if (Address().isEmpty())
        return sbStatus->showMessage(tr("Type the host's address"));
    if (!LudrimNetIsCode(edtCode->text()))
        return sbStatus->showMessage(tr("The join code is six digits"));
    FJoiningKept = FKept != nullptr;
    FGame = FJoiningKept ? std::move(FKept) : std::make_unique<TLudrimNetGame>(FLocalName);
    FGame->SetTimes(FTimes);
    connect(FGame.get(), &TLudrimNetGame::GameStarted, this, [this] { accept(); });
    connect(FGame.get(), &TLudrimNetGame::Reported, this, [this](const QString& text) { Failed(text); });
    connect(FGame.get(), &TLudrimNetGame::Lost, this, [this](const QString&, const QString& why) { Failed(why); });
    btnJoin->setEnabled(false);
    sbStatus->showMessage(tr("Connecting to %1, port %2...").arg(Address()).arg(Port()));
    FGame->Join(Address(), static_cast<quint16>(Port()), edtCode->text());
}

void TfrmJoinGame::Failed(const QString& Text)
{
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
    if (FGame && FJoiningKept) {
        FGame->disconnect(this);
        FKept = std::move(FGame); // a try cancelled: the game stays as it was
    }
    if (FGame)
        FGame->Leave();
    FGame.reset();
    QDialog::reject();
}

std::unique_ptr<TLudrimNetGame> TfrmJoinGame::TakeGame()
{
    if (FGame)
        FGame->disconnect(this);
    return std::move(FGame);
}
