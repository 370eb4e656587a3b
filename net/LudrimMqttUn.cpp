// libmosquitto without its own thread: the event loop watches the client's socket and calls the
// library's read, write and housekeeping steps, which call back here on that same thread.
#include "net/LudrimMqttUn.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSocketNotifier>

#include <mosquitto.h>
#include <sys/socket.h>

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
        if (!FDown && mosquitto_loop_misc(FMosq) != MOSQ_ERR_SUCCESS)
            Lost(QCoreApplication::translate("TLudrimNet", "The connection to the relay was lost"));
        Watch();
    });
    FRetry.setSingleShot(true);
    connect(&FRetry, &QTimer::timeout, this, &TLudrimMqtt::Reconnect);
}

TLudrimMqtt::~TLudrimMqtt()
{
    DropNotifiers();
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
    FDown = false;
    const int rc = mosquitto_connect_async(FMosq, FSettings.Host.toUtf8().constData(), FSettings.Port, kKeepAliveSeconds);
    FMisc.start();
    if (rc != MOSQ_ERR_SUCCESS && rc != MOSQ_ERR_ERRNO && rc != MOSQ_ERR_EAI) {
        FErrorText = QString::fromUtf8(mosquitto_strerror(rc));
        FDown = true;
        return false;
    }
    if (rc != MOSQ_ERR_SUCCESS)
        Lost(QString::fromUtf8(mosquitto_strerror(rc)));
    Watch();
    return true;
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
    emit self->Connected();
}

void TLudrimMqtt::OnMessage(mosquitto*, void* Self, const mosquitto_message* Message)
{
    auto* self = static_cast<TLudrimMqtt*>(Self);
    emit self->Message(QByteArray(Message->topic),
                       QByteArray(static_cast<const char*>(Message->payload), Message->payloadlen));
}

// Follows the client's socket: it changes with each connection, and is written to only while
// the library has something queued (or the connection is still being made).
void TLudrimMqtt::Watch()
{
    const int fd = FDown ? -1 : mosquitto_socket(FMosq);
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
    if (FWrite)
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

void TLudrimMqtt::Reconnect()
{
    FDown = false;
    const int rc = mosquitto_reconnect_async(FMosq);
    if (rc != MOSQ_ERR_SUCCESS)
        Lost(QString::fromUtf8(mosquitto_strerror(rc)));
    Watch();
}
