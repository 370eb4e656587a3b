// The network match runs on a Qt event loop of its own. The host offers each next board through
// the protocol's own offer, which the joiner accepts only once it has seen the game end, so a cut
// at the last move cannot leave one side a game behind.
#include "match/LudrimNetMatchUn.h"

#include "core/LudrimGenerateUn.h"
#include "match/LudrimMatchUn.h"
#include "match/LudrimRelayMatchUn.h"
#include "net/LudrimNetGameUn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <map>

// Drives one side of a networked match, from its command line to its exit code. The runner reacts
// to signals: a started game or a peer's move leads to AfterMove, which either queues a local move
// or, once the game has ended, counts it and lets the host offer the next board or say goodbye. A
// lost connection sends the joiner back to Join after a short pause, while a periodic watch
// measures how long contact has been missing. Endings reached after a successful start pass
// through Finish, which prints the totals and stops the event loop.
const char* const kLudrimNetMatchUsage =
    "usage: ludrim-match --host PORT --code C [--level L] [--size N] [--boards B] [--seed S] [--movetime MS]\n"
    "       ludrim-match --join HOST:PORT --code C [--level L] [--movetime MS]\n"
    "  C six digits, L classic, strong or expert, N 5..12, B at least 1, PORT 0 (any free port) to 65535";

namespace {

const char* const kUsage = kLudrimNetMatchUsage;

// Pause before a joiner tries again, so that a host which refuses at once is not asked in a tight
// loop.
constexpr int kRejoinMs = 200;

// The refusals that concern the record of the game itself; Lost turns them into exit code 4
// instead of another try.
bool IsRecordRefusal(TLudrimNetReason Reason)
{
    return Reason == TLudrimNetReason::RecordsDiffer || Reason == TLudrimNetReason::RecordBreaksRules ||
           Reason == TLudrimNetReason::MovesForOther || Reason == TLudrimNetReason::GivenUpForOther;
}

// snprintf cuts the text at 199 characters and still ends it with a null. The arguments pass
// through C varargs, so their types must match the format and a std::string cannot be given.
std::string Line(const char* format, auto... args)
{
    char text[200];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

class TRunner {
public:
    TRunner(const TLudrimNetMatchOptions& Options, std::ostream& Out, std::ostream& Err)
        : FOptions(Options), FOut(Out), FErr(Err),
          FGame(QString::fromLatin1(Options.Host ? "host" : "joiner")),
          FComputer(Options.Level, Options.MoveTimeMs),
          FRelay(LudrimRelayMatchFor(Options, FGame, Out, Err, [this](const char* why, int code) { Fail(why, code); }))
    {
        QObject::connect(&FGame, &TLudrimNetGame::GameStarted, [this](bool resumed) { Started(resumed); });
        QObject::connect(&FGame, &TLudrimNetGame::PeerMoved, [this](int) { PeerMoved(); });
        QObject::connect(&FGame, &TLudrimNetGame::PeerResigned, [this] { AfterMove(); });
        QObject::connect(&FGame, &TLudrimNetGame::OfferReceived, [this](int) { FGame.AnswerOffer(FGame.IsOver()); });
        QObject::connect(&FGame, &TLudrimNetGame::Reported,
                         [this](const QString& text) { FErr << "ludrim-match: " << LudrimNetPrintable(text).toStdString() << '\n'; });
        QObject::connect(&FGame, &TLudrimNetGame::Lost, [this](const QString&, const QString& why) { Lost(why); });
        // The host compares its counted games with Boards, so a joiner that leaves after 2 of 5
        // games gives exit code 3. The joiner does not know the number of boards; FExpected
        // returns its own count, which makes this 0.
        QObject::connect(&FGame, &TLudrimNetGame::Left, [this](const QString&) { Finish(FCounted == FExpected() ? 0 : 3); });
    }

    int Run()
    {
        // Limits the whole run whatever the connection does, unlike the watch below, which
        // measures time without contact.
        QTimer::singleShot(FOptions.TimeoutSeconds * 1000, [this] { Fail("the match ran out of time"); });
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [this] { Watch(); });
        watch.start(250);
        FSinceContact.start();
        // A host that cannot begin returns before the event loop starts, so no totals are printed;
        // the reason has already been written by then.
        if (FOptions.Host && !StartHost())
            return 3;
        if (!FOptions.Host)
            Join();
        QCoreApplication::exec();
        return FExit;
    }

private:
    int FExpected() const { return FOptions.Host ? FOptions.Boards : FCounted; }

    bool StartHost()
    {
        // SetGame takes the first board while FBoard is 0, and each call of this maker raises
        // FBoard before using it. With Seed 7 and three boards the seeds are 7, 8 and 9.
        FGame.SetBoardMaker([this](int side) {
            ++FBoard;
            return LudrimGenerateBoard(side, FOptions.Seed + static_cast<std::uint32_t>(FBoard));
        });
        FGame.SetGame(LudrimGenerateBoard(FOptions.Side, FOptions.Seed), 0);
        if (FRelay)
            return FRelay->Host();
        if (!FGame.Host(static_cast<quint16>(FOptions.Port), QString::fromStdString(FOptions.Code))) {
            FErr << "ludrim-match: cannot listen: " << FGame.ErrorText().toStdString() << '\n';
            return false;
        }
        // The port is asked for after Host, so that port 0 shows the one really chosen; endl
        // flushes the line for a reader waiting to start the joiner.
        FOut << "listening on port " << FGame.Port() << std::endl;
        return true;
    }

    void Join()
    {
        if (FRelay)
            return FRelay->Join();
        FGame.Join(QString::fromStdString(FOptions.HostName), static_cast<quint16>(FOptions.Port),
                   QString::fromStdString(FOptions.Code));
    }

    // A resumed game keeps FGameCounted, so a game counted just before a cut is not counted twice.
    // AfterMove then goes on from whatever the game holds, be it this side's turn or a finished
    // game.
    void Started(bool resumed)
    {
        FSinceContact.start();
        FWasPlaying = true;
        FWaitingReply = false;
        if (!resumed)
            FGameCounted = false;
        AfterMove();
    }

    void PeerMoved()
    {
        // Times the first peer move after a local one; 2500000 ns add 2.5 ms to the sum.
        if (FWaitingReply) {
            FRoundTripMs += FSinceMove.nsecsElapsed() / 1e6;
            ++FRoundTrips;
            FWaitingReply = false;
        }
        AfterMove();
    }

    // The wait is counted from the last game played, not from the last try: a joiner the host
    // keeps refusing gives up after the wait. A refusal that another try cannot change (a wrong
    // code, another version, a record refused) ends the joiner at once.
    void Lost(const QString& why)
    {
        // A reply after a rejoin would include the time offline, so its measurement is dropped.
        FWaitingReply = false;
        if (FWasPlaying)
            FSinceContact.start();
        FWasPlaying = false;
        if (FDone)
            return;
        FErr << "ludrim-match: connection lost: " << LudrimNetPrintable(why).toStdString() << '\n';
        if (FOptions.Host)
            return;
        // Record refusals from either side are tested first because they have an exit code of
        // their own; the next test would end the peer's with code 3.
        const auto refusal = static_cast<TLudrimNetReason>(FGame.PeerRefusal());
        const auto own = static_cast<TLudrimNetReason>(FGame.OwnRefusal());
        if (IsRecordRefusal(refusal) || IsRecordRefusal(own)) {
            FErr << "ludrim-match: the two sides' games differ\n";
            return Finish(4);
        }
        // Zero means that the peer gave no refusal, as after a plain cut. Busy, Crowded and
        // HandshakeTime can pass, so they too fall through to another try.
        if (FGame.PeerRefusal() != 0 && refusal != TLudrimNetReason::Busy && refusal != TLudrimNetReason::Crowded &&
            refusal != TLudrimNetReason::HandshakeTime)
            return Fail("the host refused this side");
        QTimer::singleShot(kRejoinMs, [this] { Join(); });
    }

    // Once a side has heard nothing of the other for the wait, it gives up; the joiner keeps
    // trying to join again until then.
    void Watch()
    {
        // Restarted on each 250 ms tick while connected, so after a cut the wait runs from about
        // the last tick that saw a connection.
        if (FGame.IsConnected()) {
            FSinceContact.start();
            return;
        }
        if (FSinceContact.elapsed() > FOptions.WaitSeconds * 1000LL)
            Fail("the other side was not found in time");
    }

    // The common next step after a start, a peer's move or resignation, and a local move. The zero
    // timer returns to the event loop first, so signals are handled between moves and calls of
    // Move do not nest.
    void AfterMove()
    {
        if (FGame.IsOver())
            return GameOver();
        if (FGame.IsLocalTurn())
            QTimer::singleShot(0, [this] { Move(); });
    }

    void Move()
    {
        // Checked again because the turn can change while the timer is pending, and a resume can
        // queue a second Move beside one already waiting.
        if (!FGame.IsLocalTurn())
            return;
        // Choose runs on the event loop's thread, so signals wait until it returns. The clock
        // starts after it, which keeps this side's thinking out of the round trip, while the
        // peer's thinking is part of it.
        const int index = FComputer.Choose(FGame.Position());
        FSinceMove.start();
        FWaitingReply = true;
        FGame.PlayMove(index);
        AfterMove();
    }

    void GameOver()
    {
        FWaitingReply = false;
        // Resuming a finished game leads here again: the count is skipped, but the offer or
        // goodbye below is repeated in case the cut came before it got through.
        if (!FGameCounted)
            Count();
        if (!FOptions.Host || !FGame.IsConnected())
            return;
        // FBoard counts from 0: with Boards 3, the values 0 and 1 lead to an offer and 2 to the
        // goodbye.
        if (FBoard + 1 < FOptions.Boards)
            FGame.Offer(FOptions.Side);
        else
            FGame.SayGoodbye();
    }

    void Count()
    {
        FGameCounted = true;
        ++FCounted;
        const TLudrimPosition& p = FGame.Position();
        const int own = p.Score(FGame.LocalSide());
        const int other = p.Score(1 - FGame.LocalSide());
        (own > other ? FWins : own == other ? FDraws : FLosses) += 1;
        // The score is in player order but the result is this side's own: 12:9 is a loss when this
        // side is player 2.
        FOut << Line("game %d  score %d:%d  moves %d  player %d  %s\n", FCounted, p.Score(0), p.Score(1),
                     int(FGame.Record().size()), FGame.LocalSide() + 1,
                     own > other ? "win" : own == other ? "draw" : "loss");
        FOut.flush();
    }

    void Fail(const char* why, int code = 3)
    {
        if (FDone)
            return;
        FErr << "ludrim-match: " << why << '\n';
        Finish(code);
    }

    void Finish(int code)
    {
        if (FDone)
            return;
        // Set before Leave, so that a signal raised by it cannot print the totals again or replace
        // the first exit code.
        FDone = true;
        FExit = code;
        FOut << Line("resumes=%d\n", FGame.Resumes());
        FOut << Line("move round trip: %.3f ms on average over %d moves\n",
                     FRoundTrips ? FRoundTripMs / FRoundTrips : 0.0, FRoundTrips);
        FOut << Line("wins=%d draws=%d losses=%d\n", FWins, FDraws, FLosses);
        FOut.flush();
        FGame.Leave();
        // Keeps the event loop running 50 ms more after Leave. The timer also serves a failure
        // reported by Join before exec begins, since exit has no effect on a loop that is not yet
        // running.
        QTimer::singleShot(50, [] { QCoreApplication::exit(); });
    }

    TLudrimNetMatchOptions FOptions;
    std::ostream& FOut;
    std::ostream& FErr;
    TLudrimNetGame FGame;
    TLudrimComputer FComputer;
    // Null for a direct match. Declared after FGame because it keeps a reference to it: members
    // are built in this order and destroyed in reverse.
    std::unique_ptr<TLudrimRelayMatch> FRelay;
    QElapsedTimer FSinceContact;
    QElapsedTimer FSinceMove;
    bool FWaitingReply = false;
    bool FWasPlaying = false;
    double FRoundTripMs = 0;
    int FRoundTrips = 0;
    int FBoard = 0;
    bool FGameCounted = false;
    int FCounted = 0;
    int FWins = 0, FDraws = 0, FLosses = 0;
    bool FDone = false;
    int FExit = 0;
};

TLudrimLevel LevelOf(const std::string& text)
{
    TLudrimLevel level = TLudrimLevel::Classic;
    if (!LudrimTryLevelOfName(text, level))
        throw EConvertError(Format("--level: '%s' is not a level (classic, strong, expert)\n%s", text, kUsage));
    return level;
}

} // namespace

// A relay command line contains one of these words as well, so this is true for it too; the parser
// tells the two kinds apart.
bool LudrimIsNetMatch(const std::vector<std::string>& Args)
{
    return std::any_of(Args.begin(), Args.end(), [](const std::string& a) { return a == "--host" || a == "--join"; });
}

TLudrimNetMatchOptions LudrimParseNetMatchOptions(const std::vector<std::string>& Args)
{
    // Must come first: with a broker, --host takes no value, and reading the arguments as pairs
    // would go out of step.
    if (LudrimIsRelayMatch(Args))
        return LudrimParseRelayMatchOptions(Args);
    const bool host = std::find(Args.begin(), Args.end(), "--host") != Args.end();
    // Each role has its own list of options; --size, --boards and --seed are missing from the
    // joiner's because the host makes the boards.
    const std::map<std::string, std::string> v =
        host ? LudrimOptionValues(Args, {"--host", "--code", "--level", "--size", "--boards", "--seed", "--movetime", "--wait"},
                                  {"--host", "--code"}, kUsage)
             : LudrimOptionValues(Args, {"--join", "--code", "--level", "--movetime", "--wait"}, {"--join", "--code"},
                                  kUsage);
    TLudrimNetMatchOptions o;
    o.Host = host;
    o.Code = v.at("--code");
    if (!LudrimNetIsCode(QString::fromStdString(o.Code)))
        throw EConvertError(Format("--code: '%s' is not six digits\n%s", o.Code, kUsage));
    if (host) {
        o.Port = LudrimOptionNumber("--host", v.at("--host"), 0, 65535, kUsage);
    } else {
        const std::string& address = v.at("--join");
        // Split at the last colon, since an IPv6 host has colons of its own; a colon in first
        // place would mean an empty host.
        const std::size_t colon = address.rfind(':');
        if (colon == std::string::npos || colon == 0)
            throw EConvertError(Format("--join: '%s' is not HOST:PORT\n%s", address, kUsage));
        o.HostName = address.substr(0, colon);
        if (o.HostName.size() > 2 && o.HostName.front() == '[' && o.HostName.back() == ']')
            o.HostName = o.HostName.substr(1, o.HostName.size() - 2); // [::1]:47170
        o.Port = LudrimOptionNumber("--join", address.substr(colon + 1), 1, 65535, kUsage);
    }
    // Options left out keep the defaults of TLudrimNetMatchOptions, such as side 8 and one board.
    if (v.count("--level"))
        o.Level = LevelOf(v.at("--level"));
    if (v.count("--movetime"))
        o.MoveTimeMs = LudrimOptionNumber("--movetime", v.at("--movetime"), 1, 3600000, kUsage);
    if (v.count("--size"))
        o.Side = LudrimOptionNumber("--size", v.at("--size"), kLudrimMinSide, kLudrimMaxSide, kUsage);
    if (v.count("--boards"))
        o.Boards = LudrimOptionNumber("--boards", v.at("--boards"), 1, 1000000, kUsage);
    if (v.count("--seed"))
        o.Seed = static_cast<std::uint32_t>(LudrimOptionNumber("--seed", v.at("--seed"), 0, 2147483647, kUsage));
    if (v.count("--wait"))
        o.WaitSeconds = LudrimOptionNumber("--wait", v.at("--wait"), 1, 3600, kUsage);
    return o;
}

int LudrimRunNetMatch(const TLudrimNetMatchOptions& Options, std::ostream& Out, std::ostream& Err)
{
    // QCoreApplication refers to argc and argv for as long as it exists, so they are static. It is
    // built before the runner, whose timers need it, and destroyed after it.
    static int argc = 1;
    static char name[] = "ludrim-match";
    static char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    TRunner runner(Options, Out, Err);
    return runner.Run();
}
