// The TCP pipe: a QTcpSocket's bytes, its end and its errors.
#include "net/LudrimNetPipeUn.h"

#include "net/LudrimNetMessageUn.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace {

class TTcpPipe : public TLudrimNetPipe {
public:
    explicit TTcpPipe(QTcpSocket* Socket) : FSocket(Socket)
    {
        FSocket->setParent(this);
        // The link reads at most one frame ahead; the socket need buffer no more.
        FSocket->setReadBufferSize(kLudrimNetHeader + kLudrimNetMaxMessage);
        connect(FSocket, &QTcpSocket::connected, this, &TLudrimNetPipe::Connected);
        connect(FSocket, &QTcpSocket::readyRead, this, &TLudrimNetPipe::ReadyRead);
        connect(FSocket, &QTcpSocket::disconnected, this, [this] { emit Broken(ClosedText()); });
        connect(FSocket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            emit Broken(error != QAbstractSocket::RemoteHostClosedError ? FSocket->errorString() : ClosedText());
        });
    }

    bool IsOpen() const override { return FSocket && FSocket->state() == QAbstractSocket::ConnectedState; }
    void Write(const QByteArray& Bytes) override { FSocket->write(Bytes); }
    qsizetype BytesAvailable() const override { return FSocket ? FSocket->bytesAvailable() : 0; }
    QByteArray Read(qsizetype Max) override { return FSocket->read(Max); }
    void LimitReadAhead(qsizetype Bytes) override
    {
        if (FSocket)
            FSocket->setReadBufferSize(Bytes);
    }

    void Close() override
    {
        FSocket->disconnect(this);
        FSocket->flush();
        FSocket->disconnectFromHost();
        // What is still queued is written before the socket goes: it outlives the pipe's owner if
        // need be, as a child of the owner's own parent.
        QObject* keeper = parent() ? parent()->parent() : nullptr;
        if (FSocket->state() != QAbstractSocket::UnconnectedState && keeper) {
            FSocket->setParent(keeper);
            connect(FSocket, &QTcpSocket::disconnected, FSocket, &QObject::deleteLater);
            QTimer::singleShot(5000, FSocket, &QObject::deleteLater);
        }
    }

    void Abort() override { FSocket->abort(); }

private:
    static QString ClosedText() { return QCoreApplication::translate("TLudrimNet", "The other side closed the connection"); }

    QPointer<QTcpSocket> FSocket;
};

} // namespace

TLudrimNetPipe* LudrimNetTcpPipe(QTcpSocket* Socket) { return new TTcpPipe(Socket); }
