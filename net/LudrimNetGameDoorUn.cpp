// The network game over a transport other than its own TCP: the host takes its connections from a
// door, the joiner plays over a pipe it is given. Past that, everything is the game's own:
// the hello, the handshake, the checks of every message, the resume after a cut.
#include "net/LudrimNetGameUn.h"

#include "net/LudrimNetPipeUn.h"

#include <QCoreApplication>
#include <QTcpSocket>

#include <algorithm>

namespace {
constexpr std::size_t kMaxDoorPending = 8; // pipes let in but not yet past the hello
} // namespace

TLudrimNetLink* TLudrimNetGame::MakeLink(QTcpSocket* Socket) { return MakeLink(LudrimNetTcpPipe(Socket)); }

bool TLudrimNetGame::HostThrough(TLudrimNetDoor* Door, const QString& Code)
{
    StopListening();
    FRole = TRole::Host;
    FCode = Code;
    if (!FHasGame || !Door || !Door->IsOpen()) {
        FErrorText = !FHasGame ? QCoreApplication::translate("TLudrimNet", "There is no game to offer")
                               : QCoreApplication::translate("TLudrimNet", "The connection to the relay is closed");
        return false;
    }
    FDoor = Door;
    connect(Door, &TLudrimNetDoor::Arrived, this, &TLudrimNetGame::DoorArrived);
    DoorArrived();
    return true;
}

void TLudrimNetGame::DoorArrived()
{
    FPending.erase(std::remove(FPending.begin(), FPending.end(), nullptr), FPending.end());
    while (FDoor) {
        TLudrimNetPipe* pipe = FDoor->NextPending();
        if (!pipe)
            break;
        TLudrimNetLink* link = MakeLink(pipe);
        FPending.emplace_back(link);
        if (FPeer)
            Refuse(link, QCoreApplication::translate("TLudrimNet", "A game is already running with another player"));
        else if (std::count_if(FPending.begin(), FPending.end(), [](const auto& p) { return !p.isNull(); }) >
                 int(kMaxDoorPending))
            Refuse(link, QCoreApplication::translate("TLudrimNet", "Too many connections are waiting"));
    }
}

void TLudrimNetGame::CloseDoor()
{
    if (!FDoor)
        return;
    FDoor->disconnect(this);
    FDoor = nullptr;
    for (const QPointer<TLudrimNetLink>& link : FPending)
        if (link) {
            link->Close();
            link->deleteLater();
        }
    FPending.clear();
}

void TLudrimNetGame::JoinThrough(TLudrimNetPipe* Pipe, const QString& Code)
{
    if (FPeer) {
        FPeer->Close();
        FPeer->deleteLater();
    }
    FRole = TRole::Joiner;
    FCode = Code;
    FState = TState::Hello;
    TLudrimNetLink* link = MakeLink(Pipe);
    FPeer = link;
    auto hello = [this, link] {
        TLudrimNetMessage m;
        m.Type = TLudrimNetType::Hello;
        m.Code = FCode;
        m.Name = FLocalName;
        link->Send(m);
        FState = TState::AwaitStart;
    };
    if (Pipe->IsOpen())
        hello();
    else
        connect(link, &TLudrimNetLink::Connected, this, hello);
}
