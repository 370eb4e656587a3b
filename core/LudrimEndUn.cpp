// The rule that ends a game, alone in its unit: every game (the board's, the match tool's, the
// network game's, the analysis's) ends by it, through the session, and by nothing else.
#include "core/LudrimPositionUn.h"

bool TLudrimPosition::IsOver() const
{
    return LegalMoveCount() == 0;
}
