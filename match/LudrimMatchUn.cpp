// The match: boards from consecutive seeds, each played with both levels on both sides.
#include "match/LudrimMatchUn.h"

#include "core/LudrimGenerateUn.h"
#include "core/LudrimSessionUn.h"
#include "toolkit/SysUtilsUn.h"

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <map>

namespace {
using TClock = std::chrono::steady_clock;

const char* const kUsage =
    "usage: ludrim-match --size N --boards B --seed S --first LEVEL --second LEVEL [--movetime MS]\n"
    "  N 5..12, B at least 1, LEVEL classic, strong or expert, MS at least 1";

TLudrimLevel LevelOf(const std::string& option, const std::string& text)
{
    TLudrimLevel level = TLudrimLevel::Classic;
    if (!LudrimTryLevelOfName(text, level))
        throw EConvertError(Format("%s: '%s' is not a level (classic, strong, expert)\n%s", option, text, kUsage));
    return level;
}

const char* OutcomeText(int own, int other)
{
    return own > other ? "win" : own == other ? "draw" : "loss";
}

void Count(TLudrimMatchTally& t, const TLudrimGameOutcome& g, int firstSide)
{
    const int own = g.Scores[firstSide];
    const int other = g.Scores[1 - firstSide];
    (own > other ? t.Wins : own == other ? t.Draws : t.Losses) += 1;
    for (int level = 0; level < 2; ++level) {
        const int side = level == 0 ? firstSide : 1 - firstSide;
        t.Seconds[level] += g.Seconds[side];
        t.Moves[level] += g.Moves[side];
    }
}

double AverageMs(const TLudrimMatchTally& t, int level)
{
    return t.Moves[level] ? 1000.0 * t.Seconds[level] / t.Moves[level] : 0.0;
}

std::string Line(const char* format, auto... args)
{
    char text[160];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}
} // namespace

int LudrimOptionNumber(const std::string& Option, const std::string& Text, long long Low, long long High,
                       const char* Usage)
{
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(Text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != Text.size() || value < Low || value > High)
        throw EConvertError(Format("%s: '%s' is not a number from %d to %d\n%s", Option, Text, Low, High, Usage));
    return static_cast<int>(value);
}

std::map<std::string, std::string> LudrimOptionValues(const std::vector<std::string>& Args,
                                                      std::initializer_list<const char*> Known,
                                                      std::initializer_list<const char*> Required, const char* Usage)
{
    const auto known = [&](const std::string& name) {
        return std::find(Known.begin(), Known.end(), name) != Known.end();
    };
    std::map<std::string, std::string> values;
    for (std::size_t k = 0; k < Args.size(); k += 2) {
        if (!known(Args[k]))
            throw EConvertError(Format("unknown option '%s'\n%s", Args[k], Usage));
        if (k + 1 >= Args.size())
            throw EConvertError(Format("%s needs a value\n%s", Args[k], Usage));
        if (!values.emplace(Args[k], Args[k + 1]).second)
            throw EConvertError(Format("%s is given twice\n%s", Args[k], Usage));
    }
    for (const char* required : Required)
        if (!values.count(required))
            throw EConvertError(Format("%s is missing\n%s", required, Usage));
    return values;
}

TLudrimBoardRange LudrimBoardRangeOf(const std::map<std::string, std::string>& Values, const char* Usage)
{
    TLudrimBoardRange r;
    r.Side = LudrimOptionNumber("--size", Values.at("--size"), kLudrimMinSide, kLudrimMaxSide, Usage);
    r.Boards = LudrimOptionNumber("--boards", Values.at("--boards"), 1, 1000000, Usage);
    r.Seed = static_cast<std::uint32_t>(LudrimOptionNumber("--seed", Values.at("--seed"), 0, 2147483647, Usage));
    return r;
}

TLudrimGameOutcome LudrimPlayGame(const TLudrimPosition& Start, TLudrimComputer* const Players[2])
{
    TLudrimSession game;
    for (int player = 0; player < 2; ++player) {
        game.SetPlayerType(player, ptComputer);
        game.SetPlayerLevel(player, Players[player]->Level());
    }
    game.NewGame(Start);
    game.EndIfOver();
    TLudrimGameOutcome g;
    while (game.IsPlaying()) {
        const int mover = game.Mover();
        const TClock::time_point begun = TClock::now();
        const int move = Players[mover]->Choose(game.Position());
        g.Seconds[mover] += std::chrono::duration<double>(TClock::now() - begun).count();
        ++g.Moves[mover];
        if (!game.Play(move).Played)
            throw Exception(Format("The %s level chose no legal move", LudrimLevelName(Players[mover]->Level())));
    }
    g.Scores[0] = game.Position().Score(0);
    g.Scores[1] = game.Position().Score(1);
    return g;
}

TLudrimMatchOptions LudrimParseMatchOptions(const std::vector<std::string>& Args)
{
    const std::map<std::string, std::string> v =
        LudrimOptionValues(Args, {"--size", "--boards", "--seed", "--first", "--second", "--movetime"},
                           {"--size", "--boards", "--seed", "--first", "--second"}, kUsage);
    TLudrimMatchOptions o;
    const TLudrimBoardRange boards = LudrimBoardRangeOf(v, kUsage);
    o.Side = boards.Side;
    o.Boards = boards.Boards;
    o.Seed = boards.Seed;
    o.First = LevelOf("--first", v.at("--first"));
    o.Second = LevelOf("--second", v.at("--second"));
    if (v.count("--movetime"))
        o.MoveTimeMs = LudrimOptionNumber("--movetime", v.at("--movetime"), 1, 3600000, kUsage);
    return o;
}

TLudrimMatchTally LudrimRunMatch(const TLudrimMatchOptions& Options, std::ostream& Out)
{
    TLudrimMatchTally t;
    const TLudrimLevel levels[2] = {Options.First, Options.Second};
    for (int b = 0; b < Options.Boards; ++b) {
        const std::uint32_t seed = Options.Seed + static_cast<std::uint32_t>(b);
        const TLudrimPosition start = LudrimGenerateBoard(Options.Side, seed);
        Out << Line("board %d (seed %u)\n  player 1  player 2  score    first level\n", b + 1, seed);
        for (int firstSide = 0; firstSide < 2; ++firstSide) {
            TLudrimComputer a(levels[firstSide], Options.MoveTimeMs);
            TLudrimComputer c(levels[1 - firstSide], Options.MoveTimeMs);
            TLudrimComputer* const players[2] = {&a, &c};
            const TLudrimGameOutcome g = LudrimPlayGame(start, players);
            Count(t, g, firstSide);
            Out << Line("  %-8s  %-8s  %4d:%-4d %s\n", LudrimLevelName(levels[firstSide]),
                        LudrimLevelName(levels[1 - firstSide]), g.Scores[0], g.Scores[1],
                        OutcomeText(g.Scores[firstSide], g.Scores[1 - firstSide]));
        }
        Out.flush();
    }
    Out << Line("average time per move: %s %.1f ms, %s %.1f ms\n", LudrimLevelName(Options.First), AverageMs(t, 0),
                LudrimLevelName(Options.Second), AverageMs(t, 1));
    Out << Line("wins=%d draws=%d losses=%d\n", t.Wins, t.Draws, t.Losses);
    return t;
}
