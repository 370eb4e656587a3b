#pragma once
// A new board: the fixed mix of values for the side, scattered by the board's own random numbers.
// The same seed gives the same board, so a board can be made again on purpose.
#include "core/LudrimPositionUn.h"

#include <cstdint>

// The board's random numbers: a 32-bit linear congruential sequence.
class TLudrimRandom {
public:
    std::uint32_t Seed() const { return FSeed; }
    void SetSeed(std::uint32_t seed) { FSeed = seed; }
    // Seeds from the UTC time of day in milliseconds, as every new board does on screen.
    void SeedFromClock();
    // A number in 0 .. n-1.
    int Random(int n);

private:
    std::uint32_t FSeed = 0;
};

// How many cells of each kind a board of the given side receives.
struct TLudrimValueMix {
    int Fifteens = 0; // cells "15"
    int Tens = 0;     // cells "10"
    int Neg = 0;      // cells of each value -9 .. -1
    int Pos = 0;      // cells of each value 1 .. 9
};
TLudrimValueMix LudrimValueMix(int side);

// Clears the cells of Position and places the mix and the marker with Random's numbers, in the
// board's order (15s, 10s, the marker, -9 .. -1, 1 .. 9); a drawn cell already filled is drawn
// again. The marker's place moves to the marker cell; nothing else of the position changes.
void LudrimFillBoard(TLudrimPosition& Position, TLudrimRandom& Random);

// A fresh position of the side from Seed: player 0 to move, scores, last value and moves 0.
TLudrimPosition LudrimGenerateBoard(int side, std::uint32_t seed);
