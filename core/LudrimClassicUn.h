#pragma once
// The computer's classic choice, one move ahead: each available cell of the mover's line scores
// its own value less the best value it leaves the opponent in the crossing line; a cell that
// leaves the opponent no move is taken only when nothing else is left (first pass: the crossing
// line must keep 2 available cells, second pass: 1). Equal gains go to the higher index.
#include "core/LudrimPositionUn.h"

#include <array>
#include <functional>

constexpr int kLudrimNoValue = -100; // no value: no reply left, or the candidate is not available

// Gain of candidate i at index i; the marker's own index is not written.
using TLudrimGains = std::array<int, kLudrimMaxSide>;

// Told the candidate line i each time the choice counts the available cells of that line, before
// it counts: the board shows these counts as its aqua sweep.
using TLudrimCountProbe = std::function<void(int i)>;

// The chosen index in the mover's line, or -1 when the line has no available cell.
int LudrimClassicChoice(const TLudrimPosition& Position, TLudrimGains& Gains,
                        const TLudrimCountProbe& Probe = nullptr);
int LudrimClassicChoice(const TLudrimPosition& Position);
