#pragma once
// The most any player can make of a board against Classic. Classic's choice is fixed by the
// position, so the best answer to it is a search over one player's moves alone, run to the end of
// the game. It tells how far any level could go against Classic: no player, however strong, wins a
// board that this bound calls lost or drawn. Its cost grows fast with the side: a 5 x 5 board takes
// milliseconds, a 6 x 6 one seconds, and larger boards soon take too long.
#include "core/LudrimPositionUn.h"
#include "match/LudrimMatchUn.h"
#include "toolkit/SysUtilsUn.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Player's final score less the other's when Player plays as well as possible against Classic
// from Start on (Start's scores included).
int LudrimBestAgainstClassic(const TLudrimPosition& Start, int Player);

using TLudrimBoundOptions = TLudrimBoardRange;

// Reads "--size N --boards B --seed S [--jobs J]"; raises EConvertError with a message for the user.
TLudrimBoundOptions LudrimParseBoundOptions(const std::vector<std::string>& Args);
extern const char* const kLudrimBoundUsage;

// For each board and side, the best score difference against Classic, in board order (Options.Jobs
// boards at once); last, "wins=W draws=D losses=L", counted over both sides of every board.
struct TLudrimBoundTally {
    int Wins = 0;
    int Draws = 0;
    int Losses = 0;
};
TLudrimBoundTally LudrimRunBound(const TLudrimBoundOptions& Options, std::ostream& Out);
