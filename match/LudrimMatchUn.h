#pragma once
// Matches between two computer levels: games, their tally, and the command line that asks for them.
#include "search/LudrimLevelUn.h"
#include "toolkit/SysUtilsUn.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <ostream>
#include <string>
#include <vector>

struct TLudrimGameOutcome {
    int Scores[2] = {0, 0};
    int Moves[2] = {0, 0};         // moves made by each player
    double Seconds[2] = {0.0, 0.0}; // time each player spent choosing
};

// Plays a game session from Start to its end, Players[0] moving for player 0.
TLudrimGameOutcome LudrimPlayGame(const TLudrimPosition& Start, TLudrimComputer* const Players[2]);

struct TLudrimMatchOptions {
    int Side = 0;
    int Boards = 0;
    std::uint32_t Seed = 0;
    TLudrimLevel First = TLudrimLevel::Classic;
    TLudrimLevel Second = TLudrimLevel::Classic;
    int MoveTimeMs = 0; // 0: each level's own budget
};

// Counted for the first level.
struct TLudrimMatchTally {
    int Wins = 0;
    int Draws = 0;
    int Losses = 0;
    double Seconds[2] = {0.0, 0.0}; // first level, second level
    int Moves[2] = {0, 0};
};

// The command lines' pieces: Text as a whole number from Low to High, and the options of Args
// ("--name value" pairs) as a map. Each raises EConvertError with a message ending in Usage.
int LudrimOptionNumber(const std::string& Option, const std::string& Text, long long Low, long long High,
                       const char* Usage);
std::map<std::string, std::string> LudrimOptionValues(const std::vector<std::string>& Args,
                                                      std::initializer_list<const char*> Known,
                                                      std::initializer_list<const char*> Required, const char* Usage);

// The boards both command lines play: "--size", "--boards" and "--seed" of Values.
struct TLudrimBoardRange {
    int Side = 0;
    int Boards = 0;
    std::uint32_t Seed = 0;
};
TLudrimBoardRange LudrimBoardRangeOf(const std::map<std::string, std::string>& Values, const char* Usage);

// Reads "--size N --boards B --seed S --first LEVEL --second LEVEL [--movetime MS]"; raises
// EConvertError with a message for the user on anything else.
TLudrimMatchOptions LudrimParseMatchOptions(const std::vector<std::string>& Args);

// Plays each board twice, the sides swapped, writing a table per board to Out; then the average
// time per move and, last, "wins=W draws=D losses=L".
TLudrimMatchTally LudrimRunMatch(const TLudrimMatchOptions& Options, std::ostream& Out);
