// The relay's two ends. Rendezvous topics: ludrim/1/r/<hash of the number>/{h,j}/{pake,confirm,bad};
// the host's exchange message is kept by the broker (retained) until a joiner takes it. Session
// topics: ludrim/1/g/<drawn from the key>/{h,j,k}: the host's boxes, the joiner's, the host's knocks.
#include "net/LudrimRelayUn.h"

#include "net/LudrimNetBoxUn.h"
#include "net/LudrimNetMessageUn.h"
#include "net/LudrimSpake2Un.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Entries must be lower case without spaces or dashes, because Parts lowers and splits what is
// typed before WordOf looks it up. The count must stay at 256, the bound the draw uses; a missing
// entry would be a null pointer and turn into an empty word.
const char* const kWords[256] = {
    "acorn", "adult", "agent", "alarm", "album", "alley", "amber", "angle", "ankle", "apple",
    "apron", "arena", "arrow", "atlas", "attic", "autumn", "badge", "bagel", "baker", "bamboo",
    "banjo", "barley", "basket", "beach", "beacon", "berry", "bishop", "blanket", "blossom", "bonnet",
    "border", "bottle", "bramble", "branch", "breeze", "brick", "bridge", "bronze", "brook", "bucket",
    "buffalo", "bundle", "butter", "button", "cabin", "cactus", "camel", "candle", "canyon", "carpet",
    "carrot", "castle", "cellar", "cherry", "chess", "chimney", "circle", "citrus", "clover", "cobalt",
    "coffee", "comet", "copper", "coral", "cotton", "cradle", "crayon", "cricket", "crystal", "cupboard",
    "curtain", "cushion", "daisy", "dancer", "delta", "desert", "diamond", "dinner", "dolphin", "donkey",
    "dragon", "drum", "eagle", "easel", "echo", "elbow", "ember", "engine", "falcon", "feather",
    "fennel", "ferry", "fiddle", "fig", "finch", "flame", "flute", "forest", "fossil", "fountain",
    "fox", "garden", "garlic", "gazelle", "ginger", "glacier", "globe", "goblet", "gravel", "guitar",
    "hammer", "harbour", "harvest", "hazel", "helmet", "heron", "hockey", "honey", "hornet", "island",
    "ivory", "jacket", "jasmine", "jelly", "jigsaw", "jungle", "kettle", "kiwi", "ladder", "lagoon",
    "lantern", "laurel", "lemon", "lentil", "library", "lily", "linen", "lizard", "lobster", "locket",
    "lotus", "magnet", "mango", "maple", "marble", "meadow", "melon", "meteor", "mirror", "mitten",
    "monkey", "mosaic", "mountain", "muffin", "mushroom", "needle", "nest", "noodle", "nutmeg", "oasis",
    "ocean", "olive", "onion", "orange", "orbit", "orchid", "otter", "oyster", "paddle", "palace",
    "panda", "panther", "paper", "parrot", "pebble", "pepper", "pillow", "pilot", "planet", "plum",
    "pocket", "pony", "potato", "pudding", "puzzle", "quartz", "quill", "rabbit", "radish", "rainbow",
    "raven", "ribbon", "river", "robin", "rocket", "saddle", "saffron", "salmon", "sandal", "satin",
    "scarf", "school", "shadow", "shell", "silver", "sketch", "sled", "slipper", "sparrow", "spider",
    "spoon", "squash", "squirrel", "stable", "statue", "stone", "summer", "sunset", "swan", "table",
    "tandem", "teapot", "temple", "thimble", "thistle", "thunder", "tiger", "timber", "tomato", "topaz",
    "tower", "tractor", "trumpet", "tulip", "tunnel", "turnip", "turtle", "umbrella", "valley", "velvet",
    "violin", "volcano", "wagon", "walnut", "walrus", "wheat", "whistle", "willow", "window", "winter",
    "wizard", "wolf", "yogurt", "zebra", "zephyr", "zinc",
};

constexpr int kMaxNumber = 999;
constexpr int kProbeMs = 400;   // how long a retained offer of another host may take to show
constexpr int kMaxTries = 20;   // numbers tried before offering one that seems taken
constexpr int kReportEvery = 100; // refused boxes past the first few are reported one in this many
// Both sides must pass the same id: its hash goes into the exchange's transcript, so a different
// one gives different keys even for the same code.
const QByteArray kPakeId = QByteArrayLiteral("ludrim/1");


// Sixteen bytes become 32 hex digits, which hold no '/', '+' or '#', so the result stays one plain
// level of a topic.
QByteArray Hex16(const QByteArray& Bytes) { return Bytes.left(16).toHex(); }

} // namespace

// A connection of the game over the relay: one epoch's boxes, in order.
class TRelayPipe : public TLudrimNetPipe {
public:
    // Open is false when the joiner dials while the broker is out of reach; Opened then makes up
    // for it.
    TRelayPipe(TLudrimRelayEnd* End, std::shared_ptr<TLudrimNetBox> Box, bool Open)
        : FEnd(End), FBox(std::move(Box)), FOpen(Open)
    {
    }
    ~TRelayPipe() override
    {
        if (FEnd)
            FEnd->Forget(this);
    }
    std::uint32_t Epoch() const { return FBox->Epoch(); }
    bool IsOpen() const override { return FOpen && !FEnded && FEnd && FEnd->FMqtt.IsConnected(); }
    // What is written while the pipe is not open is dropped before it is sealed, so no box is used
    // up on bytes that are not sent.
    void Write(const QByteArray& Bytes) override
    {
        if (IsOpen())
            FEnd->Publish(FEnd->FHost ? "h" : "j", FBox->Seal(Bytes));
    }
    qsizetype BytesAvailable() const override { return FBuffer.size(); }
    // Works after the end too: closing leaves the buffer alone, so what was already delivered can
    // still be read.
    QByteArray Read(qsizetype Max) override
    {
        const QByteArray part = FBuffer.left(Max);
        FBuffer.remove(0, part.size());
        return part;
    }
    void Close() override { End(); }
    void Abort() override { End(); }

    // A box from the other side: delivered, refused, or the end of this connection.
    void Deliver(const QByteArray& Wire)
    {
        if (FEnded)
            return;
        QByteArray plain;
        switch (FBox->Open(Wire, plain)) {
        case TLudrimNetBoxOpen::Ok:
            return Take(plain);
        case TLudrimNetBoxOpen::Gap: {
            // Break emits Broken, and a handler may delete this pipe, so the relay is held in a
            // local pointer and no member is touched afterwards. On the host AfterGap knocks,
            // which makes the joiner dial again; on the joiner it does nothing.
            QPointer<TLudrimRelayEnd> end = FEnd;
            Break(QCoreApplication::translate("TLudrimNet", "A message of the other side was lost or came out of order"));
            if (end)
                end->AfterGap();
            return;
        }
        case TLudrimNetBoxOpen::Replayed:
            // A refused box is counted but does not end the connection, unlike a gap, after which
            // the stream of bytes would have a hole.
            return FEnd->Refuse(QCoreApplication::translate("TLudrimNet", "A message that came before was sent again"));
        default:
            return FEnd->Refuse(QCoreApplication::translate("TLudrimNet", "A message not sealed by the other side was turned away"));
        }
    }
    // The host also calls this with a new connection's first box, before the game holds the pipe;
    // the bytes wait in the buffer until then.
    void Take(const QByteArray& Plain)
    {
        FBuffer += Plain;
        emit ReadyRead();
    }
    // The joiner calls this at every connection to the broker; a pipe already open stays as it is
    // and Connected is not emitted twice.
    void Opened()
    {
        if (FOpen || FEnded)
            return;
        FOpen = true;
        emit Connected();
    }
    void Break(const QString& Why)
    {
        if (FEnded)
            return;
        // Ending comes before the signal, so a handler of Broken finds the pipe closed and
        // forgotten by the relay and may dial a new one at once.
        End();
        emit Broken(Why);
    }

private:
    void End()
    {
        FEnded = true;
        if (FEnd)
            FEnd->Forget(this);
    }

    // The pipe may outlive the relay, since the game owns it once it has dialled it or taken it
    // from the door; the pointer then reads as null.
    QPointer<TLudrimRelayEnd> FEnd;
    // On the host this is the very box that opened the connection's first message, so its count
    // goes on from there.
    std::shared_ptr<TLudrimNetBox> FBox;
    QByteArray FBuffer;
    bool FOpen;
    bool FEnded = false;
};

// The host's door: the pipes of new epochs, waiting for the game.
class TLudrimRelayHost::TDoor : public TLudrimNetDoor {
public:
    using TLudrimNetDoor::TLudrimNetDoor;
    bool IsOpen() const override { return !FClosed; }
    TLudrimNetPipe* NextPending() override
    {
        while (!FWaiting.empty()) {
            // A pipe deleted while it waited reads as null here and is passed over.
            QPointer<TRelayPipe> pipe = FWaiting.front();
            FWaiting.erase(FWaiting.begin());
            if (!pipe)
                continue;
            // Ownership goes to the caller: without a parent the pipe no longer dies with the
            // door.
            pipe->setParent(nullptr);
            // What came with the pipe is read once the game has made it its connection.
            QTimer::singleShot(0, pipe, [pipe] { emit pipe->ReadyRead(); });
            return pipe;
        }
        return nullptr;
    }
    void Close() override { FClosed = true; }
    void Let(TRelayPipe* Pipe)
    {
        Pipe->setParent(this); // owned here until the game takes it
        FWaiting.emplace_back(Pipe);
        // Emitted after the pipe is queued, so a handler can call NextPending straight away.
        emit Arrived();
    }

private:
    std::vector<QPointer<TRelayPipe>> FWaiting;
    bool FClosed = false;
};

const QStringList& LudrimRelayWords()
{
    // Built on the first call and kept; the table's order is kept as well, and completions are
    // listed in it.
    static const QStringList words = [] {
        QStringList list;
        for (const char* w : kWords)
            list << QString::fromLatin1(w);
        return list;
    }();
    return words;
}

// There are 999 x 256 x 256 = 65,470,464 codes, a little under 26 bits, drawn from the system's
// generator. The upper bound of bounded is exclusive, hence kMaxNumber + 1. The two words are
// drawn apart and may be the same.
QString LudrimRelayDrawCode()
{
    QRandomGenerator* random = QRandomGenerator::system();
    const QStringList& words = LudrimRelayWords();
    return QStringLiteral("%1-%2-%3")
        .arg(random->bounded(1, kMaxNumber + 1))
        .arg(words[int(random->bounded(256))], words[int(random->bounded(256))]);
}

namespace {

QStringList Parts(const QString& Typed)
{
    // A run of spaces and dashes counts as one separator. Empty parts are kept so that "7-" gives
    // "7" and "", an empty last word that every word completes; "7 " is trimmed first and gives
    // just "7".
    return Typed.trimmed().toLower().split(QRegularExpression(QStringLiteral("[\\s-]+")), Qt::KeepEmptyParts);
}

QStringList WordsBeginning(const QString& Start)
{
    QStringList found;
    for (const QString& w : LudrimRelayWords())
        if (w.startsWith(Start))
            found << w;
    return found;
}

std::optional<QString> WordOf(const QString& Typed)
{
    if (Typed.isEmpty())
        return std::nullopt;
    // A word written out in full is taken before beginnings are looked at, so it would stand even
    // if a longer word began with it.
    if (LudrimRelayWords().contains(Typed))
        return Typed;
    // "harb" fits harbour alone and is taken; "har" fits harbour and harvest and gives nothing.
    const QStringList found = WordsBeginning(Typed);
    if (found.size() == 1)
        return found.front();
    return std::nullopt;
}

std::optional<int> NumberOf(const QString& Typed)
{
    bool ok = false;
    const int n = Typed.toInt(&ok);
    // "07" is read as 7; "0", "+7" and "0007" are refused. An empty part already fails toInt, so
    // front() is not reached on an empty string.
    if (!ok || n < 1 || n > kMaxNumber || Typed.size() > 3 || !Typed.front().isDigit())
        return std::nullopt;
    return n;
}

} // namespace

std::optional<QString> LudrimRelayReadCode(const QString& Typed)
{
    const QStringList parts = Parts(Typed);
    if (parts.size() != 3)
        return std::nullopt;
    const std::optional<int> number = NumberOf(parts[0]);
    const std::optional<QString> first = WordOf(parts[1]);
    const std::optional<QString> second = WordOf(parts[2]);
    if (!number || !first || !second)
        return std::nullopt;
    // The result is rebuilt from what was recognised, so "07 ORA harb" becomes "7-orange-harbour".
    // The exchange takes the code's bytes as its password, so both sides need exactly this
    // spelling.
    return QStringLiteral("%1-%2-%3").arg(*number).arg(*first, *second);
}

// With two parts the first word is completed: "7-or" gives "7-orange", "7-orbit" and "7-orchid".
// With three the second is, and the first may itself be shortened: "7-ora-har" gives
// "7-orange-harbour" and "7-orange-harvest". A number alone gives nothing.
QStringList LudrimRelayCompletions(const QString& Typed)
{
    const QStringList parts = Parts(Typed);
    if (parts.size() < 2 || parts.size() > 3 || !NumberOf(parts[0]))
        return {};
    QString head = QString::number(*NumberOf(parts[0])) + QLatin1Char('-');
    if (parts.size() == 3) {
        const std::optional<QString> first = WordOf(parts[1]);
        if (!first)
            return {};
        head += *first + QLatin1Char('-');
    }
    QStringList out;
    for (const QString& w : WordsBeginning(parts.back()))
        out << head + w;
    return out;
}

// ---- both ends

TLudrimRelayEnd::TLudrimRelayEnd(bool Host, const TLudrimRelaySettings& Settings, QObject* Parent)
    : QObject(Parent), FHost(Host), FMqtt(Settings, this)
{
    connect(&FMqtt, &TLudrimMqtt::Connected, this, [this] { OnConnected(); });
    connect(&FMqtt, &TLudrimMqtt::Message, this, &TLudrimRelayEnd::OnMessage);
    connect(&FMqtt, &TLudrimMqtt::Disconnected, this, [this](const QString& why) {
        emit Reported(QCoreApplication::translate("TLudrimNet", "%1; the relay is being reached again").arg(why));
        // Boxes may be lost while the line is down, so the connection ends here; the game goes on
        // in a new epoch, not in this one.
        BreakPipe(why);
    });
}

TLudrimRelayEnd::~TLudrimRelayEnd()
{
    // Done in the body, while FMqtt and the other members still exist, because Break calls back
    // into Forget and runs the game's handlers.
    if (FPipe)
        FPipe->Break(QCoreApplication::translate("TLudrimNet", "The game left the relay"));
}

bool TLudrimRelayEnd::Start() { return FMqtt.Start(); }

QString TLudrimRelayEnd::HelloCode() const
{
    const QByteArray h = LudrimHkdfSha256(FKey, QByteArrayLiteral("ludrim hello code"), 4);
    // Four bytes read with the highest first, then cut to six digits: 00 0f 42 47 is 1000007 and
    // gives "000007". Both sides get the same digits because they hold the same key, so this has a
    // meaning only once the key is agreed.
    const quint32 n = (quint32(quint8(h[0])) << 24 | quint32(quint8(h[1])) << 16 | quint32(quint8(h[2])) << 8 | quint8(h[3]));
    return QStringLiteral("%1").arg(n % 1000000, 6, 10, QLatin1Char('0'));
}

QByteArray TLudrimRelayEnd::Rendezvous(int Number) const
{
    // Only the number goes in, so the joiner can find the topic before there is a key. Two codes
    // with the same number meet on the same topic, which is why the host probes first.
    return "ludrim/1/r/" + Hex16(LudrimSha256("ludrim rendezvous " + QByteArray::number(Number)));
}

QByteArray TLudrimRelayEnd::SessionTopic(const QByteArray& Leaf) const
{
    // Worked out from FKey at each call, so a topic must be unsubscribed before the key is cleared
    // or replaced. An empty leaf gives the common beginning with its slash, as OnMessage uses it.
    return "ludrim/1/g/" + Hex16(LudrimHkdfSha256(FKey, QByteArrayLiteral("ludrim topic"), 16)) + '/' + Leaf;
}

std::shared_ptr<TLudrimNetBox> TLudrimRelayEnd::NewBox(std::uint32_t Epoch) const
{
    return std::make_shared<TLudrimNetBox>(FKey, FHost, Epoch);
}

void TLudrimRelayEnd::Publish(const QByteArray& Leaf, const QByteArray& Payload) { FMqtt.Publish(SessionTopic(Leaf), Payload); }

void TLudrimRelayEnd::Pair()
{
    if (FPaired)
        return;
    FPaired = true;
    emit Paired();
}

void TLudrimRelayEnd::Refuse(const QString& Why, bool Quiet)
{
    ++FRefused;
    // The first five are reported, then the 100th, the 200th and so on. Quiet ones move the count
    // too, so a round number that falls on a quiet one passes unreported.
    if (!Quiet && (FRefused <= 5 || FRefused % kReportEvery == 0))
        emit Reported(QCoreApplication::translate("TLudrimNet", "%1 (%2 turned away so far)").arg(Why).arg(FRefused));
}

void TLudrimRelayEnd::BreakPipe(const QString& Why)
{
    if (FPipe)
        FPipe->Break(Why);
}

void TLudrimRelayEnd::Forget(TRelayPipe* Pipe)
{
    // An older pipe may be destroyed after a new one took its place; the comparison keeps it from
    // clearing its successor.
    if (FPipe == Pipe)
        FPipe = nullptr;
}

void TLudrimRelayEnd::OnMessage(const QByteArray& Topic, const QByteArray& Payload)
{
    // Nothing of the game is longer than a whole frame in its box.
    if (Payload.size() > kLudrimNetHeader + kLudrimNetMaxMessage + kLudrimNetBoxHeader + 64)
        return Refuse(QCoreApplication::translate("TLudrimNet", "A message not sealed by the other side was turned away"));
    const QByteArray other = FHost ? "/j/" : "/h/";
    // The leaf starts after "/j/" or "/h/", three characters. Without the check for empty, a
    // rendezvous already left would match any topic that begins with the bare "/j/" or "/h/".
    if (!FRendezvous.isEmpty() && Topic.startsWith(FRendezvous + other))
        return OnRendezvous(Topic.mid(FRendezvous.size() + 3), Payload);
    // The host listens to its own side's offer topic only while probing, so what comes here goes
    // under the made-up leaf "probe" and is not mistaken for a joiner's "pake".
    if (FHost && !FRendezvous.isEmpty() && Topic == FRendezvous + "/h/pake")
        return OnRendezvous("probe", Payload);
    if (!FKey.isEmpty() && Topic.startsWith(SessionTopic("")))
        return OnSession(Topic.mid(SessionTopic("").size()), Payload);
}

// ---- the host

TLudrimRelayHost::TLudrimRelayHost(const TLudrimRelaySettings& Settings, QObject* Parent)
    : TLudrimRelayEnd(true, Settings, Parent), FDoor(new TDoor(this))
{
}

// Done here, while the base class and its client still exist, so the kept offer does not outlast
// the host.
TLudrimRelayHost::~TLudrimRelayHost() { LeaveRendezvous(); }

TLudrimNetDoor* TLudrimRelayHost::Door() const { return FDoor; }

// Runs at the first connection and after each cut, and takes up whatever stage was reached: no
// offer yet, an offer waiting, a key not yet confirmed, or a paired game. During a probe nothing
// is sent, as the timer still leads to Probed.
void TLudrimRelayHost::OnConnected()
{
    const bool again = FWasConnected;
    FWasConnected = true;
    if (FKey.isEmpty() && !FProbing && FRendezvous.isEmpty())
        return Offer();
    // A second Start returns the same message as the first, so a joiner that already answered the
    // offer still fits it.
    if (FKey.isEmpty() && !FProbing && FPake) // the offer is kept again (a broker that restarted forgot it)
        FMqtt.Publish(FRendezvous + "/h/pake", FPake->Start(), true);
    if (!FKey.isEmpty() && !FPaired && FPake) // the confirmation may have been lost with the line
        FMqtt.Publish(FRendezvous + "/h/confirm", LudrimSpake2Confirmation(FKey, FPake->Outbound()));
    if (FPaired && again)
        Knock();
}

// Draws a code and looks whether another host offers its number now; if so, draws again.
void TLudrimRelayHost::Offer()
{
    // Must come first: it needs the old FRendezvous and FProbing, which are set anew below.
    LeaveRendezvous();
    FKey.clear();
    FTheirConfirmation.clear();
    FCode = LudrimRelayDrawCode();
    FNumber = FCode.section(QLatin1Char('-'), 0, 0).toInt();
    FRendezvous = Rendezvous(FNumber);
    FPake = std::make_unique<TLudrimSpake2>(FCode.toUtf8(), kPakeId);
    FProbing = true;
    FTaken = false;
    // The broker hands over a retained message on subscribing, so an offer already kept on this
    // number arrives within the wait.
    FMqtt.Subscribe(FRendezvous + "/h/pake");
    // Tied to this object: if the relay is deleted first, the timer does not fire.
    QTimer::singleShot(kProbeMs, this, &TLudrimRelayHost::Probed);
}

void TLudrimRelayHost::Probed()
{
    FProbing = false;
    // Unsubscribed before the host's own offer goes out, which would otherwise come back on the
    // same topic.
    FMqtt.Unsubscribe(FRendezvous + "/h/pake");
    // FTries counts numbers found taken in a row: the first 19 lead to another draw, the 20th is
    // offered all the same.
    if (FTaken && ++FTries < kMaxTries)
        return Offer();
    FTries = 0;
    // Subscribed before the offer is published, so that a quick joiner's answer is not missed.
    FMqtt.Subscribe(FRendezvous + "/j/+");
    FMqtt.Publish(FRendezvous + "/h/pake", FPake->Start(), true);
    emit Offered(FCode);
}

void TLudrimRelayHost::LeaveRendezvous()
{
    if (FRendezvous.isEmpty())
        return;
    if (!FProbing)
        FMqtt.Publish(FRendezvous + "/h/pake", QByteArray(), true); // the kept offer goes
    FMqtt.Unsubscribe(FRendezvous + "/h/pake");
    FMqtt.Unsubscribe(FRendezvous + "/j/+");
    FRendezvous.clear();
}

void TLudrimRelayHost::OnRendezvous(const QByteArray& Leaf, const QByteArray& Payload)
{
    if (Leaf == "probe") { // another host's offer kept on the number
        // An empty payload means a kept offer was removed, not that one stands. What arrives after
        // the probe is ignored.
        FTaken = FTaken || (FProbing && !Payload.isEmpty());
        return;
    }
    // Once a key is set, further exchange messages are ignored, so one offer is answered by one
    // guess. A message that Finish refuses leaves the exchange unfinished, and a proper one may
    // still follow.
    if (Leaf == "pake" && FKey.isEmpty()) {
        const std::optional<QByteArray> key = FPake->Finish(Payload);
        if (!key)
            return Refuse(QCoreApplication::translate("TLudrimNet", "A message that is not the key exchange was turned away"));
        FKey = *key;
        // Needs FKey, which names the topic, and goes before the confirmation: the joiner pairs on
        // receiving that and may send its first box at once.
        FMqtt.Subscribe(SessionTopic("j"));
        FMqtt.Publish(FRendezvous + "/h/confirm", LudrimSpake2Confirmation(FKey, FPake->Outbound()));
        return CheckConfirmation();
    }
    // A confirmation that comes before the key is dropped, so the joiner must send its exchange
    // message first. The first one kept decides; later ones are ignored.
    if (Leaf == "confirm" && !FKey.isEmpty() && FTheirConfirmation.isEmpty()) {
        FTheirConfirmation = Payload;
        return CheckConfirmation();
    }
}

void TLudrimRelayHost::CheckConfirmation()
{
    if (FKey.isEmpty() || FTheirConfirmation.isEmpty() || FPaired)
        return;
    // The joiner confirms over its own element, which is the host's inbound one. The host's own
    // confirmation sent back would not pass, since it covers the other element.
    if (LudrimSpake2Confirms(FKey, FPake->Inbound(), FTheirConfirmation))
        return Confirmed();
    // A wrong code (or a stranger's guess): both sides are told, the code is spent.
    FMqtt.Publish(FRendezvous + "/h/bad", QByteArrayLiteral("wrong code"));
    // Must stay ahead of Offer, which clears the key this topic is named from.
    FMqtt.Unsubscribe(SessionTopic("j"));
    emit WrongCode();
    Offer();
}

void TLudrimRelayHost::OnSession(const QByteArray& Leaf, const QByteArray& Payload)
{
    if (Leaf != "j")
        return;
    const std::optional<std::uint32_t> epoch = LudrimNetBoxEpoch(Payload);
    if (!epoch)
        return Refuse(QCoreApplication::translate("TLudrimNet", "A message not sealed by the other side was turned away"));
    if (FPipe && FPipe->Epoch() == *epoch)
        return FPipe->Deliver(Payload);
    // FEpoch keeps the last epoch let in, even after its pipe is gone: at 3, boxes of 2 and 3 are
    // refused and a box of 4 may begin a new connection.
    if (*epoch <= FEpoch)
        return Refuse(QCoreApplication::translate("TLudrimNet", "A message of an earlier connection was turned away"), true);
    // A new connection: its first box must open with the key, at the first counter.
    std::shared_ptr<TLudrimNetBox> box = NewBox(*epoch);
    QByteArray plain;
    // Nothing has been changed up to here, so a box that does not open leaves the present
    // connection and FEpoch as they were.
    if (box->Open(Payload, plain) != TLudrimNetBoxOpen::Ok)
        return Refuse(QCoreApplication::translate("TLudrimNet", "A message not sealed by the other side was turned away"));
    Confirmed(); // a box sealed with the key proves it as the confirmation would
    FEpoch = *epoch;
    // The old pipe is broken before FPipe is replaced, so its owner hears of the end before the
    // new one arrives at the door.
    BreakPipe(QCoreApplication::translate("TLudrimNet", "The other side joined again"));
    auto* pipe = new TRelayPipe(this, box, true);
    FPipe = pipe;
    // Filled before it is let in; the ReadyRead emitted here may go unheard, and NextPending
    // arranges another one.
    pipe->Take(plain);
    FDoor->Let(pipe);
}

void TLudrimRelayHost::Confirmed()
{
    if (FPaired)
        return;
    // The offer is withdrawn and the exchange's secrets are wiped before Paired is emitted, so the
    // game's handlers find the rendezvous already closed.
    LeaveRendezvous();
    FPake.reset();
    Pair();
}

// Asks the joiner to join again: the host's connection to the relay was made again, and what the
// joiner sent meanwhile is lost.
void TLudrimRelayHost::Knock()
{
    // Knocks have a key of their own, drawn from the agreed one, and their running number stands
    // where the epoch would, so they cannot be taken for boxes of the game. Each knock is a new
    // box with the next number and an empty content.
    std::shared_ptr<TLudrimNetBox> knock =
        std::make_shared<TLudrimNetBox>(LudrimHkdfSha256(FKey, QByteArrayLiteral("ludrim knock"), 32), true, ++FKnocks);
    Publish("k", knock->Seal(QByteArray()));
}

// ---- the joiner

TLudrimRelayJoiner::TLudrimRelayJoiner(const TLudrimRelaySettings& Settings, const QString& Code, QObject* Parent)
    : TLudrimRelayEnd(false, Settings, Parent), FCode(Code)
{
    FRendezvous = Rendezvous(Code.section(QLatin1Char('-'), 0, 0).toInt());
}

void TLudrimRelayJoiner::OnConnected()
{
    // Subscribing brings the host's kept offer, and with it the start of the exchange. After
    // pairing or a wrong code there is nothing left to listen for.
    if (!FPaired && !FFailed)
        FMqtt.Subscribe(FRendezvous + "/h/+");
    // FPake is set here only if the key was agreed too, as a failed Finish resets it. The same
    // message and confirmation are sent again, and a host that has the first already ignores the
    // repeat.
    if (!FPaired && !FFailed && FPake) { // the exchange's answer may have been lost with the line
        FMqtt.Publish(FRendezvous + "/j/pake", FPake->Start());
        FMqtt.Publish(FRendezvous + "/j/confirm", LudrimSpake2Confirmation(FKey, FPake->Outbound()));
    }
    if (FPipe)
        FPipe->Opened();
}

void TLudrimRelayJoiner::OnRendezvous(const QByteArray& Leaf, const QByteArray& Payload)
{
    if (FPaired || FFailed)
        return;
    // An empty payload is an offer being withdrawn. Once there is a key, a further offer on the
    // number is ignored.
    if (Leaf == "pake" && !Payload.isEmpty() && FKey.isEmpty()) {
        FPake = std::make_unique<TLudrimSpake2>(FCode.toUtf8(), kPakeId);
        // Start must come before Finish, which refuses to work without an own message.
        const QByteArray ours = FPake->Start();
        const std::optional<QByteArray> key = FPake->Finish(Payload);
        if (!key) {
            // Reset so that OnConnected does not resend an exchange without a key; the next offer
            // starts afresh.
            FPake.reset();
            return Refuse(QCoreApplication::translate("TLudrimNet", "A message that is not the key exchange was turned away"));
        }
        FKey = *key;
        // Both subscriptions come before the answer, so nothing the host sends after it is missed.
        // The exchange message then goes ahead of the confirmation, which the host drops while it
        // has no key.
        FMqtt.Subscribe(SessionTopic("h"));
        FMqtt.Subscribe(SessionTopic("k"));
        FMqtt.Publish(FRendezvous + "/j/pake", ours);
        FMqtt.Publish(FRendezvous + "/j/confirm", LudrimSpake2Confirmation(FKey, FPake->Outbound()));
        return;
    }
    if (Leaf == "confirm" && !FKey.isEmpty()) {
        // A confirmation that does not fit falls through to the failure below, as "bad" does; any
        // other leaf returns. The failure is final for this object, and another code needs another
        // joiner.
        if (LudrimSpake2Confirms(FKey, FPake->Inbound(), Payload)) {
            FMqtt.Unsubscribe(FRendezvous + "/h/+");
            FRendezvous.clear();
            FPake.reset();
            return Pair();
        }
    } else if (Leaf != "bad") {
        return;
    }
    // The host's confirmation is not for our key, or the host found ours wrong.
    FFailed = true;
    FMqtt.Publish(FRendezvous + "/j/bad", QByteArrayLiteral("wrong code"));
    FMqtt.Unsubscribe(FRendezvous + "/h/+");
    emit WrongCode();
}

TLudrimNetPipe* TLudrimRelayJoiner::Dial()
{
    // To be called after Paired, since the box needs the key. The first epoch is 1, above the
    // host's starting 0, and each later one is higher, which the host requires of a new
    // connection. A pipe that is open from the start emits no Connected.
    BreakPipe(QCoreApplication::translate("TLudrimNet", "The game joined again"));
    auto* pipe = new TRelayPipe(this, NewBox(++FEpoch), FMqtt.IsConnected());
    FPipe = pipe;
    return pipe;
}

void TLudrimRelayJoiner::OnSession(const QByteArray& Leaf, const QByteArray& Payload)
{
    if (Leaf == "h") {
        const std::optional<std::uint32_t> epoch = LudrimNetBoxEpoch(Payload);
        // A box with no readable epoch compares unequal and goes to Refuse, where it is reported;
        // so is one of an epoch not yet dialled.
        if (FPipe && epoch == FPipe->Epoch())
            return FPipe->Deliver(Payload);
        // Late boxes of an earlier connection are expected after a cut; only counted.
        return Refuse(QCoreApplication::translate("TLudrimNet", "A message of an earlier connection was turned away"), epoch && *epoch <= FEpoch);
    }
    if (Leaf == "k") {
        const std::optional<std::uint32_t> knocks = LudrimNetBoxEpoch(Payload);
        // Knock numbers must rise: after 2, another 2 is refused and 3 is looked at.
        if (!knocks || *knocks <= FKnocks)
            return Refuse(QCoreApplication::translate("TLudrimNet", "A message that came before was sent again"));
        TLudrimNetBox box(LudrimHkdfSha256(FKey, QByteArrayLiteral("ludrim knock"), 32), false, *knocks);
        QByteArray plain;
        if (box.Open(Payload, plain) != TLudrimNetBoxOpen::Ok)
            return Refuse(QCoreApplication::translate("TLudrimNet", "A message not sealed by the other side was turned away"));
        // Stored only after the box has opened, so a false knock with a high number cannot shut
        // out the real ones that follow.
        FKnocks = *knocks;
        // The knock itself opens nothing: it breaks the pipe, and the game joins again by calling
        // Dial.
        BreakPipe(QCoreApplication::translate("TLudrimNet", "The other side's connection to the relay was made again"));
    }
}
