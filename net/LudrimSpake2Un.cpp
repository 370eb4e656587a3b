// SPAKE2 on libsodium's Ed25519 arithmetic. libsodium's scalar multiplications refuse points
// outside the prime-order group and results that are the neutral element, which is the check
// the exchange needs on the other side's message.
#include "net/LudrimSpake2Un.h"

#include <sodium.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace {

// The element S: the reference implementation hashes the seed "symmetric" to a point of the
// prime-order group (HKDF to a y coordinate, the first y on the curve, times the cofactor 8).
// Nobody knows its discrete logarithm; the cross-check with the reference proves it is the same.
const unsigned char kElementS[32] = {
    0x6f, 0x00, 0xda, 0xe8, 0x7c, 0x1b, 0xe1, 0xa7, 0x3b, 0x59, 0x22, 0xef, 0x43, 0x1c, 0xd8, 0xf5,
    0x78, 0x79, 0x56, 0x9c, 0x22, 0x2d, 0x22, 0xb1, 0xcd, 0x71, 0xe8, 0x54, 0x6a, 0xb8, 0xe6, 0xf1};

const char kSideSymmetric = 'S';

void Initialise()
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

const unsigned char* Bytes(const QByteArray& a) { return reinterpret_cast<const unsigned char*>(a.constData()); }

// The password as the reference makes it a scalar: 48 bytes of HKDF read as a big-endian number,
// reduced modulo the group's order.
void PasswordScalar(const QByteArray& Password, unsigned char Out[32])
{
    const QByteArray wide = LudrimHkdfSha256(Password, QByteArrayLiteral("SPAKE2 pw"), 48);
    unsigned char little[64] = {};
    for (int k = 0; k < 48; ++k)
        little[k] = static_cast<unsigned char>(wide[47 - k]);
    crypto_core_ed25519_scalar_reduce(Out, little);
}

} // namespace

QByteArray LudrimSha256(const QByteArray& Data)
{
    Initialise();
    QByteArray out(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(reinterpret_cast<unsigned char*>(out.data()), Bytes(Data), quint64(Data.size()));
    return out;
}

QByteArray LudrimHmacSha256(const QByteArray& Key, const QByteArray& Data)
{
    Initialise();
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, Bytes(Key), std::size_t(Key.size()));
    crypto_auth_hmacsha256_update(&state, Bytes(Data), quint64(Data.size()));
    QByteArray out(crypto_auth_hmacsha256_BYTES, '\0');
    crypto_auth_hmacsha256_final(&state, reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

QByteArray LudrimHkdfSha256(const QByteArray& Input, const QByteArray& Info, int Count)
{
    // An empty salt is HashLen zero bytes: HMAC pads its key with zeros either way.
    const QByteArray prk = LudrimHmacSha256(QByteArray(), Input);
    QByteArray out, block;
    for (int n = 1; out.size() < Count; ++n) {
        block = LudrimHmacSha256(prk, block + Info + char(n));
        out += block;
    }
    return out.left(Count);
}

TLudrimSpake2::TLudrimSpake2(const QByteArray& Password, const QByteArray& Id) : FPassword(Password), FId(Id)
{
    Initialise();
    PasswordScalar(Password, FPwScalar);
}

TLudrimSpake2::~TLudrimSpake2()
{
    sodium_memzero(FScalar, sizeof FScalar);
    sodium_memzero(FPwScalar, sizeof FPwScalar);
}

QByteArray TLudrimSpake2::Start()
{
    if (!FOutbound.isEmpty())
        return kSideSymmetric + FOutbound;
    unsigned char x[32], pwS[32];
    // A password scalar of zero would send X alone; so small a chance is still refused.
    if (crypto_scalarmult_ed25519_noclamp(pwS, FPwScalar, kElementS) != 0)
        throw std::runtime_error("the password makes no element");
    std::memcpy(FPwS, pwS, 32);
    for (;;) {
        crypto_core_ed25519_scalar_random(FScalar);
        if (crypto_scalarmult_ed25519_base_noclamp(x, FScalar) != 0)
            continue;
        unsigned char message[32];
        if (crypto_core_ed25519_add(message, x, pwS) != 0)
            continue;
        FOutbound = QByteArray(reinterpret_cast<const char*>(message), 32);
        return kSideSymmetric + FOutbound;
    }
}

std::optional<QByteArray> TLudrimSpake2::Finish(const QByteArray& Theirs)
{
    if (FFinished || FOutbound.isEmpty() || Theirs.size() != kLudrimSpake2MessageBytes || Theirs[0] != kSideSymmetric)
        return std::nullopt;
    const QByteArray element = Theirs.mid(1);
    if (element == FOutbound || !crypto_core_ed25519_is_valid_point(Bytes(element)))
        return std::nullopt;
    unsigned char unblinded[32], k[32];
    if (crypto_core_ed25519_sub(unblinded, Bytes(element), FPwS) != 0 ||
        crypto_scalarmult_ed25519_noclamp(k, FScalar, unblinded) != 0)
        return std::nullopt;
    FFinished = true;
    FInbound = element;
    // The transcript: the two elements sorted, so both sides hash the same bytes.
    const QByteArray first = std::min(FInbound, FOutbound);
    const QByteArray second = std::max(FInbound, FOutbound);
    const QByteArray transcript = LudrimSha256(FPassword) + LudrimSha256(FId) + first + second +
                                  QByteArray(reinterpret_cast<const char*>(k), 32);
    sodium_memzero(k, sizeof k);
    sodium_memzero(FScalar, sizeof FScalar);
    return LudrimSha256(transcript);
}

QByteArray LudrimSpake2Confirmation(const QByteArray& Key, const QByteArray& OwnElement)
{
    return LudrimHmacSha256(LudrimHkdfSha256(Key, QByteArrayLiteral("ludrim confirmation"), 32), OwnElement);
}

bool LudrimSpake2Confirms(const QByteArray& Key, const QByteArray& TheirElement, const QByteArray& Confirmation)
{
    const QByteArray expected = LudrimSpake2Confirmation(Key, TheirElement);
    return Confirmation.size() == expected.size() &&
           sodium_memcmp(Bytes(expected), Bytes(Confirmation), std::size_t(expected.size())) == 0;
}
