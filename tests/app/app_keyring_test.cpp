// The broker's password: in the desktop's keyring, never in "Settings.dat". Run twice by CTest:
// beside a real Secret Service (gnome-keyring in a D-Bus session of its own: with-keyring.sh sets
// LUDRIM_TEST_KEYRING), and with no session bus at all, where it is kept for this run only.
#include "app/BrokerKeyringUn.h"
#include "app/frmBrokerUn.h"
#include "app/frmNetGameUn.h"
#include "tests/support/ModalHelper.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

using namespace testsupport;

namespace {

bool KeyringRuns() { return qEnvironmentVariableIsSet("LUDRIM_TEST_KEYRING"); }

QByteArray Settings(const QTemporaryDir& folder)
{
    QFile file(folder.filePath(QStringLiteral("Settings.dat")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(BrokerPassword, TheBrokerDialogKeepsThePasswordOutOfTheFile)
{
    // Run alone, the program finds no session bus, so no Secret Service.
    if (!KeyringRuns())
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/ludrim-no-bus");
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/";
    QString warned;
    {
        TfrmBroker dialog(path);
        // A name that never resolves: the dialog and the keyring only keep it (scripts/check-loopback-only.sh
        // runs this program and fails on any connection beyond this machine).
        dialog.edtHost->setText(QStringLiteral("broker.invalid"));
        dialog.spnPort->setValue(1883);
        dialog.chkTls->setChecked(false);
        dialog.edtUser->setText(QStringLiteral("ann"));
        dialog.edtPassword->setText(QStringLiteral("s3cret word"));
        // Without a keyring the player is told, once, before the dialog closes.
        auto told = WhenModal([&](QWidget* w) {
            warned = w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")) ? w->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text() : QString();
            w->close();
        }, 5000, [](QWidget* w) { return w->inherits("QMessageBox"); });
        dialog.btnOK->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(KeyringRuns(), dialog.KeyringNote().isEmpty()) << dialog.KeyringNote().toStdString();
        EXPECT_EQ(*told, !KeyringRuns());
    }
    if (!KeyringRuns()) {
        EXPECT_TRUE(warned.contains(QStringLiteral("kept until the program ends"))) << warned.toStdString();
    }
    const QByteArray settings = Settings(folder);
    EXPECT_TRUE(settings.contains("BrokerHost=broker.invalid")) << settings.toStdString();
    EXPECT_TRUE(settings.contains("BrokerUser=ann"));
    EXPECT_FALSE(settings.contains("s3cret")) << settings.toStdString();

    // The game's settings take the password from where it was kept, and only for its broker and user.
    const TLudrimRelaySettings relay = LudrimRelaySettingsIn(path);
    EXPECT_EQ(relay.Host, QStringLiteral("broker.invalid"));
    EXPECT_EQ(relay.Password, QStringLiteral("s3cret word"));
    EXPECT_FALSE(LudrimBrokerPassword({QStringLiteral("broker.invalid"), 1883, QStringLiteral("bob")}).has_value());
    EXPECT_FALSE(LudrimBrokerPassword({QStringLiteral("broker.invalid"), 8883, QStringLiteral("ann")}).has_value());

    // A new password for the same key replaces the old one.
    EXPECT_EQ(LudrimStoreBrokerPassword({QStringLiteral("broker.invalid"), 1883, QStringLiteral("ann")}, QStringLiteral("another")),
              KeyringRuns() ? TLudrimKeyring::Stored : TLudrimKeyring::ThisRunOnly);
    EXPECT_EQ(LudrimRelaySettingsIn(path).Password, QStringLiteral("another"));
}
