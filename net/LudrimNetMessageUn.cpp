// Messages to and from CBOR. Decoding trusts nothing: every field is looked up by name, checked
// for its type and range, and a map with a field its type does not have is refused.
#include "net/LudrimNetMessageUn.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>
#include <QCoreApplication>

#include <array>
#include <limits>
#include <set>

namespace {

constexpr int kCellLimit = 99; // a cell's value on the wire: -99 .. 99
// The cell count of the largest board; it bounds the list of cells, the record, the move count and
// a move's number.
constexpr int kMaxMoves = kLudrimMaxSide * kLudrimMaxSide;

// Indexed by the value of TLudrimNetType, and LudrimNetDecode casts the index back to the type:
// the order must match the enum, and each word is part of the wire format.
const std::array<const char*, 10> kTypeNames = {"hello", "start",  "ready",     "move",  "resign",
                                                "offer", "answer", "heartbeat", "error", "bye"};


// The fields of one map, each taken once; the first fault is kept as the error.
class TFields {
public:
    // Keeps a reference, not a copy: the map must live as long as the reader.
    explicit TFields(const QCborMap& Map) : FMap(Map) {}

    bool Ok() const { return FError.isEmpty(); }
    const QString& Error() const { return FError; }
    TLudrimNetReason Reason() const { return FReason; }
    int PeerVersion() const { return FPeerVersion; }
    // The peer named another version: what goes back says so, in a form it reads.
    void FailVersion(const QString& text, int peerVersion)
    {
        // An earlier fault keeps its own text and reason, so a version fault counts only when it
        // is the first one found.
        if (!Ok())
            return;
        Fail(text);
        FReason = TLudrimNetReason::Version;
        FPeerVersion = peerVersion;
    }
    // Every field of the map counts as taken (an error passes over fields it does not know).
    void TakeAll()
    {
        // Keys that are not strings stay untaken, so CheckNoOthers refuses them even in an error.
        for (auto it = FMap.constBegin(); it != FMap.constEnd(); ++it)
            if (it.key().isString())
                FTaken.insert(it.key().toString());
    }

    bool Has(const char* key) const { return FMap.contains(QLatin1String(key)); }
    // After the first fault this and the typed readers below do nothing but return a harmless
    // fallback. Callers can therefore read field after field and test Ok() once at the end.
    QCborValue Take(const char* key)
    {
        if (!Ok())
            return {};
        FTaken.insert(QString::fromLatin1(key));
        const QCborValue v = FMap.value(QLatin1String(key));
        // A field that holds null is present and passes here; the typed reader then refuses it for
        // its type.
        if (v.isUndefined())
            Fail(QCoreApplication::translate("TLudrimNet", "The field '%1' is missing").arg(QLatin1String(key)));
        return v;
    }
    // The fallback on any fault is low, so the result lies in the range even for a bad message and
    // can go on to size a board or index a cell.
    int Int(const char* key, int low, int high)
    {
        const QCborValue v = Take(key);
        if (!Ok())
            return low;
        if (!v.isInteger())
            return Fail(QCoreApplication::translate("TLudrimNet", "The field '%1' is not a whole number").arg(QLatin1String(key))), low;
        return Range(key, v.toInteger(), low, high);
    }
    // Compares in 64 bits before narrowing: 4294967297 cast to int first would come out as 1 and
    // pass as a good value.
    int Range(const char* key, qint64 value, int low, int high)
    {
        if (value < low || value > high)
            return Fail(QCoreApplication::translate("TLudrimNet", "The field '%1' is out of range").arg(QLatin1String(key))), low;
        return static_cast<int>(value);
    }
    QString Text(const char* key, int maxLength)
    {
        const QCborValue v = Take(key);
        if (!Ok())
            return {};
        if (!v.isString())
            return Fail(QCoreApplication::translate("TLudrimNet", "The field '%1' is not a text").arg(QLatin1String(key))), QString();
        const QString s = v.toString();
        // The length is counted in UTF-16 units, so a character outside the basic plane counts as
        // two.
        if (s.size() > maxLength)
            return Fail(QCoreApplication::translate("TLudrimNet", "The field '%1' is too long").arg(QLatin1String(key))), QString();
        return s;
    }
    bool Bool(const char* key)
    {
        const QCborValue v = Take(key);
        if (Ok() && !v.isBool())
            Fail(QCoreApplication::translate("TLudrimNet", "The field '%1' is not yes or no").arg(QLatin1String(key)));
        return v.isTrue();
    }
    QCborArray Array(const char* key, qsizetype maxCount)
    {
        const QCborValue v = Take(key);
        if (!Ok())
            return {};
        if (!v.isArray())
            return Fail(QCoreApplication::translate("TLudrimNet", "The field '%1' is not a list").arg(QLatin1String(key))), QCborArray();
        if (v.toArray().size() > maxCount)
            return Fail(QCoreApplication::translate("TLudrimNet", "The field '%1' is too long").arg(QLatin1String(key))), QCborArray();
        return v.toArray();
    }
    QCborMap Map(const char* key)
    {
        const QCborValue v = Take(key);
        if (Ok() && !v.isMap())
            Fail(QCoreApplication::translate("TLudrimNet", "The field '%1' is not a map").arg(QLatin1String(key)));
        // Gives an empty map after a fault; ReadPosition then fails on its first field, but the
        // outer reader keeps the fault it already has.
        return v.toMap();
    }
    // Every field of the map must have been taken.
    void CheckNoOthers()
    {
        // Must run after all the reads, since it compares the map's keys with what they took.
        if (!Ok())
            return;
        for (auto it = FMap.constBegin(); it != FMap.constEnd(); ++it) {
            const QCborValue key = it.key();
            if (!key.isString() || !FTaken.count(key.toString()))
                return Fail(QCoreApplication::translate("TLudrimNet", "The message has a field its type does not have"));
        }
    }
    void Fail(const QString& text)
    {
        // Later faults are often only consequences of the first, so they do not replace it.
        if (Ok())
            FError = text;
    }

private:
    const QCborMap& FMap;
    std::set<QString> FTaken;
    QString FError;
    TLudrimNetReason FReason = TLudrimNetReason::NotProtocol;
    int FPeerVersion = kLudrimNetVersion;
};

// QCborValue reads a negative integer below -2^63 as 0 (and one above 2^63 - 1 as a double): every
// integer of the frame is checked for fitting 64 bits before the frame is made a value. The
// game's maps nest four deep; deeper is not the protocol.
constexpr int kMaxDepth = 8;
// Walks the frame with a depth counter instead of recursion. An empty result means no fault of
// these two kinds; bytes that are not CBOR also end the walk with an empty result, and the full
// read in LudrimNetDecode reports them.
QString CheckIntegers(const QByteArray& cbor)
{
    const QString deep = QCoreApplication::translate("TLudrimNet", "The message is nested deeper than the game's messages");
    const QString big = QCoreApplication::translate("TLudrimNet", "The message holds a number that does not fit");
    constexpr auto top = quint64(std::numeric_limits<qint64>::max());
    QCborStreamReader r(cbor);
    int depth = 0;
    while (r.lastError() == QCborError::NoError && r.isValid()) {
        // The end of a container: step out of it and go on with its parent. Leaving the outermost
        // one ends the walk, and bytes after it are caught by the offset check in LudrimNetDecode.
        if (depth > 0 && !r.hasNext()) {
            if (!r.leaveContainer())
                break;
            if (--depth == 0)
                break;
            continue;
        }
        // top is 2^63 - 1, so 9223372036854775807 passes and 9223372036854775808 is refused.
        if (r.isUnsignedInteger() && r.toUnsignedInteger() > top)
            return big;
        // The magnitude of a negative integer: -1 is 1, -2^63 is 2^63, and -2^64 is 0.
        if (r.isNegativeInteger() && (quint64(r.toNegativeInteger()) == 0 || quint64(r.toNegativeInteger()) > top + 1))
            return big;
        if (r.isContainer()) {
            if (++depth > kMaxDepth)
                return deep;
            if (!r.enterContainer())
                break; // not CBOR: the full read says so
            continue;
        }
        if (!r.next() || depth == 0)
            break;
    }
    return {};
}

// The marker's cell and the taken cells travel as null.
QCborValue CellValue(TLudrimCell cell)
{
    return LudrimIsValue(cell) ? QCborValue(qint64(cell)) : QCborValue(nullptr);
}

// The keys must be the very ones ReadPosition takes: a missing one fails there, and so does an
// additional one.
QCborMap PositionMap(const TLudrimPosition& p)
{
    QCborArray cells;
    // Row by row, the order ReadCells undoes: cell (col, row) stands at row * side + col.
    for (int row = 0; row < p.Side(); ++row)
        for (int col = 0; col < p.Side(); ++col)
            cells.append(CellValue(p.Cell(col, row)));
    QCborMap m;
    m.insert(QLatin1String("side"), p.Side());
    m.insert(QLatin1String("cells"), cells);
    m.insert(QLatin1String("markerCol"), p.MarkerCol());
    m.insert(QLatin1String("markerRow"), p.MarkerRow());
    m.insert(QLatin1String("mover"), p.Mover());
    m.insert(QLatin1String("scores"), QCborArray{p.Score(0), p.Score(1)});
    m.insert(QLatin1String("last"), p.LastValue());
    m.insert(QLatin1String("moves"), p.MovesMade());
    return m;
}

// A move travels as a bare list whose places carry the meaning, as ReadRecord expects: mover 0,
// index 3, value 7 becomes [0, 3, 7].
QCborArray RecordArray(const TLudrimMoveRecord& record)
{
    QCborArray a;
    for (const TLudrimRecordedMove& m : record)
        a.append(QCborArray{m.Mover, m.Index, m.Value});
    return a;
}

// Elements of a list have no name of their own, so key names the list in the fault's text. Like
// TFields::Int it returns low on any fault.
int ArrayInt(TFields& f, const QCborValue& v, const char* key, int low, int high)
{
    if (!v.isInteger() && f.Ok())
        f.Fail(QCoreApplication::translate("TLudrimNet", "The field '%1' is not a whole number").arg(QLatin1String(key)));
    return f.Ok() ? f.Range(key, v.toInteger(), low, high) : low;
}

void ReadCells(TFields& f, const QCborArray& cells, TLudrimPosition& p)
{
    // The reader's limit on the list is that of the largest board; the exact count depends on the
    // side and has to hold before k is turned into a column and row.
    if (f.Ok() && cells.size() != p.Side() * p.Side())
        return f.Fail(QCoreApplication::translate("TLudrimNet", "The field 'cells' does not fit the board"));
    for (qsizetype k = 0; k < cells.size() && f.Ok(); ++k) {
        // On a board of side 8, k = 19 would be column 3, row 2.
        const int col = static_cast<int>(k % p.Side());
        const int row = static_cast<int>(k / p.Side());
        // The marker's own cell arrives as null too and counts as taken until ReadPosition puts
        // the marker there.
        if (cells[k].isNull())
            p.SetCell(col, row, kCellTaken);
        else
            p.SetCell(col, row, ArrayInt(f, cells[k], "cells", -kCellLimit, kCellLimit));
    }
}

// Uses a reader of its own for the nested map, so unknown fields inside the position are refused
// as well. The side is read first because the board, the cell count and the marker's range depend
// on it. On a fault the returned position is only a filler, and outer carries the error.
TLudrimPosition ReadPosition(TFields& outer, const QCborMap& map)
{
    TFields f(map);
    TLudrimPosition p(f.Int("side", kLudrimMinSide, kLudrimMaxSide));
    ReadCells(f, f.Array("cells", kMaxMoves), p);
    const int col = f.Int("markerCol", 0, p.Side() - 1);
    const int row = f.Int("markerRow", 0, p.Side() - 1);
    // Checked before the marker is set, since SetCell below would overwrite a value sent for that
    // cell and hide the contradiction.
    if (f.Ok() && p.Cell(col, row) != kCellTaken)
        f.Fail(QCoreApplication::translate("TLudrimNet", "The marker's cell holds a value"));
    p.SetMarker(col, row);
    p.SetCell(col, row, kCellMarker);
    p.SetMover(f.Int("mover", 0, 1));
    const QCborArray scores = f.Array("scores", 2);
    if (f.Ok() && scores.size() != 2)
        f.Fail(QCoreApplication::translate("TLudrimNet", "The field 'scores' does not hold two scores"));
    for (int player = 0; player < 2 && f.Ok(); ++player)
        p.SetScore(player, ArrayInt(f, scores[player], "scores", -kLudrimNetMaxScore, kLudrimNetMaxScore));
    p.SetLastValue(f.Int("last", -kCellLimit, kCellLimit));
    p.SetMovesMade(f.Int("moves", 0, kMaxMoves));
    f.CheckNoOthers();
    // Handed on at the end; outer keeps it only if it has no fault yet.
    if (!f.Ok())
        outer.Fail(f.Error());
    return p;
}

// Checks shape and ranges only, not whether the moves can be played from the start position. A
// Ready message carries no board, so the index is bounded by the largest side rather than the side
// of the game.
TLudrimMoveRecord ReadRecord(TFields& f)
{
    TLudrimMoveRecord record;
    const QCborArray moves = f.Array("record", kMaxMoves);
    for (const QCborValue& v : moves) {
        if (!f.Ok())
            break;
        // Gives an empty list when v is not one; the test below refuses that together with a wrong
        // length.
        const QCborArray m = v.toArray();
        if (!v.isArray() || m.size() != 3) {
            f.Fail(QCoreApplication::translate("TLudrimNet", "The field 'record' holds something that is not a move"));
            break;
        }
        TLudrimRecordedMove move;
        move.Mover = ArrayInt(f, m[0], "record", 0, 1);
        move.Index = ArrayInt(f, m[1], "record", 0, kLudrimMaxSide - 1);
        move.Value = ArrayInt(f, m[2], "record", -kCellLimit, kCellLimit);
        record.push_back(move);
    }
    return record;
}

// Called before the other fields of a hello or a start: another version may have other fields, and
// because the first fault stays, the peer hears of the version and not of a missing field.
void ReadVersion(TFields& f, TLudrimNetMessage& m)
{
    const QCborValue v = f.Take("version");
    // The peer's version is passed on only when it is older, from 1 up, so the refusal can take a
    // form that peer reads. Version 1 stays 1; a newer one, 0 or something that is no number is
    // answered in this program's own version. The bounds also make the cast to int lossless.
    if (f.Ok() && (!v.isInteger() || v.toInteger() != kLudrimNetVersion))
        f.FailVersion(QCoreApplication::translate("TLudrimNet", "The other side speaks another version of the game's protocol (%1; this program speaks %2)")
                          .arg(v.isInteger() ? QString::number(v.toInteger()) : QStringLiteral("?"))
                          .arg(kLudrimNetVersion),
                      v.isInteger() && v.toInteger() >= 1 && v.toInteger() < kLudrimNetVersion ? int(v.toInteger())
                                                                                               : kLudrimNetVersion);
    m.Version = kLudrimNetVersion;
}

// Takes the fields that belong to the type already set in m; LudrimNetDecode then refuses any left
// over. A new field has to be added here and in WriteFields together, or this program refuses its
// own messages.
void ReadFields(TFields& f, TLudrimNetMessage& m)
{
    switch (m.Type) {
    case TLudrimNetType::Hello:
        ReadVersion(f, m);
        m.Code = f.Text("code", 6);
        // The length limit above lets shorter texts through; this check demands exactly six
        // digits. It is skipped after a fault, when Code is merely the empty fallback.
        if (f.Ok() && !LudrimNetIsCode(m.Code))
            f.Fail(QCoreApplication::translate("TLudrimNet", "The join code is not six digits"));
        m.Name = f.Text("name", kLudrimNetMaxName);
        break;
    case TLudrimNetType::Start:
        ReadVersion(f, m);
        m.Name = f.Text("name", kLudrimNetMaxName);
        m.Side = f.Int("side", 0, 1);
        m.Position = ReadPosition(f, f.Map("position"));
        m.Record = ReadRecord(f);
        m.GivenUp = f.Int("givenUp", -1, 1);
        break;
    case TLudrimNetType::Ready:
        m.Record = ReadRecord(f);
        m.GivenUp = f.Int("givenUp", -1, 1);
        break;
    case TLudrimNetType::Move:
        m.Number = f.Int("number", 0, kMaxMoves);
        m.Index = f.Int("index", 0, kLudrimMaxSide - 1);
        m.Value = f.Int("value", -kCellLimit, kCellLimit);
        break;
    case TLudrimNetType::Offer:
        m.Size = f.Int("size", kLudrimMinSide, kLudrimMaxSide);
        break;
    case TLudrimNetType::Answer:
        m.Accept = f.Bool("accept");
        break;
    case TLudrimNetType::Error:
        // The presence of 'reason' tells the two forms of an error apart, as the older form names
        // no version.
        if (f.Has("reason")) {
            m.Reason = f.Int("reason", 0, kLudrimNetMaxReason);
            m.Version = f.Int("version", 2, std::numeric_limits<int>::max());
            // Lets a newer peer add fields to an error without its reason being lost to a
            // complaint about them. The text form below has no such allowance.
            f.TakeAll();
        } else { // version 1: a text
            m.Text = f.Text("text", kLudrimNetMaxText);
            m.Version = 1;
        }
        break;
    case TLudrimNetType::Resign:
    case TLudrimNetType::Heartbeat:
    case TLudrimNetType::Bye:
        break;
    }
}

// The counterpart of ReadFields: for each type it writes the same names that one takes, and the
// types without fields write nothing beyond the 'type' LudrimNetEncode has put in.
void WriteFields(QCborMap& map, const TLudrimNetMessage& m)
{
    const auto put = [&map](const char* key, const QCborValue& v) { map.insert(QLatin1String(key), v); };
    switch (m.Type) {
    case TLudrimNetType::Hello:
        put("version", m.Version);
        put("code", m.Code);
        put("name", m.Name);
        break;
    case TLudrimNetType::Start:
        put("version", m.Version);
        put("name", m.Name);
        put("side", m.Side);
        put("position", PositionMap(m.Position));
        put("record", RecordArray(m.Record));
        put("givenUp", m.GivenUp);
        break;
    case TLudrimNetType::Ready:
        put("record", RecordArray(m.Record));
        put("givenUp", m.GivenUp);
        break;
    case TLudrimNetType::Move:
        put("number", m.Number);
        put("index", m.Index);
        put("value", m.Value);
        break;
    case TLudrimNetType::Offer:
        put("size", m.Size);
        break;
    case TLudrimNetType::Answer:
        put("accept", m.Accept);
        break;
    case TLudrimNetType::Error:
        // The version in the message chooses the form. In the text form the reason number is not
        // written as a field.
        if (m.Version < 2) {
            put("text", m.Text);
        } else {
            put("reason", m.Reason);
            put("version", m.Version);
        }
        break;
    case TLudrimNetType::Resign:
    case TLudrimNetType::Heartbeat:
    case TLudrimNetType::Bye:
        break;
    }
}

// The default reason covers every fault but a version mismatch, which brings its own reason and
// the peer's version from TFields.
TLudrimNetRead Bad(const QString& error, TLudrimNetReason reason = TLudrimNetReason::NotProtocol,
                   int peerVersion = kLudrimNetVersion)
{
    TLudrimNetRead r;
    r.Status = TLudrimNetReadStatus::Bad;
    r.Error = error;
    r.Reason = reason;
    r.PeerVersion = peerVersion;
    return r;
}

} // namespace

const char* LudrimNetTypeName(TLudrimNetType Type) { return kTypeNames[static_cast<std::size_t>(Type)]; }

// Compares with ASCII digits on purpose of the wire format: QChar::isDigit would also accept
// digits of other scripts. "12345" fails by its length, "12 456" by its space.
bool LudrimNetIsCode(const QString& Code)
{
    if (Code.size() != 6)
        return false;
    for (QChar c : Code)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QByteArray LudrimNetEncode(const TLudrimNetMessage& Message)
{
    QCborMap map;
    map.insert(QLatin1String("type"), QLatin1String(LudrimNetTypeName(Message.Type)));
    WriteFields(map, Message);
    const QByteArray cbor = map.toCborValue().toCbor();
    // The length counts the CBOR alone, not the header, and goes out highest byte first: 300 bytes
    // give 00 00 01 2C.
    const auto n = static_cast<quint32>(cbor.size());
    QByteArray frame;
    frame.reserve(kLudrimNetHeader + cbor.size());
    frame.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return frame + cbor;
}

// Takes exactly one message body without its header. The integers are checked on the raw bytes
// because the conversion to QCborValue would already have altered those that do not fit.
TLudrimNetRead LudrimNetDecode(const QByteArray& Cbor)
{
    if (const QString error = CheckIntegers(Cbor); !error.isEmpty())
        return Bad(error);
    QCborStreamReader reader(Cbor);
    const QCborValue value = QCborValue::fromCbor(reader);
    // The value must end where the bytes end; anything after it makes the whole frame bad.
    if (reader.lastError() != QCborError::NoError || reader.currentOffset() != Cbor.size())
        return Bad(QCoreApplication::translate("TLudrimNet", "The message is not valid CBOR"));
    if (!value.isMap())
        return Bad(QCoreApplication::translate("TLudrimNet", "The message is not a map"));
    const QCborMap map = value.toMap();
    TFields f(map);
    const QString type = f.Text("type", 16);
    if (!f.Ok())
        return Bad(f.Error());
    TLudrimNetRead r;
    for (std::size_t k = 0; k < kTypeNames.size(); ++k)
        if (type == QLatin1String(kTypeNames[k])) {
            // Set before the fields are read; a fault found later returns Bad instead of r, so a
            // half-read message does not get out.
            r.Status = TLudrimNetReadStatus::Message;
            r.Message.Type = static_cast<TLudrimNetType>(k);
        }
    // The unknown type is the peer's own text inside a message for the user, hence the replacement
    // of control characters.
    if (r.Status != TLudrimNetReadStatus::Message)
        return Bad(QCoreApplication::translate("TLudrimNet", "Unknown message type '%1'").arg(LudrimNetPrintable(type)));
    ReadFields(f, r.Message);
    f.CheckNoOthers();
    if (!f.Ok())
        return Bad(f.Error(), f.Reason(), f.PeerVersion());
    // The body's length; LudrimNetRead replaces it with the length of the whole frame.
    r.Used = Cbor.size();
    return r;
}

// Looks at the first frame in Buffer only and removes nothing: the caller drops Used bytes and
// calls again until more bytes are needed.
TLudrimNetRead LudrimNetRead(const QByteArray& Buffer, qsizetype MaxFrame)
{
    if (Buffer.size() < kLudrimNetHeader)
        return TLudrimNetRead();
    // Through unsigned char, since a plain char may be signed: byte C8 must count as 200, not as
    // -56 with its upper bits set.
    const auto byte = [&Buffer](int k) { return quint32(static_cast<unsigned char>(Buffer[k])); };
    const quint32 length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    // Both length checks come before the wait for the body, so a header that announces too much is
    // refused at once and not after its bytes have been collected.
    if (length > quint32(kLudrimNetMaxMessage))
        return Bad(QCoreApplication::translate("TLudrimNet", "The message is longer than 64 KiB"));
    // Reached only with a MaxFrame below the full cap, which is how the link reads before the
    // hello is past.
    if (qsizetype(length) > MaxFrame - kLudrimNetHeader)
        return Bad(QCoreApplication::translate("TLudrimNet", "The first message is longer than a hello"));
    if (Buffer.size() < kLudrimNetHeader + qsizetype(length))
        return TLudrimNetRead();
    TLudrimNetRead r = LudrimNetDecode(Buffer.mid(kLudrimNetHeader, length));
    if (r.Status == TLudrimNetReadStatus::Message)
        r.Used = kLudrimNetHeader + length;
    return r;
}

// Builds the error in the form the peer reads: a reason number for version 2 and up, a finished
// text for version 1.
TLudrimNetMessage LudrimNetRefusal(TLudrimNetReason Reason, int PeerVersion)
{
    TLudrimNetMessage m;
    m.Type = TLudrimNetType::Error;
    m.Reason = static_cast<int>(Reason);
    if (PeerVersion < 2) {
        // Version 1 shows an error's text as it came: the one place prose goes on the wire.
        m.Version = 1;
        // The number still reaches such a peer, but as part of the sentence, because the text form
        // has no field for it.
        m.Text = Reason == TLudrimNetReason::Version
                     ? QStringLiteral("The other side speaks version %1 of the game's protocol; update this program").arg(kLudrimNetVersion)
                     : QStringLiteral("Refused (reason %1)").arg(m.Reason);
    }
    return m;
}

// Words the refusal on this side from the number, in the user's language; the text a version 1
// peer sent is not used.
QString LudrimNetRefusalText(const TLudrimNetMessage& Refusal)
{
    const auto versions = [&Refusal](const char* text) {
        return QCoreApplication::translate("TLudrimNet", text).arg(Refusal.Version).arg(kLudrimNetVersion);
    };
    // An error from an older version that brings no reason number is put down to the difference in
    // versions.
    if (Refusal.Version < kLudrimNetVersion && Refusal.Reason == 0)
        return versions(QT_TRANSLATE_NOOP("TLudrimNet", "The other side runs an older version of the game's protocol (%1; this program speaks %2)"));
    // The macro marks each literal for the translation tools, which cannot find it in the
    // translate call at the end, where only a variable stands.
    const char* text = nullptr;
    switch (static_cast<TLudrimNetReason>(Refusal.Reason)) {
    case TLudrimNetReason::Version:
        return versions(QT_TRANSLATE_NOOP("TLudrimNet", "The other side speaks another version of the game's protocol (%1; this program speaks %2)"));
    case TLudrimNetReason::WrongCode:
        text = QT_TRANSLATE_NOOP("TLudrimNet", "The join code is wrong");
        break;
    case TLudrimNetReason::CodesPaused:
        text = QT_TRANSLATE_NOOP("TLudrimNet", "The host takes no join code now: too many wrong codes were tried. Ask the host's player to offer the game again with a new code");
        break;
    case TLudrimNetReason::Busy:
        text = QT_TRANSLATE_NOOP("TLudrimNet", "A game is already running there with another player");
        break;
    case TLudrimNetReason::Crowded:
        text = QT_TRANSLATE_NOOP("TLudrimNet", "The host had too many connections waiting and dropped this one");
        break;
    case TLudrimNetReason::HandshakeTime:
        text = QT_TRANSLATE_NOOP("TLudrimNet", "The handshake was not finished within the other side's time limit");
        break;
    case TLudrimNetReason::NotProtocol:
        text = QT_TRANSLATE_NOOP("TLudrimNet", "The other side did not understand this side's message");
        break;
    case TLudrimNetReason::OutOfOrder:
        text = QT_TRANSLATE_NOOP("TLudrimNet", "The other side took this side's message to be out of order");
        break;
    case TLudrimNetReason::MoveRefused:
        text = QT_TRANSLATE_NOOP("TLudrimNet", "The other side refused this side's move or resignation: its game differs");
        break;
    case TLudrimNetReason::RecordsDiffer:
        text = QT_TRANSLATE_NOOP("TLudrimNet", "The other side's record of this game differs from this side's; this game is kept as it was");
        break;
    case TLudrimNetReason::RecordBreaksRules:
        text = QT_TRANSLATE_NOOP("TLudrimNet", "The other side found this side's record against the rules; this game is kept as it was");
        break;
    case TLudrimNetReason::MovesForOther:
        text = QT_TRANSLATE_NOOP("TLudrimNet", "The other side refused this side's record: it holds moves of the other side's player that the other side does not have; this game is kept as it was");
        break;
    case TLudrimNetReason::GivenUpForOther:
        text = QT_TRANSLATE_NOOP("TLudrimNet", "The other side refused this side's record: it says that the other side's player gave up; this game is kept as it was");
        break;
    case TLudrimNetReason::Unknown:
        break;
    }
    if (text)
        return QCoreApplication::translate("TLudrimNet", text);
    // Reached for a reason without a sentence of its own; the number is shown so that the user can
    // at least pass it on.
    return QCoreApplication::translate("TLudrimNet", "The other side ended the connection (reason %1)").arg(Refusal.Reason);
}

// Replaces each such character with the replacement mark, so the length stays the same. Format
// characters are included because some of them change the direction in which the text around them
// is shown; line breaks fall under the control characters.
QString LudrimNetPrintable(const QString& Text)
{
    QString out = Text;
    for (QChar& c : out) {
        const QChar::Category k = c.category();
        if (k == QChar::Other_Control || k == QChar::Other_Format || k == QChar::Separator_Line ||
            k == QChar::Separator_Paragraph)
            c = QChar(0xFFFD);
    }
    return out;
}
