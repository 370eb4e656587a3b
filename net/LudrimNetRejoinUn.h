#pragma once
// Whom to believe when two sides of a game meet again: each side holds its record of the game and
// who gave up, and the other side sends its own. In an honest game each side made every move of
// its own player itself, so the other's record can be ahead only by the other's own moves, and a
// resignation this side does not know of can only be the other's. Host and joiner ask the same
// question of this one function, each from its own side, and so reach the same game or none.
#include "core/LudrimPositionUn.h"
#include "core/LudrimRecordUn.h"
#include "net/LudrimNetMessageUn.h"

struct TLudrimRejoinVerdict {
    // Unknown when both go on; otherwise why the other's record is refused (this game is kept).
    TLudrimNetReason Refusal = TLudrimNetReason::Unknown;
    bool Agreed() const { return Refusal == TLudrimNetReason::Unknown; }
    TLudrimMoveRecord Record; // the game both go on from
    int GivenUp = -1;         // who gave up in it, or -1
};

// Start: the game's start. LocalSide: the player this side plays. Ours/OursGivenUp: this side's
// record and who gave up in it (a side with no game of that start, a joiner joining for the first
// time, has an empty record of it); Theirs/TheirsGivenUp: the other side's. Agreed when the other's
// record is this side's ahead by moves of the other's player alone, or this side's record is the
// other's ahead by this side's player alone, and a resignation comes from the other's player or
// from this side's own game and fits the record's last position.
TLudrimRejoinVerdict LudrimNetRejoin(const TLudrimPosition& Start, int LocalSide,
                                     const TLudrimMoveRecord& Ours, int OursGivenUp,
                                     const TLudrimMoveRecord& Theirs, int TheirsGivenUp);
