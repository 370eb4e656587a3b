/*
 * Runs a private broker process for a test and hands out what a client needs to reach it. Start
 * writes a configuration into the temporary folder, launches the process and polls its port; Stop
 * ends the process and gathers its output. Port, certificate and folder outlive a stop, so
 * settings handed out earlier still hold after Restart. RequireUser has to come before the Start
 * that should enforce it, because the credentials are read only there.
 */
#pragma once
// A Mosquitto broker of the test's own: 127.0.0.1 only, a configuration in a temporary folder,
// plain or TLS with a certificate the test makes, stopped by its process id.
#include "net/LudrimMqttUn.h"
#include "net_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

namespace relaytest {

using nettest::WaitFor;

inline quint16 FreePort()
{
    // Listening on port 0 lets the system choose an unused number. The probe closes when the
    // function returns, which frees that number for the broker.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

class TBroker {
public:
    explicit TBroker(bool Tls = false) : FTls(Tls) {}
    // Only this user is let in (a password file made with mosquitto_passwd).
    void RequireUser(const QString& User, const QString& Password)
    {
        FUser = User;
        FPassword = Password;
    }
    ~TBroker() { Stop(); }

    // Starts Mosquitto and waits until it takes connections; false (with Log()) when it cannot.
    bool Start()
    {
        if (!FDir.isValid())
            return false;
        // A temporary folder is created for its owner alone; the read and enter bits let a broker
        // that runs as another user reach the files inside.
        QFile::setPermissions(FDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                               QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        // Chosen once and then kept, so a restarted broker comes back where its clients expect it.
        if (FPort == 0)
            FPort = FreePort();
        // An existing authority is reused, so clients that trust it can still verify the broker
        // after a restart.
        if (FTls && !QFile::exists(Path("ca.crt")) && !MakeCertificate())
            return false;
        QFile conf(Path("mosquitto.conf"));
        if (!conf.open(QIODevice::WriteOnly))
            return false;
        QByteArray text = "listener " + QByteArray::number(FPort) + " 127.0.0.1\npersistence false\nset_tcp_nodelay true\n";
        if (FUser.isEmpty()) {
            text += "allow_anonymous true\n";
        } else {
            QFile(Path("passwords")).remove();
            QProcess passwd;
            passwd.start(QStringLiteral("mosquitto_passwd"), {QStringLiteral("-c"), QStringLiteral("-b"), Path("passwords"), FUser, FPassword});
            if (!passwd.waitForFinished(10000) || passwd.exitCode() != 0)
                return false;
            QFile::setPermissions(Path("passwords"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
            text += "allow_anonymous false\npassword_file " + Path("passwords").toUtf8() + "\n";
        }
        if (FTls)
            text += "cafile " + Path("ca.crt").toUtf8() + "\ncertfile " + Path("server.crt").toUtf8() + "\nkeyfile " +
                    Path("server.key").toUtf8() + "\n";
        conf.write(text);
        // Closing flushes the buffered text; the broker must find the whole configuration when it
        // starts.
        conf.close();
        FProcess = std::make_unique<QProcess>();
        FProcess->setProcessChannelMode(QProcess::MergedChannels);
        FProcess->start(QStringLiteral("mosquitto"), {QStringLiteral("-c"), Path("mosquitto.conf")});
        if (!FProcess->waitForStarted(5000))
            return false;
        // The poll also ends when the process has exited, for example over a rejected
        // configuration; the state check after it then returns false.
        WaitFor([this] {
            if (FProcess->state() == QProcess::NotRunning)
                return true;
            QTcpSocket s;
            s.connectToHost(QHostAddress::LocalHost, FPort);
            return s.waitForConnected(100);
        });
        return FProcess->state() == QProcess::Running;
    }
    void Stop()
    {
        if (!FProcess)
            return;
        // Output is read before and after the end, because the reset below discards whatever the
        // process object still holds.
        FLog += FProcess->readAll();
        FProcess->terminate(); // SIGTERM to its own process id
        if (!FProcess->waitForFinished(3000)) {
            FProcess->kill();
            FProcess->waitForFinished(2000);
        }
        FLog += FProcess->readAll();
        FProcess.reset();
    }
    bool Restart()
    {
        Stop();
        return Start();
    }
    // The user and password given to RequireUser are not filled in here; a test that needs them
    // sets them itself.
    TLudrimRelaySettings Settings() const
    {
        TLudrimRelaySettings s;
        s.Host = QStringLiteral("127.0.0.1");
        s.Port = FPort;
        s.Tls = FTls;
        if (FTls)
            s.CaFile = Path("ca.crt");
        return s;
    }
    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(FPort); }
    // The choice made in Settings, as command-line options: two items for a plain broker, five
    // with TLS.
    QStringList MatchOptions() const
    {
        QStringList o = {QStringLiteral("--broker"), Address()};
        if (FTls)
            o << QStringLiteral("--tls") << QStringLiteral("--cafile") << Path("ca.crt");
        return o;
    }
    quint16 Port() const { return FPort; }
    // Holds what Stop has gathered, over all runs; the output of a running broker appears here
    // once it is stopped.
    QString Log() const { return QString::fromUtf8(FLog); }
    QString Path(const char* Name) const { return QDir(FDir.path()).filePath(QString::fromLatin1(Name)); }

private:
    bool Run(const QStringList& Args)
    {
        QProcess p;
        // The relative file names in the arguments therefore land in the temporary folder.
        p.setWorkingDirectory(FDir.path());
        p.start(QStringLiteral("openssl"), Args);
        return p.waitForFinished(20000) && p.exitCode() == 0;
    }
    // A test authority and a certificate for 127.0.0.1 signed by it.
    bool MakeCertificate()
    {
        QFile ext(Path("ext"));
        if (!ext.open(QIODevice::WriteOnly))
            return false;
        ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n");
        ext.close();
        // With -nodes the keys are stored without a passphrase, so neither openssl nor the broker
        // stops to ask for one.
        const QStringList ec = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};
        // The order matters: signing in the third step needs the authority from the first and the
        // request from the second, and a failed step skips the rest.
        const bool made = Run(QStringList{"req", "-x509"} + ec + QStringList{"-keyout", "ca.key", "-out", "ca.crt", "-days", "2", "-subj", "/CN=ludrim test authority"}) &&
                          Run(QStringList{"req"} + ec + QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"}) &&
                          Run({"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-CAcreateserial",
                               "-out", "server.crt", "-days", "2", "-extfile", "ext"});
        // The broker may drop to its own user when started as root: it must still read its key.
        QFile::setPermissions(Path("server.key"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        return made;
    }

    bool FTls;
    QString FUser, FPassword;
    QTemporaryDir FDir;
    quint16 FPort = 0;
    std::unique_ptr<QProcess> FProcess;
    QByteArray FLog;
};

} // namespace relaytest
