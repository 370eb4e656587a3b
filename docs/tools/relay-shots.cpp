// The internet game's dialogs for the README (scripts/relay-shots.sh, under Xvfb): the Host dialog
// on each choice, the code shown once the relay offers it, and the Join dialog completing a word.
// The broker is a Mosquitto started here on 127.0.0.1 and stopped by its process id; each picture
// is the screen's, cropped to the dialog (with the completion's list), saved in the folder given.
#include "app/LanguageUn.h"
#include "app/frmBrokerUn.h"
#include "app/frmNetGameUn.h"
#include "net/LudrimRelayUn.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QCheckBox>
#include <QSpinBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

void Settle(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

void Shoot(const QRect& area, const QString& file)
{
    Settle(400);
    QGuiApplication::primaryScreen()->grabWindow(0).copy(area.adjusted(-8, -8, 8, 8)).save(file);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
    // A language (de, fr) gives the pictures in it, named with it: relay-code-de.png.
    const QString language = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!language.isEmpty())
        InstallTranslators(QCoreApplication::applicationDirPath(), {language});
    const QString suffix = language.isEmpty() ? QStringLiteral(".png") : QLatin1Char('-') + language + QStringLiteral(".png");
    QTemporaryDir dir;
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    QFile conf(QDir(dir.path()).filePath(QStringLiteral("mosquitto.conf")));
    conf.open(QIODevice::WriteOnly);
    conf.write("listener " + QByteArray::number(port) + " 127.0.0.1\nallow_anonymous true\npersistence false\n");
    conf.close();
    QProcess broker;
    broker.start(QStringLiteral("mosquitto"), {QStringLiteral("-c"), conf.fileName()});
    if (!broker.waitForStarted(5000))
        return 1;
    Settle(500);

    // What the player's dialog shows is the public default; the picture's game goes to 127.0.0.1.
    TLudrimRelaySettings shown;
    shown.Host = QStringLiteral("broker.hivemq.com");
    shown.Port = 8883;
    TLudrimRelaySettings local;
    local.Host = QStringLiteral("127.0.0.1");
    local.Port = port;
    local.Tls = false;

    {
        TfrmHostGame host(QStringLiteral("Ann"), kLudrimDefaultNetPort);
        host.SetRelay(shown, "/nonexistent/");
        host.SetBoardSide(7);
        host.move(40, 40);
        host.show();
        host.activateWindow();
        (void)QTest::qWaitForWindowActive(&host);
        Shoot(host.frameGeometry(), out + QStringLiteral("/relay-host-network") + suffix);
        host.rbInternet->click();
        Shoot(host.frameGeometry(), out + QStringLiteral("/relay-host-internet") + suffix);
    }
    {
        TfrmHostGame host(QStringLiteral("Ann"), kLudrimDefaultNetPort);
        host.SetRelay(local, "/nonexistent/");
        host.SetBoardSide(7);
        host.rbInternet->click();
        host.move(40, 40);
        host.show();
        host.btnHost->click();
        QDeadlineTimer deadline(10000);
        while (host.Code().isEmpty() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The broker's row as the player's would read.
        host.lblBroker->setText(QCoreApplication::translate("TfrmNetGame", "%1, port %2, over TLS").arg(shown.Host).arg(shown.Port));
        Shoot(host.frameGeometry(), out + QStringLiteral("/relay-code") + suffix);
        host.StopListening();
    }
    {
        TfrmJoinGame join(QStringLiteral("Bob"), kLudrimDefaultNetPort, {});
        join.SetRelay(shown, "/nonexistent/");
        join.rbInternet->click();
        join.move(40, 40);
        join.show();
        join.activateWindow();
        (void)QTest::qWaitForWindowActive(&join);
        join.edtCode->setFocus();
        QTest::keyClicks(join.edtCode, QStringLiteral("7-orange-ha"));
        Settle(300);
        QRect area = join.frameGeometry();
        if (join.cmpCode->popup()->isVisible())
            area = area.united(join.cmpCode->popup()->geometry());
        Shoot(area, out + QStringLiteral("/relay-join") + suffix);
    }
    {
        // The Broker dialog over a settings file of its own (in the temporary folder).
        TfrmBroker dialog(dir.path().toStdString() + "/");
        dialog.edtUser->setText(QStringLiteral("ann"));
        dialog.edtPassword->setText(QStringLiteral("a password"));
        dialog.move(40, 40);
        dialog.show();
        Shoot(dialog.frameGeometry(), out + QStringLiteral("/relay-broker") + suffix);
    }
    broker.terminate();
    broker.waitForFinished(3000);
    return 0;
}
