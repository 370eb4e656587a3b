#pragma once
// A client of an MQTT broker (libmosquitto) on the Qt event loop: its socket is watched by the
// loop, nothing waits. The connection is begun on a thread of its own (looking up the broker's
// name can take seconds); nothing touches the client until that step is back. A dropped connection is made again by itself (after 0.25 s, doubling up
// to 4 s) and its subscriptions are renewed; what was published while it was down is lost, so
// the relay above it resumes the game itself.
#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <memory>

class QSocketNotifier;
class QThread;
struct mosquitto;

// Where the relay is and how to reach it: the [Network] settings and ludrim-match's options.
struct TLudrimRelaySettings {
    QString Host; // none until one is given: the public default lives in the [Network] setting alone
    int Port = 8883;
    bool Tls = true;
    QString CaFile; // TLS: the authority that signs the broker's certificate (empty: the system's)
    QString User;
    QString Password;
};

class TLudrimMqtt : public QObject {
    Q_OBJECT
public:
    explicit TLudrimMqtt(const TLudrimRelaySettings& Settings, QObject* Parent = nullptr);
    ~TLudrimMqtt() override;

    // Begins connecting; false, with ErrorText, when it cannot even begin (a TLS file missing).
    bool Start();
    bool IsConnected() const { return FConnected; }
    const QString& ErrorText() const { return FErrorText; }

    // At least once, in order; kept over reconnections.
    void Subscribe(const QByteArray& Topic);
    void Unsubscribe(const QByteArray& Topic);
    // Nothing is sent while the connection is down.
    void Publish(const QByteArray& Topic, const QByteArray& Payload, bool Retain = false);
    // Cuts the connection as a broken line would; it is made again as after any drop.
    void Cut();

signals:
    // Each time the connection is (made again and) ready, the subscriptions renewed.
    void Connected();
    void Disconnected(const QString& Why);
    void Message(const QByteArray& Topic, const QByteArray& Payload);

private:
    static void OnConnect(mosquitto*, void* Self, int Code);
    static void OnMessage(mosquitto*, void* Self, const struct mosquitto_message* Message);

    void Watch();
    void DropNotifiers();
    void Readable();
    void Writable();
    void Lost(const QString& Why);
    void Reconnect();
    // Begins a connection (the first, or again) off the event loop's thread.
    void BeginConnecting(bool First);
    void BeganConnecting(int Code);

    TLudrimRelaySettings FSettings;
    mosquitto* FMosq = nullptr;
    int FFd = -1;
    std::unique_ptr<QSocketNotifier> FRead;
    std::unique_ptr<QSocketNotifier> FWrite;
    QTimer FMisc;
    QTimer FRetry;
    int FRetryMs = 250;
    bool FConnected = false;
    bool FDown = true; // no connection is up or being made
    QThread* FConnecting = nullptr; // the step that begins a connection, while it runs
    QSet<QByteArray> FTopics;
    QString FErrorText;
};
