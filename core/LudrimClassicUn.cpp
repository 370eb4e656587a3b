// The classic choice: gains first, then up to two passes over the candidates.
#include "core/LudrimClassicUn.h"

namespace {
// Candidate i and reply j: player 0 picks column i of the marker's row and the reply lies in
// column i; player 1 the same with rows and columns exchanged.
struct TLineView {
    const TLudrimPosition& P;
    bool Vertical;
    bool Available(int i, int j) const { return Vertical ? P.IsAvailable(j, i) : P.IsAvailable(i, j); }
    int Value(int i, int j) const { return Vertical ? P.Cell(j, i) : P.Cell(i, j); }
    int Count(int i) const { return Vertical ? P.AvailableInRow(i) : P.AvailableInColumn(i); }
};

void ScoreCandidates(const TLineView& v, int fixed, int skip, TLudrimGains& gains)
{
    const int side = v.P.Side();
    for (int i = 0; i < side; ++i) {
        if (i == skip)
            continue;
        const int own = v.Available(i, fixed) ? v.Value(i, fixed) : kLudrimNoValue;
        int best = kLudrimNoValue;
        for (int j = 0; j < side; ++j)
            if (j != fixed && v.Available(i, j) && v.Value(i, j) >= best)
                best = v.Value(i, j);
        gains[i] = own - best;
    }
}

int PickCandidate(const TLineView& v, int fixed, const TLudrimGains& gains, const TLudrimCountProbe& probe)
{
    int top = kLudrimNoValue;
    int need = 2;
    int choice = -1;
    for (int passes = 0; choice < 0 && passes < 2; ++passes, --need) {
        for (int i = 0; i < v.P.Side(); ++i) {
            if (!v.Available(i, fixed) || gains[i] < top)
                continue;
            if (probe)
                probe(i);
            if (v.Count(i) >= need) {
                top = gains[i];
                choice = i;
            }
        }
    }
    return choice;
}
} // namespace

int LudrimClassicChoice(const TLudrimPosition& Position, TLudrimGains& Gains, const TLudrimCountProbe& Probe)
{
    const bool vertical = Position.Mover() == 1;
    const TLineView view{Position, vertical};
    const int fixed = vertical ? Position.MarkerCol() : Position.MarkerRow();
    const int skip = vertical ? Position.MarkerRow() : Position.MarkerCol();
    ScoreCandidates(view, fixed, skip, Gains);
    return PickCandidate(view, fixed, Gains, Probe);
}

int LudrimClassicChoice(const TLudrimPosition& Position)
{
    TLudrimGains gains{};
    return LudrimClassicChoice(Position, gains);
}
