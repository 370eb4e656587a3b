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

// The protocol's version rule: each side speaks one version and names it in its hello or start,
// which are read for their version before any other field. A hello or start of another version is
// refused with reason Version and the refuser's version; a version 1 peer, which reads only an
// error with a text, gets that refusal as a text naming both versions. From version 2 on an error
// carries a reason code and the sender's version, and a reader passes over any other field of an
// error, so later versions can add to it; a reason it does not know is worded generically.
constexpr int kLudrimNetVersion = 2;
constexpr qsizetype kLudrimNetMaxMessage = 64 * 1024; // the CBOR map, without its length
constexpr qsizetype kLudrimNetHeader = 4;
constexpr int kLudrimNetMaxName = 200;  // characters of a player's name
constexpr int kLudrimNetMaxText = 1000; // characters of an error text (version 1)
constexpr qsizetype kLudrimNetMaxHello = 1024; // a hello's frame, the only one taken before it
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
    Error,     // reason, version: why the sender closes the connection (version 1: a text)
    Bye,       // the sender leaves the game
};

// Why a side refuses the other: the codes travel, each side words them itself. The values are the
// wire's and never change; a code this program does not know is worded generically.
enum class TLudrimNetReason : std::uint16_t {
    Unknown = 0,
    Version = 1,           // another version of the protocol
    WrongCode = 2,         // the join code is wrong
    CodesPaused = 3,       // too many wrong codes: the host takes none until its player offers again
    Busy = 4,              // a game runs with another player
    Crowded = 5,           // too many connections were waiting; the oldest was dropped
    HandshakeTime = 6,     // the handshake took too long
    NotProtocol = 7,       // bytes or a message that are not the protocol
    OutOfOrder = 8,        // a message that does not belong where it came
    MoveRefused = 9,       // a move or resignation against the turn, the rules or the board
    RecordsDiffer = 10,    // neither record begins the other
    RecordBreaksRules = 11,
    MovesForOther = 12,    // a record ahead by moves of the receiver's own player
    GivenUpForOther = 13,  // a resignation in the receiver's name
};
constexpr int kLudrimNetMaxReason = 65535;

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
    int Reason = 0;   // Error: a TLudrimNetReason, or a code this program does not know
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
    TLudrimNetReason Reason = TLudrimNetReason::NotProtocol; // Bad: what goes back to the peer
    int PeerVersion = kLudrimNetVersion; // Bad: the version the peer named, to answer it in
};

// Reads the first message of Buffer. NeedMore while the frame is not complete; Bad as soon as the
// length is over the cap or the frame is not a valid message.
// MaxFrame: a lower cap for the frame (before a hello, kLudrimNetMaxHello + the header).
TLudrimNetRead LudrimNetRead(const QByteArray& Buffer, qsizetype MaxFrame = kLudrimNetHeader + kLudrimNetMaxMessage);

// Checks a frame's CBOR map alone (no length); Bad or Message.
TLudrimNetRead LudrimNetDecode(const QByteArray& Cbor);

// A join code: six digits.
bool LudrimNetIsCode(const QString& Code);

// An error of Reason in the form a peer of PeerVersion reads.
TLudrimNetMessage LudrimNetRefusal(TLudrimNetReason Reason, int PeerVersion = kLudrimNetVersion);

// What the side that was refused reads, in its own language: Refusal an error message received.
QString LudrimNetRefusalText(const TLudrimNetMessage& Refusal);

// Text from the wire as it may be shown: control and format characters (newlines, terminal
// escapes, direction overrides) become U+FFFD, so a peer's name cannot write lines or move text.
QString LudrimNetPrintable(const QString& Text);
