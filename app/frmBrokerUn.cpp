// The Broker dialog: the [Network] keys in the file, the password in the keyring.
#include "app/frmBrokerUn.h"

#include "app/BrokerKeyringUn.h"
#include "prefs/RelaySettingsUn.h"
#include "toolkit/gui/ApplicationUn.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// Edits one broker's settings and password, which are kept in two places. The constructor fills
// the fields from the stored settings, then looks up the password under the host, port and user
// found there. OK checks the host, saves the settings, and only once they are saved stores the
// password under the values just written, so that the next opening finds it again.
TfrmBroker::TfrmBroker(const std::string& ProgramFolder, QWidget* Owner) : QDialog(Owner), FProgramFolder(ProgramFolder)
{
    setObjectName(QStringLiteral("frmBroker"));
    setWindowTitle(tr("Broker"));
    const TLudrimRelayPrefs prefs = LoadRelayPrefs(ProgramFolder);
    auto form = new QFormLayout;
    edtHost = new QLineEdit(QString::fromStdString(prefs.Host), this);
    edtHost->setObjectName(QStringLiteral("edtHost"));
    edtHost->setMinimumWidth(edtHost->fontMetrics().averageCharWidth() * 32);
    form->addRow(tr("&Address:"), edtHost);
    spnPort = new QSpinBox(this);
    spnPort->setObjectName(QStringLiteral("spnPort"));
    // The range must come before the value: a new spin box holds 0 to 99, and setValue clamps to
    // the range in force, so a stored port of 5000 would show as 99.
    spnPort->setRange(1, 65535);
    spnPort->setValue(prefs.Port);
    form->addRow(tr("&Port:"), spnPort);
    chkTls = new QCheckBox(tr("&Encrypt the line to the broker (TLS)"), this);
    chkTls->setObjectName(QStringLiteral("chkTls"));
    chkTls->setChecked(prefs.Tls);
    form->addRow(QString(), chkTls);
    edtUser = new QLineEdit(QString::fromStdString(prefs.User), this);
    edtUser->setObjectName(QStringLiteral("edtUser"));
    edtUser->setPlaceholderText(tr("none"));
    form->addRow(tr("&User:"), edtUser);
    edtPassword = new QLineEdit(this);
    edtPassword->setObjectName(QStringLiteral("edtPassword"));
    edtPassword->setEchoMode(QLineEdit::Password);
    // A password belongs to a user, so without one the keyring is not asked. With no entry found
    // the field stays empty.
    if (!prefs.User.empty())
        edtPassword->setText(LudrimBrokerPassword({QString::fromStdString(prefs.Host), prefs.Port, QString::fromStdString(prefs.User)})
                                 .value_or(QString()));
    form->addRow(tr("Pass&word:"), edtPassword);
    lblNote = new QLabel(tr("The password is kept in the desktop's keyring, never in a file."), this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    auto buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnOK = buttons->button(QDialogButtonBox::Ok);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmBroker::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmBroker::reject);
    auto layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblNote);
    layout->addWidget(buttons);
}

void TfrmBroker::accept()
{
    const QString host = edtHost->text().trimmed();
    // Checked after trimming: " host " passes as "host", while "my host" and "host/path" are
    // refused. The early return leaves the dialog open with nothing saved.
    if (host.isEmpty() || host.contains(QLatin1Char(' ')) || host.contains(QLatin1Char('/'))) {
        lblNote->setText(tr("Type the broker's name or address, without spaces or slashes"));
        edtHost->setFocus();
        return;
    }
    // Loaded afresh and then changed, so that a setting this dialog has no field for is written
    // back as it was stored.
    TLudrimRelayPrefs prefs = LoadRelayPrefs(FProgramFolder);
    prefs.Host = host.toStdString();
    prefs.Port = spnPort->value();
    prefs.Tls = chkTls->isChecked();
    prefs.User = edtUser->text().trimmed().toStdString();
    // Set only after SaveRelayPrefs has returned: if it throws, the flag stays false, the dialog
    // stays open and the password is not touched.
    bool saved = false;
    TApplication::Guard([&] {
        SaveRelayPrefs(prefs, FProgramFolder);
        saved = true;
    });
    if (!saved)
        return;
    // An empty password field stores nothing, and neither does a password without a user.
    if (!prefs.User.empty() && !edtPassword->text().isEmpty()) {
        const TLudrimBrokerKey key{host, prefs.Port, edtUser->text().trimmed()};
        QString why;
        // The reason is kept for KeyringNote() as well as shown. The dialog still closes as
        // accepted, since the settings are saved.
        if (LudrimStoreBrokerPassword(key, edtPassword->text(), &why) == TLudrimKeyring::ThisRunOnly) {
            FKeyringNote = why;
            QMessageBox::warning(this, windowTitle(),
                                 tr("No desktop keyring (Secret Service) answers, so the password cannot be stored "
                                    "safely: it is kept until the program ends, and asked again next time.\n\n%1")
                                     .arg(why));
        }
    }
    QDialog::accept();
}
