#pragma once
// One connection of the network game: a pipe (a TCP socket, or a relay's secure channel) that
// carries whole messages, sends a heartbeat and notices silence. Everything runs on the Qt event loop of the thread that made it; nothing
// waits. The link never holds more than one frame's worth of a peer's bytes.
#include "net/LudrimNetMessageUn.h"
#include "net/LudrimNetPipeUn.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <QTcpSocket>

// How long things may take; tests shorten them.
struct TLudrimNetTimes {
    int HeartbeatMs = 5000;  // a heartbeat goes out this often
    int SilenceMs = 20000;   // a peer heard nothing from this long is lost
    int HandshakeMs = 10000; // from connecting to playing
    int CodePauseMs = 120000; // after too many wrong join codes, the least wait for the next code
};

class TLudrimNetLink : public QObject {
    Q_OBJECT
public:
    // Takes over Socket (connected or connecting); the heartbeat and the silence watch start now.
    TLudrimNetLink(QTcpSocket* Socket, const TLudrimNetTimes& Times, QObject* Parent = nullptr);
    // Takes over Pipe (open or opening).
    TLudrimNetLink(TLudrimNetPipe* Pipe, const TLudrimNetTimes& Times, QObject* Parent = nullptr);
    ~TLudrimNetLink() override;

    void Send(const TLudrimNetMessage& Message);
    // Sends an error of Reason, in the form a peer of PeerVersion reads, and closes once it is written.
    void Refuse(TLudrimNetReason Reason, int PeerVersion = kLudrimNetVersion);
    // Until the hello: a frame no longer than a hello's, and a heartbeat counts as any message
    // (the game refuses all but a hello), so a stranger's bytes cost little memory or time.
    void SetHelloOnly(bool HelloOnly);
    // Closes without a word (what is queued is still written).
    void Close();
    bool IsOpen() const { return !FClosed; }
    // Carries bytes now (a joiner's line may still be connecting).
    bool Carries() const;
    // The handshake on this connection is done (the handshake's time limit no longer applies).
    bool Handshaken() const { return FHandshaken; }
    void SetHandshaken() { FHandshaken = true; }
    TLudrimNetPipe* Pipe() const { return FPipe; }
    // Drops the connection at once, as a cut cable would (tests and the soak use it).
    void Abort();

signals:
    void Connected();
    void Received(const TLudrimNetMessage& Message);
    // The connection is over: Why is a text for the user; Bad is true when the peer's bytes were
    // not the protocol (an error has gone back to it).
    void Broken(const QString& Why, bool Bad);

private:
    void ReadSome();
    void Finish(const QString& Why, bool Bad);

    QPointer<TLudrimNetPipe> FPipe;
    QByteArray FBuffer;
    QTimer FHeartbeat;
    QTimer FSilence;
    bool FClosed = false;
    bool FHandshaken = false;
    bool FHelloOnly = false;
};
