// Each direction has a key of its own, so the two ends' counters can never make the same nonce
// under one key; the epoch in the nonce keeps a new connection's counters apart from an old one's.
#include "net/LudrimNetBoxUn.h"

#include "net/LudrimSpake2Un.h"

#include <sodium.h>

#include <cstring>

namespace {

// Writes the low Bytes bytes of Value, filling from the last byte back: 258 in 4 bytes becomes 0,
// 0, 1, 2.
void PutBig(unsigned char* At, std::uint64_t Value, int Bytes)
{
    for (int k = Bytes - 1; k >= 0; --k, Value >>= 8)
        At[k] = static_cast<unsigned char>(Value & 0xff);
}

std::uint64_t GetBig(const unsigned char* At, int Bytes)
{
    std::uint64_t value = 0;
    for (int k = 0; k < Bytes; ++k)
        value = value << 8 | At[k];
    return value;
}

// The same agreed key gives a different 32-byte key for each Info label, so both ends must use
// identical label text.
void DirectionKey(const QByteArray& Key, const char* Info, unsigned char Out[32])
{
    const QByteArray k = LudrimHkdfSha256(Key, QByteArray(Info), 32);
    std::memcpy(Out, k.constData(), 32);
}

} // namespace

TLudrimNetBox::TLudrimNetBox(const QByteArray& Key, bool Host, std::uint32_t Epoch) : FEpoch(Epoch)
{
    static_assert(crypto_secretbox_KEYBYTES == 32 && crypto_secretbox_NONCEBYTES == 24);
    // The ends pass opposite Host values, so the label one sends under is the label the other
    // receives under.
    DirectionKey(Key, Host ? "ludrim host to joiner" : "ludrim joiner to host", FSendKey);
    DirectionKey(Key, Host ? "ludrim joiner to host" : "ludrim host to joiner", FReceiveKey);
}

TLudrimNetBox::~TLudrimNetBox()
{
    // A plain memset on an object about to go may be optimised away; sodium_memzero is not.
    sodium_memzero(FSendKey, sizeof FSendKey);
    sodium_memzero(FReceiveKey, sizeof FReceiveKey);
}

QByteArray TLudrimNetBox::Seal(const QByteArray& Plain)
{
    QByteArray wire(kLudrimNetBoxHeader + crypto_secretbox_MACBYTES + Plain.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(wire.data());
    PutBig(out, FEpoch, 4);
    // The first box carries counter 0, which is what the receiver's FReceived starts from.
    PutBig(out + 4, FSent++, 8);
    // The header fills the first 12 of the 24 nonce bytes and the rest stay zero. Open rebuilds
    // the nonce from the wire, so an altered counter makes the opening fail.
    unsigned char nonce[crypto_secretbox_NONCEBYTES] = {};
    std::memcpy(nonce, out, kLudrimNetBoxHeader);
    crypto_secretbox_easy(out + kLudrimNetBoxHeader, reinterpret_cast<const unsigned char*>(Plain.constData()),
                          quint64(Plain.size()), nonce, FSendKey);
    return wire;
}

TLudrimNetBoxOpen TLudrimNetBox::Open(const QByteArray& Wire, QByteArray& Plain)
{
    // The shortest box, an empty message, is 12 + 16 = 28 bytes; anything less would give the
    // plain text a negative size below.
    if (Wire.size() < kLudrimNetBoxHeader + qsizetype(crypto_secretbox_MACBYTES))
        return TLudrimNetBoxOpen::Forged;
    const auto* in = reinterpret_cast<const unsigned char*>(Wire.constData());
    if (GetBig(in, 4) != FEpoch)
        return TLudrimNetBoxOpen::OtherEpoch;
    const std::uint64_t counter = GetBig(in + 4, 8);
    unsigned char nonce[crypto_secretbox_NONCEBYTES] = {};
    std::memcpy(nonce, in, kLudrimNetBoxHeader);
    QByteArray plain(Wire.size() - kLudrimNetBoxHeader - qsizetype(crypto_secretbox_MACBYTES), '\0');
    // Opened before the counter is judged: a box made without the key says nothing of the order.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), in + kLudrimNetBoxHeader,
                                   quint64(Wire.size() - kLudrimNetBoxHeader), nonce, FReceiveKey) != 0)
        return TLudrimNetBoxOpen::Forged;
    // With FReceived at 5, counter 4 is Replayed, 6 is a Gap, and 5 is taken.
    if (counter < FReceived)
        return TLudrimNetBoxOpen::Replayed;
    if (counter > FReceived)
        return TLudrimNetBoxOpen::Gap;
    // The count and Plain change only here, so a refused box leaves both as they were.
    ++FReceived;
    Plain = plain;
    return TLudrimNetBoxOpen::Ok;
}

std::optional<std::uint32_t> LudrimNetBoxEpoch(const QByteArray& Wire)
{
    if (Wire.size() < kLudrimNetBoxHeader)
        return std::nullopt;
    return std::uint32_t(GetBig(reinterpret_cast<const unsigned char*>(Wire.constData()), 4));
}
