// The link reads at most one frame ahead: a complete frame is never longer than the cap, so a
// buffer that is still short of one needs no more than the cap to complete it.
#include "net/LudrimNetLinkUn.h"

#include <QCoreApplication>

namespace {
// Header and largest body together: the read cap once the hello is past, so a frame whose length
// passes LudrimNetRead fits in FBuffer whole.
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
    // ReadSome restarts this timer at each read, so it fires only after a full interval without
    // bytes; 20000 ms gives the text "20 s".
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
    // The pipe is a child and is destroyed after this body, by QObject's destructor; cutting its
    // signals now keeps it from calling into a half-destroyed link.
    FClosed = true;
    if (FPipe)
        FPipe->disconnect(this);
}

void TLudrimNetLink::Send(const TLudrimNetMessage& Message)
{
    // A message sent before the pipe opens or after the link closed is dropped, not queued.
    if (!FClosed && FPipe->IsOpen())
        FPipe->Write(LudrimNetEncode(Message));
}

bool TLudrimNetLink::Carries() const { return !FClosed && FPipe->IsOpen(); }

void TLudrimNetLink::Refuse(TLudrimNetReason Reason, int PeerVersion)
{
    // The error must go first: Close sets FClosed, after which Send writes nothing.
    Send(LudrimNetRefusal(Reason, PeerVersion));
    Close();
}

void TLudrimNetLink::SetHelloOnly(bool HelloOnly)
{
    FHelloOnly = HelloOnly;
    FPipe->LimitReadAhead(HelloOnly ? kLudrimNetHeader + kLudrimNetMaxHello : kFrameCap);
}

void TLudrimNetLink::Close()
{
    if (FClosed)
        return;
    FClosed = true;
    FHeartbeat.stop();
    FSilence.stop();
    // Disconnected before closing, so that an end this side asked for is not reported as Broken.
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
        // Taken anew each pass, because a handler of Received may have lifted the hello limit.
        const qsizetype cap = FHelloOnly ? kLudrimNetHeader + kLudrimNetMaxHello : kFrameCap;
        FBuffer += FPipe->Read(cap - FBuffer.size());
        FSilence.start();
        for (;;) {
            const TLudrimNetRead r = LudrimNetRead(FBuffer, cap);
            if (r.Status == TLudrimNetReadStatus::NeedMore)
                break;
            if (r.Status == TLudrimNetReadStatus::Bad) {
                // Refuse closes the link, and Finish stays silent on a closed link, so Broken is
                // emitted here directly.
                Refuse(r.Reason, r.PeerVersion);
                emit Broken(r.Error, true);
                return;
            }
            FBuffer.remove(0, r.Used);
            if (r.Message.Type != TLudrimNetType::Heartbeat || FHelloOnly)
                emit Received(r.Message);
            // The handler may have closed the link; frames still in the buffer must not reach it
            // then.
            if (FClosed)
                return;
        }
    }
}

// The first ending wins: FClosed is set before the signal goes out, so an Abort that also makes
// the pipe report its end gives one Broken.
void TLudrimNetLink::Finish(const QString& Why, bool Bad)
{
    if (FClosed)
        return;
    FClosed = true;
    FHeartbeat.stop();
    FSilence.stop();
    emit Broken(Why, Bad);
}
