// The link reads at most one frame ahead: a complete frame is never longer than the cap, so a
// buffer that is still short of one needs no more than the cap to complete it.
#include "net/LudrimNetLinkUn.h"

#include <QCoreApplication>
#include <QTcpSocket>

namespace {
constexpr qsizetype kFrameCap = kLudrimNetHeader + kLudrimNetMaxMessage;
} // namespace

TLudrimNetLink::TLudrimNetLink(QTcpSocket* Socket, const TLudrimNetTimes& Times, QObject* Parent)
    : QObject(Parent), FSocket(Socket)
{
    FSocket->setParent(this);
    FSocket->setReadBufferSize(kFrameCap);
    connect(FSocket, &QTcpSocket::connected, this, &TLudrimNetLink::Connected);
    connect(FSocket, &QTcpSocket::readyRead, this, &TLudrimNetLink::ReadSome);
    connect(FSocket, &QTcpSocket::disconnected, this,
            [this] { Finish(QCoreApplication::translate("TLudrimNet", "The other side closed the connection"), false); });
    connect(FSocket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        if (error != QAbstractSocket::RemoteHostClosedError)
            Finish(FSocket->errorString(), false);
        else
            Finish(QCoreApplication::translate("TLudrimNet", "The other side closed the connection"), false);
    });
    FHeartbeat.setInterval(Times.HeartbeatMs);
    connect(&FHeartbeat, &QTimer::timeout, this, [this] { Send(TLudrimNetMessage{}); });
    FSilence.setInterval(Times.SilenceMs);
    FSilence.setSingleShot(true);
    connect(&FSilence, &QTimer::timeout, this, [this] {
        FSocket->abort();
        Finish(QCoreApplication::translate("TLudrimNet", "Nothing was heard from the other side for %1 s").arg(FSilence.interval() / 1000.0), false);
    });
    FHeartbeat.start();
    FSilence.start();
}

TLudrimNetLink::~TLudrimNetLink()
{
    FClosed = true;
    if (FSocket)
        FSocket->disconnect(this);
}

void TLudrimNetLink::Send(const TLudrimNetMessage& Message)
{
    if (!FClosed && FSocket->state() == QAbstractSocket::ConnectedState)
        FSocket->write(LudrimNetEncode(Message));
}

void TLudrimNetLink::Refuse(TLudrimNetReason Reason, int PeerVersion)
{
    Send(LudrimNetRefusal(Reason, PeerVersion));
    Close();
}

void TLudrimNetLink::SetHelloOnly(bool HelloOnly)
{
    FHelloOnly = HelloOnly;
    if (FSocket)
        FSocket->setReadBufferSize(HelloOnly ? kLudrimNetHeader + kLudrimNetMaxHello : kFrameCap);
}

void TLudrimNetLink::Close()
{
    if (FClosed)
        return;
    FClosed = true;
    FHeartbeat.stop();
    FSilence.stop();
    FSocket->disconnect(this);
    FSocket->flush();
    FSocket->disconnectFromHost();
    // What is still queued is written before the socket goes: it outlives the link if need be.
    if (FSocket->state() != QAbstractSocket::UnconnectedState && parent()) {
        FSocket->setParent(parent());
        connect(FSocket, &QTcpSocket::disconnected, FSocket, &QObject::deleteLater);
        QTimer::singleShot(5000, FSocket, &QObject::deleteLater);
    }
}

void TLudrimNetLink::Abort()
{
    if (FSocket)
        FSocket->abort();
    Finish(QCoreApplication::translate("TLudrimNet", "The connection was cut"), false);
}

void TLudrimNetLink::ReadSome()
{
    while (!FClosed && FSocket->bytesAvailable() > 0) {
        const qsizetype cap = FHelloOnly ? kLudrimNetHeader + kLudrimNetMaxHello : kFrameCap;
        FBuffer += FSocket->read(cap - FBuffer.size());
        FSilence.start();
        for (;;) {
            const TLudrimNetRead r = LudrimNetRead(FBuffer, cap);
            if (r.Status == TLudrimNetReadStatus::NeedMore)
                break;
            if (r.Status == TLudrimNetReadStatus::Bad) {
                Refuse(r.Reason, r.PeerVersion);
                emit Broken(r.Error, true);
                return;
            }
            FBuffer.remove(0, r.Used);
            if (r.Message.Type != TLudrimNetType::Heartbeat || FHelloOnly)
                emit Received(r.Message);
            if (FClosed)
                return;
        }
    }
}

void TLudrimNetLink::Finish(const QString& Why, bool Bad)
{
    if (FClosed)
        return;
    FClosed = true;
    FHeartbeat.stop();
    FSilence.stop();
    emit Broken(Why, Bad);
}
