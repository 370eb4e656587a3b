// The rejoin rule, apart from sockets and sessions so that a table of forged records can test it.
#include "net/LudrimNetRejoinUn.h"

#include <algorithm>

namespace {

bool BeginsWith(const TLudrimMoveRecord& Longer, const TLudrimMoveRecord& Shorter)
{
    return Shorter.size() <= Longer.size() && std::equal(Shorter.begin(), Shorter.end(), Longer.begin());
}

// The moves of Longer beyond Shorter were all made by Player.
bool AheadBy(const TLudrimMoveRecord& Longer, const TLudrimMoveRecord& Shorter, int Player)
{
    return std::all_of(Longer.begin() + static_cast<std::ptrdiff_t>(Shorter.size()), Longer.end(),
                       [Player](const TLudrimRecordedMove& m) { return m.Mover == Player; });
}

TLudrimRejoinVerdict Refused(TLudrimNetReason Why)
{
    TLudrimRejoinVerdict v;
    v.Refusal = Why;
    return v;
}

} // namespace

TLudrimRejoinVerdict LudrimNetRejoin(const TLudrimPosition& Start, int LocalSide,
                                     const TLudrimMoveRecord& Ours, int OursGivenUp,
                                     const TLudrimMoveRecord& Theirs, int TheirsGivenUp)
{
    const int other = 1 - LocalSide;
    TLudrimPosition last = Start;
    try {
        last = LudrimReplay(Start, Theirs).back();
    } catch (const ELudrimRecordError&) {
        return Refused(TLudrimNetReason::RecordBreaksRules);
    }
    // Nobody gives up in another's name.
    if (TheirsGivenUp == LocalSide && OursGivenUp != LocalSide)
        return Refused(TLudrimNetReason::GivenUpForOther);
    if (OursGivenUp >= 0 && TheirsGivenUp >= 0 && OursGivenUp != TheirsGivenUp)
        return Refused(TLudrimNetReason::RecordsDiffer);
    TLudrimRejoinVerdict v;
    if (BeginsWith(Theirs, Ours) && Theirs.size() > Ours.size()) {
        if (!AheadBy(Theirs, Ours, other))
            return Refused(TLudrimNetReason::MovesForOther);
        v.Record = Theirs;
    } else if (BeginsWith(Ours, Theirs)) {
        // The other would find this side ahead by moves of its own player that it lacks.
        if (!AheadBy(Ours, Theirs, LocalSide))
            return Refused(TLudrimNetReason::RecordsDiffer);
        v.Record = Ours;
        last = LudrimReplay(Start, Ours).back();
    } else {
        return Refused(TLudrimNetReason::RecordsDiffer);
    }
    v.GivenUp = OursGivenUp >= 0 ? OursGivenUp : TheirsGivenUp;
    // A player gives up on its own turn of a game that runs, and nothing follows.
    if (v.GivenUp >= 0 && (last.IsOver() || last.Mover() != v.GivenUp))
        return Refused(TLudrimNetReason::RecordsDiffer);
    return v;
}
