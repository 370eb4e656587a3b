// The computer's choice: each candidate scores its own value less the best reply it leaves,
// and a cell that leaves the opponent no move is taken only when nothing else is left.
#include "engine/LudrimUn.h"

namespace {
// Candidate i and reply j of a line: player 1 picks a column i of the marker's row and the
// reply lies in column i; player 2 the same with rows and columns exchanged.
inline int ColOf(bool vertical, int i, int j) { return vertical ? j : i; }
inline int RowOf(bool vertical, int i, int j) { return vertical ? i : j; }
}

int TLudrim::ChooseComputerMove()
{
    return FCurrentPlayer == 0 ? ChooseHorizontalMove() : ChooseVerticalMove();
}

int TLudrim::ChooseHorizontalMove()
{
    return ChooseLineMove(false);
}

int TLudrim::ChooseVerticalMove()
{
    return ChooseLineMove(true);
}

int TLudrim::ChooseLineMove(bool vertical)
{
    const int fixed = vertical ? FMarkerCol : FMarkerRow;
    const int skip = vertical ? FMarkerRow : FMarkerCol;
    ScoreCandidates(vertical, fixed, skip);
    return PickCandidate(vertical, fixed);
}

void TLudrim::ScoreCandidates(bool vertical, int fixed, int skip)
{
    for (int i = 0; i < FBoardSide; ++i) {
        if (i == skip)
            continue;
        const int c = ColOf(vertical, i, fixed);
        const int r = RowOf(vertical, i, fixed);
        const int own = IsCellAvailable(c, r) ? CellValue(c, r) : NoValue;
        int best = NoValue;
        for (int j = 0; j < FBoardSide; ++j) {
            const int rc = ColOf(vertical, i, j);
            const int rr = RowOf(vertical, i, j);
            if (j != fixed && IsCellAvailable(rc, rr) && CellValue(rc, rr) >= best)
                best = CellValue(rc, rr);
        }
        FMoveGains->SetItem(i, own - best);
    }
}

int TLudrim::PickCandidate(bool vertical, int fixed)
{
    int top = NoValue;
    int need = 2;
    int choice = -1;
    for (int passes = 0; choice < 0 && passes < 2; ++passes, --need) {
        for (int i = 0; i < FBoardSide; ++i) {
            if (!IsCellAvailable(ColOf(vertical, i, fixed), RowOf(vertical, i, fixed)) ||
                FMoveGains->GetItem(i) < top)
                continue;
            const int open = CountAvailableInLine(ColOf(vertical, i, 0), RowOf(vertical, i, 0),
                                                  vertical ? 1 : 0, vertical ? 0 : 1);
            if (open >= need) {
                top = FMoveGains->GetItem(i);
                choice = i;
            }
        }
    }
    return choice;
}
