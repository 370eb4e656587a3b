#pragma once
// Matches between two computer levels: games, their tally, and the command line that asks for them.
#include "search/LudrimLevelUn.h"
#include "toolkit/SysUtilsUn.h"

#include <cstdint>
#include <functional>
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

// Plays a game from Start to its end through the game's own turn (TLudrimGame, on a stepped clock),
// Players[0] moving for player 0.
TLudrimGameOutcome LudrimPlayGame(const TLudrimPosition& Start, TLudrimComputer* const Players[2]);

struct TLudrimMatchOptions {
    int Side = 0;
    int Boards = 0;
    std::uint32_t Seed = 0;
    TLudrimLevel First = TLudrimLevel::Classic;
    TLudrimLevel Second = TLudrimLevel::Classic;
    int MoveTimeMs = 0; // 0: each level's own budget
    int Jobs = 0;       // boards played at once; 0: as many as the machine has cores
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

// The boards both command lines play: "--size", "--boards", "--seed" and the optional "--jobs" of Values.
struct TLudrimBoardRange {
    int Side = 0;
    int Boards = 0;
    std::uint32_t Seed = 0;
    int Jobs = 0; // boards played at once; 0: as many as the machine has cores
};
TLudrimBoardRange LudrimBoardRangeOf(const std::map<std::string, std::string>& Values, const char* Usage);

// Jobs, or the number of cores when Jobs is 0.
int LudrimJobsOf(int Jobs);

// Runs Work(0) ... Work(Count - 1) on Jobs threads at once and Done(k) on the calling thread in
// order of k, each as soon as Work(k) and every Done before it have returned, so output comes in
// board order while later boards are still being played. An exception from Work stops the rest and
// is raised again here.
void LudrimInOrder(int Count, int Jobs, const std::function<void(int)>& Work, const std::function<void(int)>& Done);

// A command line's main: "--help" (anywhere) prints Usage to standard output and returns 0;
// otherwise Run's exit code, or for an Exception from Run its message on standard error after the
// program's name, and 2.
int LudrimCommandMain(const char* Name, const char* Usage, const std::vector<std::string>& Args,
                      const std::function<int(const std::vector<std::string>&)>& Run);

// Reads "--size N --boards B --seed S --first LEVEL --second LEVEL [--movetime MS] [--jobs J]";
// raises EConvertError with a message for the user on anything else.
TLudrimMatchOptions LudrimParseMatchOptions(const std::vector<std::string>& Args);
extern const char* const kLudrimMatchUsage;

// Plays each board twice, the sides swapped, writing a table per board to Out in board order
// (Options.Jobs boards at once); then the average time per move and, last, "wins=W draws=D losses=L".
TLudrimMatchTally LudrimRunMatch(const TLudrimMatchOptions& Options, std::ostream& Out);
