#pragma once
// What a network game's connection runs on: a pipe carries bytes to one peer (a TCP socket, or a
// relay's secure channel), a door lets pipes in for a host (a listening socket, or a relay's
// rendezvous). The link and the game see only these, so the same game runs over either.
#include <QByteArray>
#include <QObject>
#include <QString>

class QTcpSocket;

class TLudrimNetPipe : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Carries bytes now.
    virtual bool IsOpen() const = 0;
    virtual void Write(const QByteArray& Bytes) = 0;
    virtual qsizetype BytesAvailable() const = 0;
    virtual QByteArray Read(qsizetype Max) = 0;
    // At most Bytes are taken in from the peer ahead of Read (a socket's buffer; others need none).
    virtual void LimitReadAhead(qsizetype Bytes) { Q_UNUSED(Bytes); }
    // Ends after what is written has gone; no signal comes after it.
    virtual void Close() = 0;
    // Ends at once, as a cut cable would (Broken may come before it returns).
    virtual void Abort() = 0;

signals:
    void Connected();
    void ReadyRead();
    // The peer closed or the line failed; Why is a text for the user.
    void Broken(const QString& Why);
};

class TLudrimNetDoor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool IsOpen() const = 0;
    // The next pipe let in (the caller owns it), or nullptr.
    virtual TLudrimNetPipe* NextPending() = 0;
    virtual void Close() = 0;

signals:
    // A pipe is waiting.
    void Arrived();
};

// A pipe over Socket (connected or connecting), which it takes over.
TLudrimNetPipe* LudrimNetTcpPipe(QTcpSocket* Socket);
