// libmosquitto without its own thread: the event loop watches the client's socket and calls the
// library's read, write and housekeeping steps, which call back here on that same thread. What the
// callbacks hear is passed on from the event loop, after the library's step has returned: a
// receiver that runs the loop itself (a window showing a message) must not step into the library
// again while it holds its own locks.
#include "net/LudrimMqttUn.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QThread>

#include <mosquitto.h>
#include <sys/socket.h>

#include <memory>
#include <mutex>

namespace {

constexpr int kKeepAliveSeconds = 10;
constexpr int kRetryMaxMs = 4000;

void InitialiseLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}


} // namespace

TLudrimMqtt::TLudrimMqtt(const TLudrimRelaySettings& Settings, QObject* Parent) : QObject(Parent), FSettings(Settings)
{
    InitialiseLibrary();
    const QByteArray id = "ludrim-" + QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    FMosq = mosquitto_new(id.constData(), true, this);
    // A move is a small message that waits for an answer: not held back to fill a packet.
    mosquitto_int_option(FMosq, MOSQ_OPT_TCP_NODELAY, 1);
    mosquitto_connect_callback_set(FMosq, &TLudrimMqtt::OnConnect);
    mosquitto_message_callback_set(FMosq, &TLudrimMqtt::OnMessage);
    FMisc.setInterval(1000);
    connect(&FMisc, &QTimer::timeout, this, [this] {
        if (!FDown && !FConnecting && mosquitto_loop_misc(FMosq) != MOSQ_ERR_SUCCESS)
            Lost(QCoreApplication::translate("TLudrimNet", "The connection to the relay was lost"));
        Watch();
    });
    FRetry.setSingleShot(true);
    connect(&FRetry, &QTimer::timeout, this, &TLudrimMqtt::Reconnect);
}

TLudrimMqtt::~TLudrimMqtt()
{
    DropNotifiers();
    if (FConnecting) {
        // The step still runs (a slow name lookup): the client goes once it is back.
        mosquitto* mosq = FMosq;
        FMosq = nullptr;
        FConnecting->disconnect(this);
        connect(FConnecting, &QThread::finished, FConnecting, [mosq] { mosquitto_destroy(mosq); });
    }
    if (FMosq) {
        if (FConnected)
            mosquitto_disconnect(FMosq);
        mosquitto_destroy(FMosq);
    }
}

bool TLudrimMqtt::Start()
{
    if (!FSettings.User.isEmpty())
        mosquitto_username_pw_set(FMosq, FSettings.User.toUtf8().constData(),
                                  FSettings.Password.isEmpty() ? nullptr : FSettings.Password.toUtf8().constData());
    if (FSettings.Tls) {
        int rc = MOSQ_ERR_SUCCESS;
        if (FSettings.CaFile.isEmpty())
            rc = mosquitto_int_option(FMosq, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
        else
            rc = mosquitto_tls_set(FMosq, FSettings.CaFile.toLocal8Bit().constData(), nullptr, nullptr, nullptr, nullptr);
        if (rc != MOSQ_ERR_SUCCESS) {
            FErrorText = QCoreApplication::translate("TLudrimNet", "The relay's TLS settings cannot be used: %1").arg(QString::fromUtf8(mosquitto_strerror(rc)));
            return false;
        }
    }
    if (FSettings.Host.isEmpty() || FSettings.Port < 1 || FSettings.Port > 65535) {
        FErrorText = QString::fromUtf8(mosquitto_strerror(MOSQ_ERR_INVAL));
        return false;
    }
    FMisc.start();
    BeginConnecting(true);
    return true;
}

void TLudrimMqtt::BeginConnecting(bool First)
{
    FDown = false;
    mosquitto* mosq = FMosq;
    const QByteArray host = FSettings.Host.toUtf8();
    const int port = FSettings.Port;
    auto code = std::make_shared<int>(MOSQ_ERR_SUCCESS);
    FConnecting = QThread::create([mosq, host, port, First, code] {
        *code = First ? mosquitto_connect_async(mosq, host.constData(), port, kKeepAliveSeconds) : mosquitto_reconnect_async(mosq);
    });
    connect(FConnecting, &QThread::finished, FConnecting, &QObject::deleteLater);
    connect(FConnecting, &QThread::finished, this, [this, code] { BeganConnecting(*code); });
    FConnecting->start();
}

void TLudrimMqtt::BeganConnecting(int Code)
{
    FConnecting = nullptr;
    if (Code != MOSQ_ERR_SUCCESS)
        Lost(Code == MOSQ_ERR_EAI ? QCoreApplication::translate("TLudrimNet", "The broker's name was not found")
                                  : QString::fromUtf8(mosquitto_strerror(Code)));
    Watch();
}

void TLudrimMqtt::Subscribe(const QByteArray& Topic)
{
    FTopics.insert(Topic);
    if (FConnected)
        mosquitto_subscribe(FMosq, nullptr, Topic.constData(), 1);
    Watch();
}

void TLudrimMqtt::Unsubscribe(const QByteArray& Topic)
{
    FTopics.remove(Topic);
    if (FConnected)
        mosquitto_unsubscribe(FMosq, nullptr, Topic.constData());
    Watch();
}

void TLudrimMqtt::Publish(const QByteArray& Topic, const QByteArray& Payload, bool Retain)
{
    if (!FConnected)
        return;
    mosquitto_publish(FMosq, nullptr, Topic.constData(), int(Payload.size()), Payload.constData(), 1, Retain);
    Watch();
}

void TLudrimMqtt::Cut()
{
    if (FFd >= 0)
        ::shutdown(FFd, SHUT_RDWR);
}

void TLudrimMqtt::OnConnect(mosquitto*, void* Self, int Code)
{
    auto* self = static_cast<TLudrimMqtt*>(Self);
    if (Code != 0) {
        self->Lost(QCoreApplication::translate("TLudrimNet", "The relay refused the connection: %1").arg(QString::fromUtf8(mosquitto_connack_string(Code))));
        return;
    }
    self->FConnected = true;
    self->FRetryMs = 250;
    for (const QByteArray& topic : std::as_const(self->FTopics))
        mosquitto_subscribe(self->FMosq, nullptr, topic.constData(), 1);
    QMetaObject::invokeMethod(self, [self] { emit self->Connected(); }, Qt::QueuedConnection);
}

void TLudrimMqtt::OnMessage(mosquitto*, void* Self, const mosquitto_message* Message)
{
    auto* self = static_cast<TLudrimMqtt*>(Self);
    const QByteArray topic(Message->topic);
    const QByteArray payload(static_cast<const char*>(Message->payload), Message->payloadlen);
    QMetaObject::invokeMethod(self, [self, topic, payload] { emit self->Message(topic, payload); }, Qt::QueuedConnection);
}

// Follows the client's socket: it changes with each connection, and is written to only while
// the library has something queued (or the connection is still being made).
void TLudrimMqtt::Watch()
{
    const int fd = FDown || FConnecting ? -1 : mosquitto_socket(FMosq);
    if (fd != FFd) {
        DropNotifiers();
        FFd = fd;
        if (fd >= 0) {
            FRead = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
            connect(FRead.get(), &QSocketNotifier::activated, this, &TLudrimMqtt::Readable);
            FWrite = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
            connect(FWrite.get(), &QSocketNotifier::activated, this, &TLudrimMqtt::Writable);
        }
    }
    if (FWrite && !FConnecting)
        FWrite->setEnabled(!FConnected || mosquitto_want_write(FMosq));
}

// A notifier may be the one whose signal is running: it goes once the loop is back.
void TLudrimMqtt::DropNotifiers()
{
    for (std::unique_ptr<QSocketNotifier>* n : {&FRead, &FWrite})
        if (*n) {
            (*n)->setEnabled(false);
            (*n)->disconnect(this);
            n->release()->deleteLater();
        }
}

void TLudrimMqtt::Readable()
{
    const int rc = mosquitto_loop_read(FMosq, 1);
    if (rc != MOSQ_ERR_SUCCESS)
        Lost(rc == MOSQ_ERR_CONN_LOST ? QCoreApplication::translate("TLudrimNet", "The connection to the relay was lost") : QString::fromUtf8(mosquitto_strerror(rc)));
    Watch();
}

void TLudrimMqtt::Writable()
{
    const int rc = mosquitto_loop_write(FMosq, 1);
    if (rc != MOSQ_ERR_SUCCESS)
        Lost(rc == MOSQ_ERR_CONN_LOST ? QCoreApplication::translate("TLudrimNet", "The connection to the relay was lost") : QString::fromUtf8(mosquitto_strerror(rc)));
    Watch();
}

void TLudrimMqtt::Lost(const QString& Why)
{
    if (FDown)
        return;
    const bool wasConnected = FConnected;
    FConnected = false;
    FDown = true;
    DropNotifiers();
    FFd = -1;
    FErrorText = Why;
    FRetry.start(FRetryMs);
    FRetryMs = std::min(FRetryMs * 2, kRetryMaxMs);
    if (wasConnected)
        emit Disconnected(Why);
}

void TLudrimMqtt::Reconnect() { BeginConnecting(false); }
