#pragma once
// The secure channel of a game played through a relay: every message is a libsodium secret box
// under a key for its direction (host to joiner, joiner to host), both drawn from the key the two
// sides agreed. Each box carries the connection's epoch and its own counter in the nonce; a
// receiver takes only the next counter of the epoch it is on, so a box replayed, sent out of order,
// altered or made without the key is never delivered.
//
// Wire form of a box: epoch (4 bytes, big-endian), counter (8 bytes, big-endian), secret box.
//
// Use:
//   TLudrimNetBox out(key, /*host=*/true, epoch);  QByteArray wire = out.Seal(frame);
//   TLudrimNetBox in(key, /*host=*/false, epoch);  QByteArray frame; in.Open(wire, frame) == Ok
#include <QByteArray>

#include <cstdint>
#include <optional>

constexpr qsizetype kLudrimNetBoxHeader = 12;

enum class TLudrimNetBoxOpen : std::uint8_t {
    Ok,         // the next box: Plain holds its message
    Forged,     // not sealed with this direction's key, or altered, or not a box at all
    Replayed,   // a counter already taken (a duplicate or a replay): nothing delivered
    Gap,        // a counter ahead of the next: one is missing, the order is lost
    OtherEpoch, // a box of another connection
};

class TLudrimNetBox {
public:
    // Key: the agreed key. Host: whether this end is the host. Epoch: the connection's number.
    TLudrimNetBox(const QByteArray& Key, bool Host, std::uint32_t Epoch);
    ~TLudrimNetBox();
    TLudrimNetBox(const TLudrimNetBox&) = delete;
    TLudrimNetBox& operator=(const TLudrimNetBox&) = delete;

    QByteArray Seal(const QByteArray& Plain);
    TLudrimNetBoxOpen Open(const QByteArray& Wire, QByteArray& Plain);

    std::uint32_t Epoch() const { return FEpoch; }
    std::uint64_t Sent() const { return FSent; }
    std::uint64_t Received() const { return FReceived; }

private:
    unsigned char FSendKey[32] = {};
    unsigned char FReceiveKey[32] = {};
    std::uint32_t FEpoch;
    std::uint64_t FSent = 0;
    std::uint64_t FReceived = 0;
};

// The epoch a box says it belongs to (unauthenticated until opened), or nullopt when too short.
std::optional<std::uint32_t> LudrimNetBoxEpoch(const QByteArray& Wire);
