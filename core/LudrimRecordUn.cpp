// The replay of a record: each move checked against the position before it is made.
#include "core/LudrimRecordUn.h"

namespace {
void CheckMove(const TLudrimPosition& p, const TLudrimRecordedMove& m, int number)
{
    if (m.Mover != p.Mover() || !p.IsLegal(m.Index) || p.Cell(p.LineCol(m.Index), p.LineRow(m.Index)) != m.Value)
        throw ELudrimRecordError(Format("Move %d of the record does not fit the game", number));
}
} // namespace

std::vector<TLudrimPosition> LudrimReplay(const TLudrimPosition& Start, const TLudrimMoveRecord& Record)
{
    std::vector<TLudrimPosition> positions{Start};
    positions.reserve(Record.size() + 1);
    for (const TLudrimRecordedMove& m : Record) {
        TLudrimPosition next = positions.back();
        CheckMove(next, m, static_cast<int>(positions.size()));
        next.Make(m.Index);
        positions.push_back(next);
    }
    return positions;
}
