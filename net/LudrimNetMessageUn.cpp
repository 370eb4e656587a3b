// Messages to and from CBOR. Decoding trusts nothing: every field is looked up by name, checked
// for its type and range, and a map with a field its type does not have is refused.
#include "net/LudrimNetMessageUn.h"

#include <QCborArray>
#include <QCborMap>
#include <QCborStreamReader>
#include <QCborValue>
#include <QCoreApplication>

#include <array>
#include <set>

namespace {

constexpr int kCellLimit = 99; // a cell's value on the wire: -99 .. 99
constexpr int kMaxMoves = kLudrimMaxSide * kLudrimMaxSide;

const std::array<const char*, 10> kTypeNames = {"hello", "start",  "ready",     "move",  "resign",
                                                "offer", "answer", "heartbeat", "error", "bye"};


// The fields of one map, each taken once; the first fault is kept as the error.
class TFields {
public:
    explicit TFields(const QCborMap& Map) : FMap(Map) {}

    bool Ok() const { return FError.isEmpty(); }
    const QString& Error() const { return FError; }

    QCborValue Take(const char* key)
    {
        if (!Ok())
            return {};
        FTaken.insert(QString::fromLatin1(key));
        const QCborValue v = FMap.value(QLatin1String(key));
        if (v.isUndefined())
            Fail(QCoreApplication::translate("TLudrimNet", "The field '%1' is missing").arg(QLatin1String(key)));
        return v;
    }
    int Int(const char* key, int low, int high)
    {
        const QCborValue v = Take(key);
        if (!Ok())
            return low;
        if (!v.isInteger())
            return Fail(QCoreApplication::translate("TLudrimNet", "The field '%1' is not a whole number").arg(QLatin1String(key))), low;
        return Range(key, v.toInteger(), low, high);
    }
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
        return v.toMap();
    }
    // Every field of the map must have been taken.
    void CheckNoOthers()
    {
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
        if (Ok())
            FError = text;
    }

private:
    const QCborMap& FMap;
    std::set<QString> FTaken;
    QString FError;
};

// The marker's cell and the taken cells travel as null.
QCborValue CellValue(TLudrimCell cell)
{
    return LudrimIsValue(cell) ? QCborValue(qint64(cell)) : QCborValue(nullptr);
}

QCborMap PositionMap(const TLudrimPosition& p)
{
    QCborArray cells;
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

QCborArray RecordArray(const TLudrimMoveRecord& record)
{
    QCborArray a;
    for (const TLudrimRecordedMove& m : record)
        a.append(QCborArray{m.Mover, m.Index, m.Value});
    return a;
}

int ArrayInt(TFields& f, const QCborValue& v, const char* key, int low, int high)
{
    if (!v.isInteger() && f.Ok())
        f.Fail(QCoreApplication::translate("TLudrimNet", "The field '%1' is not a whole number").arg(QLatin1String(key)));
    return f.Ok() ? f.Range(key, v.toInteger(), low, high) : low;
}

void ReadCells(TFields& f, const QCborArray& cells, TLudrimPosition& p)
{
    if (f.Ok() && cells.size() != p.Side() * p.Side())
        return f.Fail(QCoreApplication::translate("TLudrimNet", "The field 'cells' does not fit the board"));
    for (qsizetype k = 0; k < cells.size() && f.Ok(); ++k) {
        const int col = static_cast<int>(k % p.Side());
        const int row = static_cast<int>(k / p.Side());
        if (cells[k].isNull())
            p.SetCell(col, row, kCellTaken);
        else
            p.SetCell(col, row, ArrayInt(f, cells[k], "cells", -kCellLimit, kCellLimit));
    }
}

TLudrimPosition ReadPosition(TFields& outer, const QCborMap& map)
{
    TFields f(map);
    TLudrimPosition p(f.Int("side", kLudrimMinSide, kLudrimMaxSide));
    ReadCells(f, f.Array("cells", kMaxMoves), p);
    const int col = f.Int("markerCol", 0, p.Side() - 1);
    const int row = f.Int("markerRow", 0, p.Side() - 1);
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
    if (!f.Ok())
        outer.Fail(f.Error());
    return p;
}

TLudrimMoveRecord ReadRecord(TFields& f)
{
    TLudrimMoveRecord record;
    const QCborArray moves = f.Array("record", kMaxMoves);
    for (const QCborValue& v : moves) {
        if (!f.Ok())
            break;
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

void ReadVersion(TFields& f, TLudrimNetMessage& m)
{
    const QCborValue v = f.Take("version");
    if (f.Ok() && (!v.isInteger() || v.toInteger() != kLudrimNetVersion))
        f.Fail(QCoreApplication::translate("TLudrimNet", "The other side speaks another version of the game's protocol (%1; this program speaks %2)")
                   .arg(v.isInteger() ? QString::number(v.toInteger()) : QStringLiteral("?"))
                   .arg(kLudrimNetVersion));
    m.Version = kLudrimNetVersion;
}

void ReadFields(TFields& f, TLudrimNetMessage& m)
{
    switch (m.Type) {
    case TLudrimNetType::Hello:
        ReadVersion(f, m);
        m.Code = f.Text("code", 6);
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
        m.Text = f.Text("text", kLudrimNetMaxText);
        break;
    case TLudrimNetType::Resign:
    case TLudrimNetType::Heartbeat:
    case TLudrimNetType::Bye:
        break;
    }
}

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
        put("text", m.Text);
        break;
    case TLudrimNetType::Resign:
    case TLudrimNetType::Heartbeat:
    case TLudrimNetType::Bye:
        break;
    }
}

TLudrimNetRead Bad(const QString& error)
{
    TLudrimNetRead r;
    r.Status = TLudrimNetReadStatus::Bad;
    r.Error = error;
    return r;
}

} // namespace

const char* LudrimNetTypeName(TLudrimNetType Type) { return kTypeNames[static_cast<std::size_t>(Type)]; }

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
    const auto n = static_cast<quint32>(cbor.size());
    QByteArray frame;
    frame.reserve(kLudrimNetHeader + cbor.size());
    frame.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
    return frame + cbor;
}

TLudrimNetRead LudrimNetDecode(const QByteArray& Cbor)
{
    QCborStreamReader reader(Cbor);
    const QCborValue value = QCborValue::fromCbor(reader);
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
            r.Status = TLudrimNetReadStatus::Message;
            r.Message.Type = static_cast<TLudrimNetType>(k);
        }
    if (r.Status != TLudrimNetReadStatus::Message)
        return Bad(QCoreApplication::translate("TLudrimNet", "Unknown message type '%1'").arg(type));
    ReadFields(f, r.Message);
    f.CheckNoOthers();
    if (!f.Ok())
        return Bad(f.Error());
    r.Used = Cbor.size();
    return r;
}

TLudrimNetRead LudrimNetRead(const QByteArray& Buffer)
{
    if (Buffer.size() < kLudrimNetHeader)
        return TLudrimNetRead();
    const auto byte = [&Buffer](int k) { return quint32(static_cast<unsigned char>(Buffer[k])); };
    const quint32 length = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    if (length > quint32(kLudrimNetMaxMessage))
        return Bad(QCoreApplication::translate("TLudrimNet", "The message is longer than 64 KiB"));
    if (Buffer.size() < kLudrimNetHeader + qsizetype(length))
        return TLudrimNetRead();
    TLudrimNetRead r = LudrimNetDecode(Buffer.mid(kLudrimNetHeader, length));
    if (r.Status == TLudrimNetReadStatus::Message)
        r.Used = kLudrimNetHeader + length;
    return r;
}
