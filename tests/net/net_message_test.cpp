// The message reader over bytes: every type survives the wire, a short frame waits for more, and
// each kind of bad input is refused with its own text.
#include "net_fixture.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QFile>

using namespace nettest;

namespace {

QByteArray Frame(const QByteArray& cbor)
{
    const auto n = static_cast<quint32>(cbor.size());
    QByteArray f;
    f.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return f + cbor;
}

QCborMap MapOf(const TLudrimNetMessage& m)
{
    return QCborValue::fromCbor(LudrimNetEncode(m).mid(kLudrimNetHeader)).toMap();
}

TLudrimNetMessage SampleStart()
{
    TLudrimNetMessage m = MessageOf(TLudrimNetType::Start);
    m.Name = QStringLiteral("Zoë");
    m.Side = 1;
    m.Position = LudrimGenerateBoard(9, 42);
    TLudrimPosition p = m.Position;
    for (int k = 0; k < 3; ++k) {
        const int i = LudrimClassicChoice(p);
        m.Record.push_back({p.Mover(), i, p.Cell(p.LineCol(i), p.LineRow(i))});
        p.Make(i);
    }
    return m;
}

} // namespace

TEST(NetMessage, EveryTypeReadsBackAsWritten)
{
    std::vector<TLudrimNetMessage> all;
    TLudrimNetMessage hello = MessageOf(TLudrimNetType::Hello);
    hello.Code = QStringLiteral("012345");
    hello.Name = QStringLiteral("Ann");
    all.push_back(hello);
    all.push_back(SampleStart());
    TLudrimNetMessage ready = MessageOf(TLudrimNetType::Ready);
    ready.Record = SampleStart().Record;
    all.push_back(ready);
    TLudrimNetMessage move = MessageOf(TLudrimNetType::Move);
    move.Number = 17, move.Index = 11, move.Value = -9;
    all.push_back(move);
    TLudrimNetMessage offer = MessageOf(TLudrimNetType::Offer);
    offer.Size = 12;
    all.push_back(offer);
    TLudrimNetMessage answer = MessageOf(TLudrimNetType::Answer);
    answer.Accept = true;
    all.push_back(answer);
    TLudrimNetMessage error = MessageOf(TLudrimNetType::Error);
    error.Text = QStringLiteral("no");
    all.push_back(error);
    for (TLudrimNetType t : {TLudrimNetType::Resign, TLudrimNetType::Heartbeat, TLudrimNetType::Bye})
        all.push_back(MessageOf(t));

    for (const TLudrimNetMessage& m : all) {
        SCOPED_TRACE(LudrimNetTypeName(m.Type));
        const QByteArray wire = LudrimNetEncode(m) + QByteArray("tail");
        const TLudrimNetRead r = LudrimNetRead(wire);
        ASSERT_EQ(r.Status, TLudrimNetReadStatus::Message) << r.Error.toStdString();
        EXPECT_EQ(r.Used, wire.size() - 4);
        const TLudrimNetMessage& got = r.Message;
        EXPECT_EQ(got.Type, m.Type);
        EXPECT_EQ(got.Code, m.Code);
        EXPECT_EQ(got.Name, m.Name);
        EXPECT_EQ(got.Text, m.Text);
        EXPECT_EQ(got.Side, m.Side);
        EXPECT_EQ(got.Number, m.Number);
        EXPECT_EQ(got.Index, m.Index);
        EXPECT_EQ(got.Value, m.Value);
        EXPECT_EQ(got.Size, m.Size);
        EXPECT_EQ(got.Accept, m.Accept);
        EXPECT_TRUE(got.Record == m.Record);
        if (m.Type == TLudrimNetType::Start) {
            EXPECT_TRUE(got.Position == m.Position);
        }
    }
}

TEST(NetMessage, PartOfAFrameWaitsForTheRest)
{
    const QByteArray wire = LudrimNetEncode(SampleStart());
    for (qsizetype n = 0; n < wire.size(); ++n)
        ASSERT_EQ(LudrimNetRead(wire.left(n)).Status, TLudrimNetReadStatus::NeedMore) << n;
}

// Guards the cap: a length over 64 KiB is refused from its four bytes alone, before any wait.
TEST(NetMessage, LengthOverTheCapIsRefusedAtOnce)
{
    const quint32 n = kLudrimNetMaxMessage + 1;
    QByteArray h;
    h.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    const TLudrimNetRead r = LudrimNetRead(h);
    EXPECT_EQ(r.Status, TLudrimNetReadStatus::Bad);
    EXPECT_TRUE(r.Error.contains(QStringLiteral("64 KiB")));
    EXPECT_EQ(LudrimNetRead(QByteArray("\xff\xff\xff\xff", 4)).Status, TLudrimNetReadStatus::Bad);
}

TEST(NetMessage, BadMessagesAreRefusedWithAReason)
{
    const QCborMap start = MapOf(SampleStart());
    const auto with = [](QCborMap m, const char* key, const QCborValue& v) {
        m.insert(QLatin1String(key), v);
        return m;
    };
    const auto without = [](QCborMap m, const char* key) {
        m.remove(QLatin1String(key));
        return m;
    };
    QCborMap position = start.value(QLatin1String("position")).toMap();
    QCborArray cells = position.value(QLatin1String("cells")).toArray();
    QCborMap hello = MapOf([] {
        TLudrimNetMessage m = MessageOf(TLudrimNetType::Hello);
        m.Code = kCode;
        return m;
    }());
    QCborMap move = MapOf(MessageOf(TLudrimNetType::Move));
    struct TCase {
        const char* Name;
        QByteArray Cbor;
        const char* Error; // a part of the text
    };
    const std::vector<TCase> cases = {
        {"not CBOR", QByteArray("\xff\x00garbage", 9), "not valid CBOR"},
        {"bytes after the map", QCborValue(hello).toCbor() + QByteArray(1, '\0'), "not valid CBOR"},
        {"an array", QCborValue(QCborArray{1, 2}).toCbor(), "not a map"},
        {"no type", QCborValue(without(hello, "type")).toCbor(), "'type' is missing"},
        {"type not a text", QCborValue(with(hello, "type", 3)).toCbor(), "'type' is not a text"},
        {"unknown type", QCborValue(with(hello, "type", QStringLiteral("teleport"))).toCbor(), "Unknown message type"},
        {"other version", QCborValue(with(hello, "version", 2)).toCbor(), "another version"},
        {"no version", QCborValue(without(hello, "version")).toCbor(), "'version' is missing"},
        {"code not digits", QCborValue(with(hello, "code", QStringLiteral("12a456"))).toCbor(), "six digits"},
        {"name too long", QCborValue(with(hello, "name", QString(kLudrimNetMaxName + 1, QLatin1Char('x')))).toCbor(), "too long"},
        {"missing field", QCborValue(without(move, "index")).toCbor(), "'index' is missing"},
        {"ill-typed field", QCborValue(with(move, "index", QStringLiteral("3"))).toCbor(), "'index' is not a whole number"},
        {"field out of range", QCborValue(with(move, "index", 12)).toCbor(), "'index' is out of range"},
        {"field of another type", QCborValue(with(move, "code", kCode)).toCbor(), "does not have"},
        {"answer not yes or no", QCborValue(with(MapOf(MessageOf(TLudrimNetType::Answer)), "accept", 1)).toCbor(), "not yes or no"},
        {"cells short", QCborValue(with(start, "position", with(position, "cells", QCborArray{1, 2}))).toCbor(), "does not fit"},
        {"cell out of range", QCborValue(with(start, "position", with(position, "cells", [&] { QCborArray c = cells; c[0] = 1000; c[1] = 1000; return c; }()))).toCbor(), "out of range"},
        {"marker cell with a value", QCborValue(with(start, "position", with(position, "markerCol", (position.value(QLatin1String("markerCol")).toInteger() + 1) % 9))).toCbor(), "marker"},
        {"side too big", QCborValue(with(start, "position", with(position, "side", 13))).toCbor(), "'side' is out of range"},
        {"record holds a number", QCborValue(with(start, "record", QCborArray{5})).toCbor(), "not a move"},
        {"record too long", QCborValue(with(start, "record", [] { QCborArray a; for (int k = 0; k < 145; ++k) a.append(QCborArray{0, 0, 0}); return a; }())).toCbor(), "too long"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TLudrimNetRead r = LudrimNetRead(Frame(c.Cbor));
        ASSERT_EQ(r.Status, TLudrimNetReadStatus::Bad);
        EXPECT_TRUE(r.Error.contains(QLatin1String(c.Error))) << r.Error.toStdString();
    }
}

// The fuzz target's seeds (and any finding added to them) read as recorded here.
TEST(NetMessage, SeedCorpusReadsAsRecorded)
{
    struct TCase {
        const char* File;
        std::vector<TLudrimNetType> Types; // empty: refused
    };
    using T = TLudrimNetType;
    const std::vector<TCase> cases = {
        {"hello.bin", {T::Hello}},   {"start.bin", {T::Start}},   {"ready.bin", {T::Ready}},
        {"move.bin", {T::Move}},     {"resign.bin", {T::Resign}}, {"offer.bin", {T::Offer}},
        {"answer.bin", {T::Answer}}, {"error.bin", {T::Error}},   {"bye.bin", {T::Bye}},
        {"heartbeat.bin", {T::Heartbeat}}, {"moves.bin", {T::Heartbeat, T::Move, T::Resign}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        QFile file(QStringLiteral(LUDRIM_NET_CORPUS "/") + QLatin1String(c.File));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray rest = file.readAll();
        std::vector<TLudrimNetType> types;
        for (TLudrimNetRead r = LudrimNetRead(rest); r.Status == TLudrimNetReadStatus::Message; r = LudrimNetRead(rest)) {
            types.push_back(r.Message.Type);
            rest.remove(0, r.Used);
        }
        EXPECT_EQ(types, c.Types);
        EXPECT_TRUE(rest.isEmpty());
    }
}
