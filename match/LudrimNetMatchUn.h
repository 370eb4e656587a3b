#pragma once
// ludrim-match over the network: one process hosts, another joins, each plays its side with a
// computer level over the real protocol. The host makes the boards; a cut connection is joined
// again by the joiner and resumed from the same move.
//
//   ludrim-match --host PORT --code C [--level L] [--size N] [--boards B] [--seed S] [--movetime MS]
//   ludrim-match --join HOST:PORT --code C [--level L] [--movetime MS]
// Each prints a line per game, the resumes and a move's round trip, and last the usual
// "wins=W draws=D losses=L" counted for its own side.
#include "search/LudrimLevelUn.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct TLudrimNetMatchOptions {
    bool Host = false;
    std::string HostName;    // joiner: the host's name or address
    int Port = 0;            // host: 0 picks a free port (printed as "listening on port N")
    std::string Code;
    TLudrimLevel Level = TLudrimLevel::Classic;
    int MoveTimeMs = 0;
    int Side = 8;
    int Boards = 1;
    std::uint32_t Seed = 1;
    int WaitSeconds = 60;    // how long a side waits for the other (first join and every rejoin)
    int TimeoutSeconds = 900; // the whole run
    // Through a relay (LudrimRelayMatchUn): the broker and how to reach it; Code is then the short code.
    std::string BrokerHost;
    int BrokerPort = 0;
    bool Tls = false;
    std::string CaFile, User, Password;
};

// True when Args ask for a network match ("--host" or "--join").
bool LudrimIsNetMatch(const std::vector<std::string>& Args);
extern const char* const kLudrimNetMatchUsage;

// Raises EConvertError with a message for the user on anything it cannot read.
TLudrimNetMatchOptions LudrimParseNetMatchOptions(const std::vector<std::string>& Args);

// Plays the match; 0 when every game was finished, 3 when the other side was not found or the
// time ran out, 4 when the two sides' games differed.
int LudrimRunNetMatch(const TLudrimNetMatchOptions& Options, std::ostream& Out, std::ostream& Err);
