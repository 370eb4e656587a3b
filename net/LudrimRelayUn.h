#pragma once
// A network game through a relay (an MQTT broker) that both sides reach outwards: no port to
// open, no address to give. The host offers a short code, a number and two words
// ("7-orange-harbour"); the friend types it in. The number picks the rendezvous (a topic named
// from it); the whole code is the password of a SPAKE2 exchange there, which gives both sides a
// key and lets a stranger make one guess per offer at most. A key confirmation proves both typed
// the same code; a wrong code fails once on both sides and the host offers a new one.
//
// Past that, the game's messages travel as secret boxes (LudrimNetBoxUn) on topics named from the
// key. Each connection of the game is an epoch: the joiner opens a new one to join again (after
// its relay connection dropped, or when the host knocks because its own did), and the game's own
// handshake resumes from the same move. The broker sees topic names, timing and sealed bytes.
//
// Use (host):   TLudrimRelayHost relay(settings); relay.Start();  on Offered(code): show it;
//               on Paired: game.HostThrough(relay.Door(), relay.HelloCode())
// Use (joiner): TLudrimRelayJoiner relay(settings, code); relay.Start();
//               on Paired: game.JoinThrough(relay.Dial(), relay.HelloCode()); again after a Lost
#include "net/LudrimMqttUn.h"
#include "net/LudrimNetPipeUn.h"

#include <QByteArray>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class TLudrimNetBox;
class TLudrimSpake2;
class TRelayPipe;

// The short code: "N-word-word", N from 1 to 999, the words from a list of 256.
const QStringList& LudrimRelayWords();
QString LudrimRelayDrawCode();
// A typed code in its one spelling, or nullopt: any case, dashes or spaces between the parts, and
// each word written out or begun far enough that one word alone begins so ("7-ora-harb").
std::optional<QString> LudrimRelayReadCode(const QString& Typed);
// The codes the last word typed may become ("7-orange-ha" -> "7-orange-harbour", "7-orange-harvest").
QStringList LudrimRelayCompletions(const QString& Typed);

// What both ends share: the broker's client, the exchange, the key, the epochs.
class TLudrimRelayEnd : public QObject {
    Q_OBJECT
public:
    ~TLudrimRelayEnd() override;
    // Connects to the broker; false, with ErrorText, when it cannot even begin.
    bool Start();
    const QString& ErrorText() const { return FMqtt.ErrorText(); }
    bool IsPaired() const { return FPaired; }
    // The code the game's hello carries: drawn from the key, so it says nothing of the short code.
    QString HelloCode() const;
    TLudrimMqtt& Mqtt() { return FMqtt; }
    // Boxes refused so far (forged, replayed, of an old epoch).
    int Refused() const { return FRefused; }

signals:
    void Paired();
    // The other side's code was not ours: nothing was learnt, nothing goes on with it.
    void WrongCode();
    // Something the user may read: a message turned away, the relay's connection lost or back.
    void Reported(const QString& Text);

protected:
    TLudrimRelayEnd(bool Host, const TLudrimRelaySettings& Settings, QObject* Parent);

    virtual void OnConnected() = 0;
    virtual void OnRendezvous(const QByteArray& Leaf, const QByteArray& Payload) = 0;
    virtual void OnSession(const QByteArray& Leaf, const QByteArray& Payload) = 0;

    QByteArray Rendezvous(int Number) const;
    void Pair();
    // Quiet: counted, not reported (what a cut leaves behind).
    void Refuse(const QString& Why, bool Quiet = false);
    virtual void AfterGap() {}
    void Publish(const QByteArray& Leaf, const QByteArray& Payload);
    QByteArray SessionTopic(const QByteArray& Leaf) const;
    std::shared_ptr<TLudrimNetBox> NewBox(std::uint32_t Epoch) const;
    void BreakPipe(const QString& Why);

    friend class TRelayPipe;
    void Forget(TRelayPipe* Pipe);

    bool FHost;
    TLudrimMqtt FMqtt;
    std::unique_ptr<TLudrimSpake2> FPake;
    QByteArray FKey; // the agreed key, once the exchange is done (confirmed or not yet)
    bool FPaired = false;
    QByteArray FRendezvous; // the topic of the rendezvous, while it is used
    std::uint32_t FEpoch = 0;
    QPointer<TRelayPipe> FPipe;
    int FRefused = 0;

private:
    void OnMessage(const QByteArray& Topic, const QByteArray& Payload);
};

class TLudrimRelayHost : public TLudrimRelayEnd {
    Q_OBJECT
public:
    explicit TLudrimRelayHost(const TLudrimRelaySettings& Settings, QObject* Parent = nullptr);
    ~TLudrimRelayHost() override;
    const QString& Code() const { return FCode; }
    // Lets in the joiner's connections once paired.
    TLudrimNetDoor* Door() const;

signals:
    // A code to read out: the first, and a new one after a wrong code.
    void Offered(const QString& Code);

private:
    void OnConnected() override;
    void OnRendezvous(const QByteArray& Leaf, const QByteArray& Payload) override;
    void OnSession(const QByteArray& Leaf, const QByteArray& Payload) override;
    void Offer();
    void Probed();
    void CheckConfirmation();
    void Knock();
    void AfterGap() override { Knock(); }
    void Confirmed();
    void LeaveRendezvous();

    class TDoor;
    TDoor* FDoor;
    QString FCode;
    int FNumber = 0;
    bool FProbing = false;
    bool FTaken = false; // the number is in use by another host
    int FTries = 0;
    QByteArray FTheirConfirmation;
    std::uint32_t FKnocks = 0;
    bool FWasConnected = false;
};

class TLudrimRelayJoiner : public TLudrimRelayEnd {
    Q_OBJECT
public:
    // Code as LudrimRelayReadCode gives it.
    TLudrimRelayJoiner(const TLudrimRelaySettings& Settings, const QString& Code, QObject* Parent = nullptr);
    const QString& Code() const { return FCode; }
    // A new connection of the game (a new epoch); the caller owns it. Open at once when the
    // relay is reachable, else once it is again.
    TLudrimNetPipe* Dial();

private:
    void OnConnected() override;
    void OnRendezvous(const QByteArray& Leaf, const QByteArray& Payload) override;
    void OnSession(const QByteArray& Leaf, const QByteArray& Payload) override;

    QString FCode;
    std::uint32_t FKnocks = 0;
    bool FFailed = false;
};
