#pragma once
// The network game's messages: each is a CBOR map behind a 4-byte big-endian length. The reader
// is a pure function over bytes, so a peer's bytes can do nothing but make a message or an error:
// no frame longer than kLudrimNetMaxMessage is ever buffered, and every field is checked for its
// type and range before anything else sees it.
//
// Use:
//   QByteArray wire = LudrimNetEncode(message);
//   TLudrimNetRead r = LudrimNetRead(buffer);        // r.Used bytes of buffer made r.Message
//   switch (r.Status) { case TLudrimNetReadStatus::Message: ...; case NeedMore: ...; case Bad: r.Error }
#include "core/LudrimPositionUn.h"
#include "core/LudrimRecordUn.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

constexpr int kLudrimNetVersion = 1;
constexpr qsizetype kLudrimNetMaxMessage = 64 * 1024; // the CBOR map, without its length
constexpr qsizetype kLudrimNetHeader = 4;
constexpr int kLudrimNetMaxName = 200;  // characters of a player's name
constexpr int kLudrimNetMaxText = 1000; // characters of an error text
constexpr int kLudrimNetMaxScore = 100000;

enum class TLudrimNetType : std::uint8_t {
    Hello,     // joiner's first message: version, code, name
    Start,     // host: version, name, the host's side, start position, the host's record, who gave up
    Ready,     // joiner's answer to Start: its record of the same game (or none), who gave up
    Move,      // number (moves made before it), index, value
    Resign,    // the sender gives up the game
    Offer,     // a new game of the size (5 .. 12), asked of the other side
    Answer,    // accept: yes or no to an offer
    Heartbeat, // nothing; sent when there is nothing else to send
    Error,     // text: why the sender closes the connection
    Bye,       // the sender leaves the game
};

// One message; only the fields of its type mean anything.
struct TLudrimNetMessage {
    TLudrimNetType Type = TLudrimNetType::Heartbeat;
    int Version = kLudrimNetVersion;
    QString Code;
    QString Name;
    QString Text;
    int Side = 0;   // Start: the player the host plays (0 horizontal, 1 vertical)
    int Number = 0; // Move: moves made before this one
    int Index = 0;  // Move: index in the mover's line
    int Value = 0;  // Move: the value the move takes
    int Size = 0;   // Offer: the board's side
    bool Accept = false;
    int GivenUp = -1; // Start, Ready: the player who resigned this game, or -1
    TLudrimPosition Position = TLudrimPosition(kLudrimMinSide);
    TLudrimMoveRecord Record;
};

// "hello", "start", ... as sent.
const char* LudrimNetTypeName(TLudrimNetType Type);

// The length and the CBOR map of Message.
QByteArray LudrimNetEncode(const TLudrimNetMessage& Message);

enum class TLudrimNetReadStatus : std::uint8_t { NeedMore, Message, Bad };

struct TLudrimNetRead {
    TLudrimNetReadStatus Status = TLudrimNetReadStatus::NeedMore;
    qsizetype Used = 0;       // bytes of the buffer the message took
    TLudrimNetMessage Message;
    QString Error;            // Bad: what was wrong, for the user
};

// Reads the first message of Buffer. NeedMore while the frame is not complete; Bad as soon as the
// length is over the cap or the frame is not a valid message.
TLudrimNetRead LudrimNetRead(const QByteArray& Buffer);

// Checks a frame's CBOR map alone (no length); Bad or Message.
TLudrimNetRead LudrimNetDecode(const QByteArray& Cbor);

// A join code: six digits.
bool LudrimNetIsCode(const QString& Code);
