// The key from the short code and the secret boxes: SPAKE2 agrees byte for byte with the reference
// implementation (python3-spake2, run here through the system's python3), a wrong password or a
// message that is not one gives no common key, and a box is opened once, in order, with its key.
#include "net/LudrimNetBoxUn.h"
#include "net/LudrimSpake2Un.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// The reference's symmetric side: prints its message, reads ours, prints the key (all hex).
const char* const kReference = R"(
import sys
from spake2 import SPAKE2_Symmetric
s = SPAKE2_Symmetric(sys.argv[1].encode(), idSymmetric=sys.argv[2].encode())
print(s.start().hex(), flush=True)
theirs = bytes.fromhex(sys.stdin.readline().strip())
print(s.finish(theirs).hex(), flush=True)
)";

struct TReferenceRun {
    QByteArray Key;
    QByteArray TheirKey;
};

TReferenceRun AgainstReference(const QByteArray& OurPassword, const QByteArray& TheirPassword, const QByteArray& Id)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(kReference), QString::fromUtf8(TheirPassword), QString::fromUtf8(Id)});
    EXPECT_TRUE(python.waitForStarted(5000));
    TLudrimSpake2 pake(OurPassword, Id);
    const QByteArray ours = pake.Start();
    EXPECT_TRUE(python.waitForReadyRead(10000));
    const QByteArray theirs = QByteArray::fromHex(python.readLine().trimmed());
    python.write(ours.toHex() + '\n');
    EXPECT_TRUE(python.waitForFinished(10000)) << python.readAllStandardError().toStdString();
    TReferenceRun run;
    run.TheirKey = QByteArray::fromHex(python.readAllStandardOutput().trimmed());
    const std::optional<QByteArray> key = pake.Finish(theirs);
    EXPECT_TRUE(key.has_value());
    run.Key = key.value_or(QByteArray());
    return run;
}

} // namespace

TEST(RelaySpake2, AgreesWithTheReferenceByteForByte)
{
    for (const char* password : {"7-orange-harbour", "1-a-b", ""}) {
        SCOPED_TRACE(password);
        const TReferenceRun run = AgainstReference(password, password, "ludrim/1");
        ASSERT_EQ(run.Key.size(), kLudrimSpake2KeyBytes);
        EXPECT_EQ(run.Key.toHex(), run.TheirKey.toHex());
    }
    const TReferenceRun wrong = AgainstReference("7-orange-harbour", "7-orange-harbor", "ludrim/1");
    ASSERT_EQ(wrong.TheirKey.size(), kLudrimSpake2KeyBytes);
    EXPECT_NE(wrong.Key, wrong.TheirKey);
}

TEST(RelaySpake2, ConfirmationProvesTheSamePasswordAndRefusesReflection)
{
    TLudrimSpake2 a("12-plum-river", "id"), b("12-plum-river", "id"), c("12-plum-rivet", "id");
    const QByteArray ma = a.Start(), mb = b.Start(), mc = c.Start();
    const QByteArray ka = *a.Finish(mb), kb = *b.Finish(ma);
    EXPECT_EQ(ka, kb);
    EXPECT_TRUE(LudrimSpake2Confirms(kb, b.Inbound(), LudrimSpake2Confirmation(ka, a.Outbound())));
    // Our own confirmation sent back is not the other side's.
    EXPECT_FALSE(LudrimSpake2Confirms(ka, a.Inbound(), LudrimSpake2Confirmation(ka, a.Outbound())));
    TLudrimSpake2 a2("12-plum-river", "id");
    a2.Start();
    const QByteArray kc = *c.Finish(a2.Start());
    const QByteArray ka2 = *a2.Finish(mc);
    EXPECT_FALSE(LudrimSpake2Confirms(ka2, a2.Inbound(), LudrimSpake2Confirmation(kc, c.Outbound())));
}

TEST(RelaySpake2, MessagesThatAreNotOfTheExchangeGiveNoKey)
{
    TLudrimSpake2 a("pw", "id"), b("pw", "id");
    const QByteArray ma = a.Start(), mb = b.Start();
    QByteArray notOnCurve = mb;
    notOnCurve[1] = char(notOnCurve[1] ^ 0x01);
    notOnCurve[32] = char(0x7f); // y of 2^255 - ... : most such values are no point of the group
    QByteArray identity(kLudrimSpake2MessageBytes, '\0');
    identity[0] = 'S';
    identity[1] = 1; // the neutral element
    QByteArray sideA = mb;
    sideA[0] = 'A';
    for (const QByteArray& bad : {ma, mb.left(32), mb + 'x', sideA, identity, QByteArray()}) {
        TLudrimSpake2 fresh("pw", "id");
        fresh.Start();
        if (bad == ma) {
            EXPECT_FALSE(a.Finish(ma)) << "our own message back";
            continue;
        }
        EXPECT_FALSE(fresh.Finish(bad)) << bad.toHex().toStdString();
    }
    EXPECT_TRUE(a.Finish(mb));
    EXPECT_FALSE(a.Finish(mb)) << "a second finish";
}

TEST(RelayBox, OpensEachBoxOnceInOrderWithItsKey)
{
    const QByteArray key(32, 'k');
    TLudrimNetBox host(key, true, 3), joiner(key, false, 3), stranger(QByteArray(32, 'x'), true, 3),
        oldEpoch(key, true, 2);
    const QByteArray b0 = host.Seal("move 0"), b1 = host.Seal("move 1"), b2 = host.Seal("move 2");
    QByteArray plain;
    EXPECT_EQ(joiner.Open(b1, plain), TLudrimNetBoxOpen::Gap);
    EXPECT_EQ(joiner.Open(b0, plain), TLudrimNetBoxOpen::Ok);
    EXPECT_EQ(plain, "move 0");
    EXPECT_EQ(joiner.Open(b0, plain), TLudrimNetBoxOpen::Replayed);
    QByteArray altered = b1;
    altered[altered.size() - 1] = char(altered[altered.size() - 1] ^ 1);
    QByteArray renumbered = b2;
    renumbered[11] = 1; // b2's box under b1's counter
    const QByteArray cases[] = {altered, renumbered, stranger.Seal("move 1"), QByteArray("\0\0\0\3", 4) + QByteArray(36, '\0'), b1.left(20)};
    for (const QByteArray& bad : cases)
        EXPECT_EQ(joiner.Open(bad, plain), TLudrimNetBoxOpen::Forged) << bad.toHex().toStdString();
    EXPECT_EQ(joiner.Open(oldEpoch.Seal("move 1"), plain), TLudrimNetBoxOpen::OtherEpoch);
    // The joiner's own box sent back to it: the other direction's key does not open it.
    EXPECT_EQ(host.Open(host.Seal("x"), plain), TLudrimNetBoxOpen::Forged);
    EXPECT_EQ(joiner.Open(b1, plain), TLudrimNetBoxOpen::Ok);
    EXPECT_EQ(plain, "move 1");
    EXPECT_EQ(joiner.Open(b2, plain), TLudrimNetBoxOpen::Ok);
    EXPECT_EQ(joiner.Received(), 3u);
    EXPECT_EQ(LudrimNetBoxEpoch(b2), 3u);
}
