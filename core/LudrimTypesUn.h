#pragma once
// The game's shared enumerations; their ordinals are stored in "ScoreBrd.dat" and game files.
#include <cstdint>

enum TPlayerType : std::uint8_t { ptHuman = 0, ptComputer = 1 };

enum TLudrimGameSize : std::uint8_t {
    lgs5x5 = 0, lgs6x6, lgs7x7, lgs8x8, lgs9x9, lgs10x10, lgs11x11, lgs12x12
};
constexpr int kGameSizeCount = 8;
constexpr int BoardSideOf(TLudrimGameSize size) { return static_cast<int>(size) + 5; }

enum TLudrimGameResult : std::uint8_t {
    lgrNotPlayed = 0, lgrPlaying = 1, lgrPlayer1GivenUp = 2, lgrPlayer2GivenUp = 3,
    lgrDraw = 4, lgrPlayer1Won = 5, lgrPlayer2Won = 6, lgrUserStoppedGame = 7
};
