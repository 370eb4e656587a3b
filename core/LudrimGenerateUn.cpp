// Board generation: the value mix of a side and its placement by the board's random numbers.
#include "core/LudrimGenerateUn.h"

#include <QDateTime>

// Builds a board from a seed: the side fixes how many cells of each value there are, and a linear
// congruential sequence scatters them over cells that still hold 0. Cells left over stay 0. Each
// try draws a column and then a row, so changing the order of draws or of the values placed gives
// another board for the same seed.
void TLudrimRandom::SeedFromClock()
{
    const QTime t = QDateTime::currentDateTimeUtc().time();
    FSeed = static_cast<std::uint32_t>(((t.hour() * 60 + t.minute()) * 60 + t.second()) * 1000 + t.msec());
}

int TLudrimRandom::Random(int n)
{
    FSeed = FSeed * 134775813u + 1u;
    // The high half of the product scales the seed to 0 .. n-1: with n = 10, a seed of 2^31 gives
    // 5.
    return static_cast<int>((static_cast<std::uint64_t>(FSeed) * static_cast<std::uint32_t>(n)) >> 32);
}

TLudrimValueMix LudrimValueMix(int side)
{
    TLudrimValueMix mix;
    mix.Fifteens = side / 5;
    mix.Tens = side / 4;
    const int rest = side * side - (mix.Tens + mix.Fifteens);
    mix.Neg = (rest / 9) / 2;
    mix.Pos = mix.Neg + 1;
    // The extra positive set stays only if two cells remain, one of them for the marker: side 7
    // has 47 - 45 = 2 and keeps 3, side 10 has 96 - 99 and drops to 5.
    if (rest - 9 * (mix.Neg + mix.Pos) < 2)
        mix.Pos = mix.Neg;
    return mix;
}

namespace {
// Count cells of Cell on cells that still hold value 0.
void PlaceValue(TLudrimPosition& p, TLudrimRandom& random, TLudrimCell cell, int count)
{
    for (int n = 0; n < count; ++n) {
        int c = 0;
        int r = 0;
        do {
            c = random.Random(p.Side());
            r = random.Random(p.Side());
        } while (p.Cell(c, r) != 0);
        p.SetCell(c, r, cell);
        if (cell == kCellMarker)
            p.SetMarker(c, r);
    }
}
} // namespace

void LudrimFillBoard(TLudrimPosition& Position, TLudrimRandom& Random)
{
    const TLudrimValueMix mix = LudrimValueMix(Position.Side());
    Position.ClearCells();
    PlaceValue(Position, Random, 15, mix.Fifteens);
    PlaceValue(Position, Random, 10, mix.Tens);
    PlaceValue(Position, Random, kCellMarker, 1);
    for (int value = -9; value <= -1; ++value)
        PlaceValue(Position, Random, value, mix.Neg);
    for (int value = 1; value <= 9; ++value)
        PlaceValue(Position, Random, value, mix.Pos);
}

TLudrimPosition LudrimGenerateBoard(int side, std::uint32_t seed)
{
    TLudrimPosition position(side);
    TLudrimRandom random;
    random.SetSeed(seed);
    LudrimFillBoard(position, random);
    return position;
}
