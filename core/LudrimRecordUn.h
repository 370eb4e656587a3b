#pragma once
// The record of a game: who moved, the index in the mover's line and the value taken, move by
// move, and its replay from the position it starts from. The game file, the analysis, the match
// tool and the session all keep moves in this one form.
#include "core/LudrimPositionUn.h"
#include "toolkit/SysUtilsUn.h"

#include <vector>

struct TLudrimRecordedMove {
    int Mover = 0;
    int Index = 0; // in the mover's line
    int Value = 0;
    bool operator==(const TLudrimRecordedMove&) const = default;
};
using TLudrimMoveRecord = std::vector<TLudrimRecordedMove>;

// A record that does not fit its starting position.
LUDRIM_EXCEPTION(ELudrimRecordError, Exception);

// Every position of the game, Start first; raises ELudrimRecordError "Move %d of the record does
// not fit the game" when a move is not the mover's, not legal or takes another value than recorded.
std::vector<TLudrimPosition> LudrimReplay(const TLudrimPosition& Start, const TLudrimMoveRecord& Record);
