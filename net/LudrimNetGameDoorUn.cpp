// The network game over a transport other than its own TCP: the host takes its connections from a
// door, the joiner plays over a pipe it is given. Past that, everything is the game's own:
// the hello, the handshake, the checks of every message, the resume after a cut.
#include "net/LudrimNetGameUn.h"

#include "net/LudrimNetPipeUn.h"

#include <QCoreApplication>
#include <QTcpSocket>

#include <algorithm>

TLudrimNetLink* TLudrimNetGame::MakeLink(QTcpSocket* Socket) { return MakeLink(LudrimNetTcpPipe(Socket)); }

bool TLudrimNetGame::HostThrough(TLudrimNetDoor* Door, const QString& Code)
{
    StopListening();
    FRole = TRole::Host;
    FCode = Code;
    FWrongCodes = 0;
    FCodeOpensMs = 0;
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
    while (FDoor) {
        TLudrimNetPipe* pipe = FDoor->NextPending();
        if (!pipe)
            break;
        Admit(MakeLink(pipe));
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

void TLudrimNetGame::JoinThrough(TLudrimNetPipe* Pipe, const QString& Code) { JoinOver(MakeLink(Pipe), Code); }
