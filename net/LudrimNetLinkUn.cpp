// The link reads at most one frame ahead: a complete frame is never longer than the cap, so a
// buffer that is still short of one needs no more than the cap to complete it.
#include "net/LudrimNetLinkUn.h"

#include <QCoreApplication>

namespace {
constexpr qsizetype kFrameCap = kLudrimNetHeader + kLudrimNetMaxMessage;
} // namespace

TLudrimNetLink::TLudrimNetLink(QTcpSocket* Socket, const TLudrimNetTimes& Times, QObject* Parent)
    : TLudrimNetLink(LudrimNetTcpPipe(Socket), Times, Parent)
{
}

TLudrimNetLink::TLudrimNetLink(TLudrimNetPipe* Pipe, const TLudrimNetTimes& Times, QObject* Parent)
    : QObject(Parent), FPipe(Pipe)
{
    FPipe->setParent(this);
    connect(FPipe, &TLudrimNetPipe::Connected, this, &TLudrimNetLink::Connected);
    connect(FPipe, &TLudrimNetPipe::ReadyRead, this, &TLudrimNetLink::ReadSome);
    connect(FPipe, &TLudrimNetPipe::Broken, this, [this](const QString& why) { Finish(why, false); });
    FHeartbeat.setInterval(Times.HeartbeatMs);
    connect(&FHeartbeat, &QTimer::timeout, this, [this] { Send(TLudrimNetMessage{}); });
    FSilence.setInterval(Times.SilenceMs);
    FSilence.setSingleShot(true);
    connect(&FSilence, &QTimer::timeout, this, [this] {
        FPipe->Abort();
        Finish(QCoreApplication::translate("TLudrimNet", "Nothing was heard from the other side for %1 s").arg(FSilence.interval() / 1000.0), false);
    });
    FHeartbeat.start();
    FSilence.start();
}

TLudrimNetLink::~TLudrimNetLink()
{
    FClosed = true;
    if (FPipe)
        FPipe->disconnect(this);
}

void TLudrimNetLink::Send(const TLudrimNetMessage& Message)
{
    if (!FClosed && FPipe->IsOpen())
        FPipe->Write(LudrimNetEncode(Message));
}

void TLudrimNetLink::Refuse(const QString& Text)
{
    TLudrimNetMessage error;
    error.Type = TLudrimNetType::Error;
    error.Text = Text.left(kLudrimNetMaxText);
    Send(error);
    Close();
}

void TLudrimNetLink::Close()
{
    if (FClosed)
        return;
    FClosed = true;
    FHeartbeat.stop();
    FSilence.stop();
    FPipe->disconnect(this);
    FPipe->Close();
}

void TLudrimNetLink::Abort()
{
    if (FPipe)
        FPipe->Abort();
    Finish(QCoreApplication::translate("TLudrimNet", "The connection was cut"), false);
}

void TLudrimNetLink::ReadSome()
{
    while (!FClosed && FPipe->BytesAvailable() > 0) {
        FBuffer += FPipe->Read(kFrameCap - FBuffer.size());
        FSilence.start();
        for (;;) {
            const TLudrimNetRead r = LudrimNetRead(FBuffer);
            if (r.Status == TLudrimNetReadStatus::NeedMore)
                break;
            if (r.Status == TLudrimNetReadStatus::Bad) {
                Refuse(r.Error);
                emit Broken(r.Error, true);
                return;
            }
            FBuffer.remove(0, r.Used);
            if (r.Message.Type != TLudrimNetType::Heartbeat)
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
