// The message reader over bytes: every type survives the wire, a short frame waits for more, and
// each kind of bad input is refused with its own text.
#include "net_fixture.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamWriter>
#include <QCborValue>
#include <QFile>

using namespace nettest;

namespace {

// Puts the length before the bytes, highest byte first: 300 bytes get the prefix 00 00 01 2C. The
// content is not checked, so tests can frame broken CBOR with a correct length.
QByteArray Frame(const QByteArray& cbor)
{
    const auto n = static_cast<quint32>(cbor.size());
    QByteArray f;
    f.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return f + cbor;
}

// A move whose index the test writes as it likes.
QByteArray MoveWithIndex(const std::function<void(QCborStreamWriter&)>& index)
{
    QByteArray out;
    // Written as a stream because QCborValue keeps integers in 64 signed bits and could not hold
    // the extreme values tested below.
    QCborStreamWriter w(&out);
    // The map announces four pairs, so the callback must append exactly one value or the CBOR
    // itself is malformed.
    w.startMap(4);
    w.append(QLatin1String("type"));
    w.append(QLatin1String("move"));
    w.append(QLatin1String("number"));
    w.append(0);
    w.append(QLatin1String("index"));
    index(w);
    w.append(QLatin1String("value"));
    w.append(0);
    w.endMap();
    return out;
}

// A file that cannot be opened is recorded as a failure, but the test goes on with empty bytes.
QByteArray CorpusFile(const char* name)
{
    QFile f(QStringLiteral(LUDRIM_NET_CORPUS "/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Encodes a message, cuts off the length header and parses the rest back into a map, so a test can
// start from a valid message and change a single key.
QCborMap MapOf(const TLudrimNetMessage& m)
{
    return QCborValue::fromCbor(LudrimNetEncode(m).mid(kLudrimNetHeader)).toMap();
}

// Fixed size and seed give the same board and the same three moves on each call.
TLudrimNetMessage SampleStart()
{
    TLudrimNetMessage m = MessageOf(TLudrimNetType::Start);
    m.Name = QStringLiteral("Zoë");
    m.Side = 1;
    m.Position = LudrimGenerateBoard(9, 42);
    // The moves are made on a copy, since a Start carries the board from before its record.
    TLudrimPosition p = m.Position;
    for (int k = 0; k < 3; ++k) {
        const int i = LudrimClassicChoice(p);
        // Mover and cell value are read before Make changes the position.
        m.Record.push_back({p.Mover(), i, p.Cell(p.LineCol(i), p.LineRow(i))});
        p.Make(i);
    }
    return m;
}

} // namespace

// Encodes one or more messages of each type, reads them back and compares all fields, including
// those a type does not use, which must come back with their defaults.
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
    // The negative value checks that the sign survives the wire.
    move.Number = 17, move.Index = 11, move.Value = -9;
    all.push_back(move);
    TLudrimNetMessage offer = MessageOf(TLudrimNetType::Offer);
    offer.Size = 12;
    all.push_back(offer);
    TLudrimNetMessage answer = MessageOf(TLudrimNetType::Answer);
    answer.Accept = true;
    all.push_back(answer);
    all.push_back(LudrimNetRefusal(TLudrimNetReason::MovesForOther));
    all.push_back(LudrimNetRefusal(TLudrimNetReason::Version, 1)); // a text, for version 1
    for (TLudrimNetType t : {TLudrimNetType::Resign, TLudrimNetType::Heartbeat, TLudrimNetType::Bye})
        all.push_back(MessageOf(t));

    for (const TLudrimNetMessage& m : all) {
        SCOPED_TRACE(LudrimNetTypeName(m.Type));
        // The four extra bytes stand for the start of a next frame. The reader must leave them, so
        // Used is the full size minus 4.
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
        // A reason code is expected only from an error of version 2 or later; version 1 sends a
        // text instead, and its reason reads as 0.
        EXPECT_EQ(got.Reason, m.Type == TLudrimNetType::Error && m.Version >= 2 ? m.Reason : 0);
        EXPECT_TRUE(got.Record == m.Record);
        if (m.Type == TLudrimNetType::Start) {
            EXPECT_TRUE(got.Position == m.Position);
        }
    }
}

TEST(NetMessage, PartOfAFrameWaitsForTheRest)
{
    const QByteArray wire = LudrimNetEncode(SampleStart());
    // Tries each proper prefix, from no bytes at all, through a cut length header, to a frame that
    // lacks its last byte. None of them may be taken for an error.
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
    // As a signed number this length would be -1 and slip under an upper limit, so it has to be
    // compared as unsigned.
    EXPECT_EQ(LudrimNetRead(QByteArray("\xff\xff\xff\xff", 4)).Status, TLudrimNetReadStatus::Bad);
}

// Most rows take a valid message and break one thing in it, so the expected text shows which check
// refused it.
TEST(NetMessage, BadMessagesAreRefusedWithAReason)
{
    const QCborMap start = MapOf(SampleStart());
    // The map comes in by value, so each change is made to a copy and the base messages stay valid
    // for the other rows.
    const auto with = [](QCborMap m, const char* key, const QCborValue& v) {
        m.insert(QLatin1String(key), v);
        return m;
    };
    const auto without = [](QCborMap m, const char* key) {
        m.remove(QLatin1String(key));
        return m;
    };
    QCborMap position = start.value(QLatin1String("position")).toMap();
    // Kept apart from the position so that one row can replace two cells and leave the number of
    // cells right.
    QCborArray cells = position.value(QLatin1String("cells")).toArray();
    QCborMap hello = MapOf([] {
        TLudrimNetMessage m = MessageOf(TLudrimNetType::Hello);
        m.Code = kCode;
        return m;
    }());
    QCborMap move = MapOf(MessageOf(TLudrimNetType::Move));
    // Error needs to be only a part of the reader's text, so the wording around it may change
    // without touching the table.
    struct TCase {
        const char* Name;
        QByteArray Cbor;
        const char* Error; // a part of the text
    };
    // QCborNegativeInteger takes the absolute value, with 0 standing for 2^64; so 2^63 + 1 gives
    // -2^63 - 1, one below the smallest qint64. The byte 0x81 opens an array of one item, so
    // twenty of them nest twenty deep. The shifted marker column is taken modulo 9 to stay on the
    // board, which leaves the marker on the wrong cell as the only fault. A record of 145 moves is
    // one more than a 12 by 12 board has cells.
    const std::vector<TCase> cases = {
        {"not CBOR", QByteArray("\xff\x00garbage", 9), "not valid CBOR"},
        {"bytes after the map", QCborValue(hello).toCbor() + QByteArray(1, '\0'), "not valid CBOR"},
        {"an array", QCborValue(QCborArray{1, 2}).toCbor(), "not a map"},
        {"no type", QCborValue(without(hello, "type")).toCbor(), "'type' is missing"},
        {"type not a text", QCborValue(with(hello, "type", 3)).toCbor(), "'type' is not a text"},
        {"unknown type", QCborValue(with(hello, "type", QStringLiteral("teleport"))).toCbor(), "Unknown message type"},
        {"other version", QCborValue(with(hello, "version", kLudrimNetVersion + 1)).toCbor(), "another version"},
        {"-2^64, once read as 0", MoveWithIndex([](QCborStreamWriter& w) { w.append(QCborNegativeInteger(0)); }), "does not fit"},
        {"-2^63 - 1", MoveWithIndex([](QCborStreamWriter& w) { w.append(QCborNegativeInteger(quint64(1) << 63 | 1)); }), "does not fit"},
        {"2^64 - 1", MoveWithIndex([](QCborStreamWriter& w) { w.append(~quint64(0)); }), "does not fit"},
        {"nested past the game's depth", QByteArray(20, char(0x81)) + QByteArray(1, '\0'), "nested deeper"},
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
        // The length is right for each row, so a refusal comes from the content and not from the
        // framing.
        const TLudrimNetRead r = LudrimNetRead(Frame(c.Cbor));
        ASSERT_EQ(r.Status, TLudrimNetReadStatus::Bad);
        EXPECT_TRUE(r.Error.contains(QLatin1String(c.Error))) << r.Error.toStdString();
    }
}

// The fuzz target's seeds (and any finding added to them) read as recorded here.
TEST(NetMessage, SeedCorpusReadsAsRecorded)
{
    // Types lists the messages in the order they stand in the file, since one file may hold
    // several frames.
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
        // one row for each finding of a hostile peer
        {"move-minus-2p64.bin", {}},       {"hello-v1.bin", {}},
        {"error-v1.bin", {T::Error}},      {"hello-control-name.bin", {T::Hello}},
        {"error-unknown-reason.bin", {T::Error}}, {"ready-forged.bin", {T::Ready}},
        {"heartbeats-before-hello.bin", {T::Heartbeat, T::Heartbeat, T::Heartbeat, T::Hello}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.File);
        QByteArray rest = CorpusFile(c.File);
        std::vector<TLudrimNetType> types;
        // Takes one frame at a time from the front and stops at the first result that is not a
        // message, be it a refusal or a need for more bytes. For moves.bin this gives three
        // rounds, and then the empty rest ends the loop.
        for (TLudrimNetRead r = LudrimNetRead(rest); r.Status == TLudrimNetReadStatus::Message; r = LudrimNetRead(rest)) {
            types.push_back(r.Message.Type);
            rest.remove(0, r.Used);
        }
        EXPECT_EQ(types, c.Types);
        // A readable file must be used up to its last byte, while a refused one must leave bytes
        // behind. A refused row whose file is empty or could not be opened therefore fails here
        // too.
        EXPECT_EQ(rest.isEmpty(), !c.Types.empty());
    }
}

// Refusals travel as codes: each is worded by the side that reads it, an unknown code generically,
// an older peer's text never shown; an older peer is answered in the form it reads.
TEST(NetMessage, RefusalsAreWordedByTheReader)
{
    // Hands on the message without its status, so the checks on the message below are what show
    // that the file was read.
    const auto read = [](const char* file) { return LudrimNetRead(CorpusFile(file)).Message; };
    EXPECT_EQ(LudrimNetRefusalText(read("error.bin")), QStringLiteral("The join code is wrong"));
    const TLudrimNetMessage old = read("error-v1.bin");
    EXPECT_EQ(old.Version, 1);
    EXPECT_TRUE(LudrimNetRefusalText(old).contains(QStringLiteral("older version")));
    // The reader words the refusal itself, so no part of the text the old peer sent may show up in
    // it.
    EXPECT_FALSE(LudrimNetRefusalText(old).contains(QStringLiteral("score")));
    const TLudrimNetMessage unknown = read("error-unknown-reason.bin");
    // A code this side does not know is kept as it came, not refused, so that the generic text can
    // name the number.
    EXPECT_EQ(unknown.Reason, 999);
    EXPECT_TRUE(LudrimNetRefusalText(unknown).contains(QStringLiteral("reason 999")));

    // Although the hello is refused, the result still carries the reason and the peer's version.
    // The caller needs both to build an answer that the peer can read.
    const TLudrimNetRead v1 = LudrimNetRead(CorpusFile("hello-v1.bin"));
    ASSERT_EQ(v1.Status, TLudrimNetReadStatus::Bad);
    EXPECT_EQ(v1.Reason, TLudrimNetReason::Version);
    EXPECT_EQ(v1.PeerVersion, 1);
    // What version 1 reads: a map of type and text alone.
    const QCborMap answer = MapOf(LudrimNetRefusal(v1.Reason, v1.PeerVersion));
    EXPECT_EQ(answer.size(), 2);
    // The text names the version the older peer would need, as that peer knows no reason codes.
    EXPECT_TRUE(answer.value(QLatin1String("text")).toString().contains(QStringLiteral("version 2")));
}

// Each control or layout character becomes one U+FFFD and the rest stays, so the reader can see
// that something was there.
TEST(NetMessage, ControlCharactersFromTheWireAreMadeVisible)
{
    // Letters outside ASCII must pass unchanged. From the escape sequence only the escape
    // character is replaced, and "[2Jx" stays as plain text. U+202E turns the direction of writing
    // and U+2028 separates lines, so they count although they are not ASCII controls. 0x9B is the
    // single-character form of escape and "[", which a filter for codes below 32 would miss.
    const struct {
        QString In;
        QString Out;
    } cases[] = {
        {QStringLiteral("Zoë Ann"), QStringLiteral("Zoë Ann")},
        {QStringLiteral("a\nb\r"), QStringLiteral("a\uFFFDb\uFFFD")},
        {QStringLiteral("\x1b[2Jx"), QStringLiteral("\uFFFD[2Jx")},
        {QStringLiteral("x\u202Ey\u2028"), QStringLiteral("x\uFFFDy\uFFFD")},
        {QString(QChar(0x9B)) + QStringLiteral("1m"), QStringLiteral("\uFFFD1m")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LudrimNetPrintable(c.In), c.Out) << c.In.toStdString();
}
