#pragma once
// ludrim-match through a relay (an MQTT broker): the host prints a short code, the joiner gives it.
//
//   ludrim-match --broker HOST:PORT --host [--level L] [--size N] [--boards B] [--seed S] [--movetime MS]
//   ludrim-match --broker HOST:PORT --join CODE [--level L] [--movetime MS]
//   both: [--tls] [--cafile FILE] [--user U] [--password-file FILE] [--wait SEC]
// The broker's password is never an argument (others can read a command line): the first line of
// --password-file, else the LUDRIM_BROKER_PASSWORD environment variable.
// The host prints "code: CODE" on a line of its own before it waits, and a new such line each time
// it offers again after a wrong code. A joiner given a wrong code ends (exit code 5).
#include "match/LudrimNetMatchUn.h"

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class TLudrimNetGame;

extern const char* const kLudrimRelayMatchUsage;

// True when Args name a broker.
bool LudrimIsRelayMatch(const std::vector<std::string>& Args);
// Raises EConvertError with a message for the user on anything it cannot read.
TLudrimNetMatchOptions LudrimParseRelayMatchOptions(const std::vector<std::string>& Args);

// The relay's side of a network match: it pairs with the other side through the broker, then
// hosts Game through the relay's door or joins it through a new pipe.
class TLudrimRelayMatch {
public:
    virtual ~TLudrimRelayMatch() = default;
    // Host: connects and offers a code; false when it cannot begin.
    virtual bool Host() = 0;
    // Joiner: the first call pairs with the host's code, every later one joins again.
    virtual void Join() = 0;
};

// nullptr unless Options name a broker. Fail ends the match with a reason and an exit code.
std::unique_ptr<TLudrimRelayMatch> LudrimRelayMatchFor(const TLudrimNetMatchOptions& Options, TLudrimNetGame& Game,
                                                       std::ostream& Out, std::ostream& Err,
                                                       std::function<void(const char* Why, int Code)> Fail);
