#pragma once
// A person's rating: Glicko-2, one game a rating period. Glicko-2 rather than Elo because most
// people here play few games: the deviation says how sure the rating is, so a newcomer's first
// games move it far and a settled player's little, and a game against an unsure opponent counts
// for less. The computer's levels have fixed ratings (measured with ludrim-match), a small
// deviation, and never move.
#include "core/LudrimLevelUn.h"

#include <vector>

struct TLudrimRating {
    double Rating = 1500.0;     // on the familiar scale, 1500 for a newcomer
    double Deviation = 350.0;   // RD: how far the true rating may lie (one standard deviation)
    double Volatility = 0.06;   // how much the rating is expected to swing
};

// The rating system's constant tau: how fast volatility may change (0.3 to 1.2 are usual; the
// small end suits a game with luck in its boards).
constexpr double kLudrimRatingTau = 0.5;

// One game of a rating period: the opponent's rating before it, and the score (1 won, 0.5 drawn,
// 0 lost).
struct TLudrimRatedGame {
    TLudrimRating Opponent;
    double Score = 0.5;
};

// Player's rating after a rating period of Games; with none, only the deviation grows.
TLudrimRating LudrimRatePeriod(const TLudrimRating& Player, const std::vector<TLudrimRatedGame>& Games);
// Player's rating after one game against Opponent (a period of its own).
TLudrimRating LudrimRateGame(const TLudrimRating& Player, const TLudrimRating& Opponent, double Score);

// The fixed rating of a computer level (its deviation is the measurement's).
TLudrimRating LudrimLevelRating(TLudrimLevel Level);
