#pragma once
// Two network games on a loopback address, a raw socket for playing a hostile peer, and a bounded
// wait on the real event loop.
#include "core/LudrimClassicUn.h"
#include "core/LudrimGenerateUn.h"
#include "net/LudrimNetGameUn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace nettest {

// Runs the event loop until Condition holds or Ms have passed; whether it holds.
inline bool WaitFor(const std::function<bool()>& Condition, int Ms = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!Condition()) {
        if (clock.elapsed() > Ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

inline TLudrimNetTimes FastTimes()
{
    TLudrimNetTimes t;
    t.HeartbeatMs = 100;
    t.SilenceMs = 3000;
    t.HandshakeMs = 3000;
    return t;
}

const QString kCode = QStringLiteral("123456");

// What one game reported.
struct TEvents {
    QStringList Reports;
    QStringList Lost;
    int Started = 0;
    int Resumed = 0;
    void Watch(TLudrimNetGame& Game)
    {
        QObject::connect(&Game, &TLudrimNetGame::Reported, [this](const QString& t) { Reports << t; });
        QObject::connect(&Game, &TLudrimNetGame::Lost, [this](const QString& name, const QString&) { Lost << name; });
        QObject::connect(&Game, &TLudrimNetGame::GameStarted, [this](bool resumed) { ++(resumed ? Resumed : Started); });
    }
};

// A host listening on Address with a 7 x 7 board and a joiner, not yet joined.
struct TPair {
    TLudrimNetGame Host{QStringLiteral("Hostess")};
    TLudrimNetGame Joiner{QStringLiteral("Guest")};
    TEvents HostEvents, JoinerEvents;
    QString Address;

    // False when the address cannot be listened on (no IPv6 here).
    bool Listen(const QString& address, int hostSide = 0, std::uint32_t seed = 7)
    {
        Address = address;
        Host.SetTimes(FastTimes());
        Joiner.SetTimes(FastTimes());
        HostEvents.Watch(Host);
        JoinerEvents.Watch(Joiner);
        Host.SetGame(LudrimGenerateBoard(7, seed), hostSide);
        return Host.Host(0, kCode, QHostAddress(address));
    }
    bool Join()
    {
        Joiner.Join(Address, Host.Port(), kCode);
        return WaitFor([this] { return Host.IsConnected() && Joiner.IsConnected(); });
    }
    // Plays the classic choice for whoever is to move, at most Moves moves in all.
    void Play(int Moves)
    {
        for (int k = 0; k < Moves; ++k) {
            if (!WaitFor([this] { return Host.IsLocalTurn() || Joiner.IsLocalTurn() || (Host.IsOver() && Joiner.IsOver()); }))
                return;
            TLudrimNetGame& mover = Host.IsLocalTurn() ? Host : Joiner;
            if (!mover.IsLocalTurn())
                return;
            ASSERT_TRUE(mover.PlayMove(LudrimClassicChoice(mover.Position())));
        }
    }
    bool SameGame() const
    {
        return Host.Start() == Joiner.Start() && Host.Record() == Joiner.Record() &&
               Host.Position() == Joiner.Position() && Host.Result() == Joiner.Result();
    }
};

// A peer that speaks whatever the test makes it say.
struct TRawPeer {
    QTcpSocket Socket;
    QByteArray Received;
    bool WasConnected = false;

    bool Connect(const QString& address, quint16 port)
    {
        QObject::connect(&Socket, &QTcpSocket::readyRead, [this] { Received += Socket.readAll(); });
        QObject::connect(&Socket, &QTcpSocket::connected, [this] { WasConnected = true; });
        Socket.connectToHost(address, port);
        return WaitFor([this] { return WasConnected; });
    }
    void Send(const QByteArray& bytes) { Socket.write(bytes); }
    void Send(const TLudrimNetMessage& m) { Send(LudrimNetEncode(m)); }
    // The messages received so far, in order.
    std::vector<TLudrimNetMessage> Messages() const
    {
        std::vector<TLudrimNetMessage> out;
        QByteArray rest = Received;
        for (TLudrimNetRead r = LudrimNetRead(rest); r.Status == TLudrimNetReadStatus::Message; r = LudrimNetRead(rest)) {
            out.push_back(r.Message);
            rest.remove(0, r.Used);
        }
        return out;
    }
    bool HasReceived(TLudrimNetType type) const
    {
        for (const TLudrimNetMessage& m : Messages())
            if (m.Type == type)
                return true;
        return false;
    }
    bool WaitClosed() { return WaitFor([this] { return Socket.state() == QAbstractSocket::UnconnectedState; }); }
};

inline TLudrimNetMessage MessageOf(TLudrimNetType type)
{
    TLudrimNetMessage m;
    m.Type = type;
    return m;
}

} // namespace nettest
