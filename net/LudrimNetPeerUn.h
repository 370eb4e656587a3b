#pragma once
// The other program of a network game as a player of TLudrimGame: its moves come over the
// connection, where TLudrimNetGame checks each against the game's session and then plays it with
// TLudrimGame::Make; no click, key or computer here makes them.
#include "core/LudrimGameUn.h"

class TLudrimNetPeer : public TLudrimPlayer {
public:
    // A person at the other end, as the session and its record count it (whoever chooses there).
    TPlayerType Kind() const override { return ptHuman; }
    bool FromAfar() const override { return true; }
};
