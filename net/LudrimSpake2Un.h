#pragma once
// SPAKE2, symmetric form, on the Ed25519 group: two programs that know the same short password
// agree a 32-byte key over a line anyone may read or write. Someone without the password learns
// nothing from the messages, and an active attacker gets one guess per exchange: a wrong password
// shows only as keys that differ, which the key confirmation catches.
//
// The group, the password's scalar, the element S and the transcript are those of the reference
// implementation packaged in Debian (python3-spake2, SPAKE2_Symmetric), so the two agree byte for
// byte on the key; a test checks it.
//
// Use:
//   TLudrimSpake2 pake(password, id);
//   send(pake.Start());                          // 33 bytes: 'S' and the blinded element
//   std::optional<QByteArray> key = pake.Finish(theirs); // nullopt: not a message of the exchange
//   send(LudrimSpake2Confirmation(*key, pake.Outbound()));
//   LudrimSpake2Confirms(*key, pake.Inbound(), their confirmation) // same password on both sides
#include <QByteArray>

#include <optional>

constexpr int kLudrimSpake2KeyBytes = 32;
constexpr int kLudrimSpake2MessageBytes = 33;

class TLudrimSpake2 {
public:
    TLudrimSpake2(const QByteArray& Password, const QByteArray& Id);
    ~TLudrimSpake2();
    TLudrimSpake2(const TLudrimSpake2&) = delete;
    TLudrimSpake2& operator=(const TLudrimSpake2&) = delete;

    // The message to send: the side byte 'S' and X + pw * S. Drawn once; the same on every call.
    QByteArray Start();
    // The key from the other side's message, or nullopt when it is not one: the wrong length or side
    // byte, not a point of the prime-order group, or our own message sent back.
    std::optional<QByteArray> Finish(const QByteArray& Theirs);

    QByteArray Outbound() const { return FOutbound; } // our element, without the side byte
    QByteArray Inbound() const { return FInbound; }   // theirs, once Finish took it

private:
    QByteArray FPassword;
    QByteArray FId;
    unsigned char FScalar[32] = {};   // our secret x
    unsigned char FPwScalar[32] = {}; // the password as a scalar
    unsigned char FPwS[32] = {};      // pw * S
    QByteArray FOutbound;
    QByteArray FInbound;
    bool FFinished = false;
};

// What one side sends to prove it has the key: a MAC over its own element, so a confirmation
// reflected back is not the other side's.
QByteArray LudrimSpake2Confirmation(const QByteArray& Key, const QByteArray& OwnElement);
bool LudrimSpake2Confirms(const QByteArray& Key, const QByteArray& TheirElement, const QByteArray& Confirmation);

// HKDF-SHA256 (RFC 5869) with an empty salt: Bytes bytes from Input and Info.
QByteArray LudrimHkdfSha256(const QByteArray& Input, const QByteArray& Info, int Bytes);
QByteArray LudrimHmacSha256(const QByteArray& Key, const QByteArray& Data);
QByteArray LudrimSha256(const QByteArray& Data);
