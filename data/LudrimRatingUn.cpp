#include "data/LudrimRatingUn.h"

#include <cmath>

namespace {

constexpr double kScale = 173.7178; // Glicko-2's step between its own scale and the familiar one
constexpr double kPi = 3.14159265358979323846;
constexpr double kEpsilon = 0.000001;

double G(double phi)
{
    return 1.0 / std::sqrt(1.0 + 3.0 * phi * phi / (kPi * kPi));
}

} // namespace

TLudrimRating LudrimRatePeriod(const TLudrimRating& Player, const std::vector<TLudrimRatedGame>& Games)
{
    const double mu = (Player.Rating - 1500.0) / kScale;
    const double phi = Player.Deviation / kScale;
    const double sigma = Player.Volatility;
    if (Games.empty()) {
        TLudrimRating out = Player;
        out.Deviation = kScale * std::sqrt(phi * phi + sigma * sigma);
        return out;
    }

    double vInverse = 0;
    double sum = 0; // the sum of g * (score - expected)
    for (const TLudrimRatedGame& game : Games) {
        const double muJ = (game.Opponent.Rating - 1500.0) / kScale;
        const double g = G(game.Opponent.Deviation / kScale);
        const double e = 1.0 / (1.0 + std::exp(-g * (mu - muJ)));
        vInverse += g * g * e * (1.0 - e);
        sum += g * (game.Score - e);
    }
    const double v = 1.0 / vInverse;
    const double delta = v * sum;

    // The new volatility: the root of f by the Illinois algorithm.
    const double a = std::log(sigma * sigma);
    const double tau = kLudrimRatingTau;
    auto f = [&](double x) {
        const double ex = std::exp(x);
        const double d = phi * phi + v + ex;
        return ex * (delta * delta - phi * phi - v - ex) / (2.0 * d * d) - (x - a) / (tau * tau);
    };
    double A = a;
    double B;
    if (delta * delta > phi * phi + v) {
        B = std::log(delta * delta - phi * phi - v);
    } else {
        int k = 1;
        while (f(a - k * tau) < 0 && k < 1000)
            ++k;
        B = a - k * tau;
    }
    double fA = f(A);
    double fB = f(B);
    for (int i = 0; i < 200 && std::fabs(B - A) > kEpsilon; ++i) {
        const double C = A + (A - B) * fA / (fB - fA);
        const double fC = f(C);
        if (fC * fB <= 0) {
            A = B;
            fA = fB;
        } else {
            fA /= 2.0;
        }
        B = C;
        fB = fC;
    }
    const double sigmaNew = std::exp(A / 2.0);

    const double phiStar = std::sqrt(phi * phi + sigmaNew * sigmaNew);
    const double phiNew = 1.0 / std::sqrt(1.0 / (phiStar * phiStar) + 1.0 / v);
    const double muNew = mu + phiNew * phiNew * sum;

    TLudrimRating out;
    out.Rating = kScale * muNew + 1500.0;
    out.Deviation = kScale * phiNew;
    out.Volatility = sigmaNew;
    return out;
}

TLudrimRating LudrimRateGame(const TLudrimRating& Player, const TLudrimRating& Opponent, double Score)
{
    return LudrimRatePeriod(Player, {TLudrimRatedGame{Opponent, Score}});
}

TLudrimRating LudrimLevelRating(TLudrimLevel Level)
{
    // Measured with ludrim-match on 6 x 6, 60 boards played both ways for each pair of levels
    // (README, "Games and ratings"): the three differences fitted by least squares, Classic
    // anchoring the scale at 1500 (a newcomer's rating).
    TLudrimRating r;
    r.Volatility = 0.0;
    r.Deviation = 50.0;
    switch (Level) {
    case TLudrimLevel::Classic: r.Rating = 1500.0; break;
    case TLudrimLevel::Strong: r.Rating = 1835.0; break;
    case TLudrimLevel::Expert: r.Rating = 2040.0; break;
    }
    return r;
}
