#pragma once
// Finished games for the history's tests: real games of Classic against Classic on generated
// boards, with their game files.
#include "core/LudrimClassicUn.h"
#include "core/LudrimGenerateUn.h"
#include "core/LudrimSessionUn.h"
#include "data/LudrimHistoryUn.h"
#include "engine/LudrimFileUn.h"
#include "toolkit/DateTimeUn.h"

#include <QDateTime>

// Plays a whole game on the board of seed; the session ends by itself.
inline TLudrimSession PlayedSession(int side, std::uint32_t seed)
{
    TLudrimSession s(side);
    s.SetPlayerType(0, ptComputer);
    s.SetPlayerType(1, ptComputer);
    s.NewGame(LudrimGenerateBoard(side, seed));
    while (s.IsPlaying())
        s.Play(LudrimClassicChoice(s.Position()));
    return s;
}

// A history entry of a game played on the board of seed, between the two sides given.
inline TLudrimHistoryGame HistoryGame(const TLudrimHistorySide& one, const TLudrimHistorySide& two,
                                      std::uint32_t seed, int side = 6)
{
    const TLudrimSession s = PlayedSession(side, seed);
    TLudrimHistoryGame g;
    g.PlayedAt = QDateTime::currentDateTimeUtc();
    g.DurationMs = 1000 + seed;
    g.Side = side;
    g.Sides[0] = one;
    g.Sides[1] = two;
    g.Result = s.Result();
    g.Scores[0] = s.Position().Score(0);
    g.Scores[1] = s.Position().Score(1);
    g.Moves = s.Position().MovesMade();
    g.GameFile = LudrimGameFileBytes(
        LudrimGameFileDataOf(s, LudrimPaintedFileCells(s.Position(), 0x0000ff, 0xff0000), Now()));
    return g;
}

inline TLudrimHistorySide Person(const char* name)
{
    return TLudrimHistorySide{QString::fromUtf8(name), ptHuman, TLudrimLevel::Classic};
}

inline TLudrimHistorySide Computer(TLudrimLevel level)
{
    return TLudrimHistorySide{QStringLiteral("Computer"), ptComputer, level};
}
