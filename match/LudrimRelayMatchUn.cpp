// The relay's part of ludrim-match: options, the printed code, pairing, joining again.
#include "match/LudrimRelayMatchUn.h"

#include "match/LudrimMatchUn.h"
#include "net/LudrimNetGameUn.h"
#include "net/LudrimRelayUn.h"

#include <QObject>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>

// Lets a network match find its other side through a broker instead of a direct address. The
// parser sorts the flags from the options with values and fills the same options structure that a
// direct match uses, with the broker's host set. That host name later decides whether a relay
// object is made at all. The object turns pairing signals into calls on the shared game: the host
// opens the game through the relay's door, and the joiner dials through its pairing, which it
// keeps for later joins.
const char* const kLudrimRelayMatchUsage =
    "usage: ludrim-match --broker HOST:PORT --host [--level L] [--size N] [--boards B] [--seed S] [--movetime MS]\n"
    "       ludrim-match --broker HOST:PORT --join CODE [--level L] [--movetime MS]\n"
    "  through an MQTT broker; the host prints \"code: CODE\" (a number and two words) for the joiner\n"
    "  both also: [--tls] [--cafile FILE] [--user NAME] [--password-file FILE] [--wait SECONDS]\n"
    "  the broker's password: the first line of --password-file, else $LUDRIM_BROKER_PASSWORD";

namespace {

const char* const kUsage = kLudrimRelayMatchUsage;

class TRelayMatch : public TLudrimRelayMatch {
public:
    TRelayMatch(const TLudrimNetMatchOptions& Options, TLudrimNetGame& Game, std::ostream& Out, std::ostream& Err,
                std::function<void(const char*, int)> Fail)
        : FOptions(Options), FGame(Game), FOut(Out), FErr(Err), FFail(std::move(Fail))
    {
        FSettings.Host = QString::fromStdString(Options.BrokerHost);
        FSettings.Port = Options.BrokerPort;
        FSettings.Tls = Options.Tls;
        FSettings.CaFile = QString::fromStdString(Options.CaFile);
        FSettings.User = QString::fromStdString(Options.User);
        FSettings.Password = QString::fromStdString(Options.Password);
    }

    bool Host() override
    {
        // Owned by FGame as its parent, because it has to outlive this call: pairing is reported
        // later through its signals.
        auto* host = new TLudrimRelayHost(FSettings, &FGame);
        Watch(host);
        // Connected before Start, so that a code offered while starting is printed too. endl
        // flushes it, as someone has to read the code while the host waits.
        QObject::connect(host, &TLudrimRelayHost::Offered, [this](const QString& code) {
            FOut << "code: " << code.toStdString() << std::endl;
        });
        QObject::connect(host, &TLudrimRelayEnd::WrongCode,
                         [this] { FErr << "ludrim-match: the other side's code was wrong; a new code is offered\n"; });
        // The door and the hello code take the place of the port and the typed code of a direct
        // match.
        QObject::connect(host, &TLudrimRelayEnd::Paired,
                         [this, host] { FGame.HostThrough(host->Door(), host->HelloCode()); });
        if (!host->Start()) {
            FErr << "ludrim-match: cannot reach the relay: " << host->ErrorText().toStdString() << '\n';
            return false;
        }
        return true;
    }

    void Join() override
    {
        // The first call finds FJoiner null, creates it and starts pairing. Paired then calls Join
        // again, which now takes this branch and dials. After a lost connection the runner's next
        // call dials again over the same pairing, without using the short code a second time. A
        // call made before pairing is done returns without effect, since Paired will make the call
        // itself.
        if (FJoiner) {
            if (FJoiner->IsPaired())
                FGame.JoinThrough(FJoiner->Dial(), FJoiner->HelloCode());
            return;
        }
        FJoiner = new TLudrimRelayJoiner(FSettings, QString::fromStdString(FOptions.Code), &FGame);
        Watch(FJoiner);
        // A wrong code ends the joiner with its own exit code, 5, while the host stays and offers
        // a new one.
        QObject::connect(FJoiner, &TLudrimRelayEnd::WrongCode, [this] { FFail("the code was wrong", 5); });
        QObject::connect(FJoiner, &TLudrimRelayEnd::Paired, [this] { Join(); });
        // The temporary string behind c_str lives until FFail returns, so the callback must use
        // the text at once and not keep the pointer.
        if (!FJoiner->Start())
            FFail(("cannot reach the relay: " + FJoiner->ErrorText().toStdString()).c_str(), 3);
    }

private:
    void Watch(TLudrimRelayEnd* End)
    {
        QObject::connect(End, &TLudrimRelayEnd::Reported,
                         [this](const QString& text) { FErr << "ludrim-match: " << text.toStdString() << '\n'; });
    }

    TLudrimNetMatchOptions FOptions;
    TLudrimNetGame& FGame;
    std::ostream& FOut;
    std::ostream& FErr;
    std::function<void(const char*, int)> FFail;
    TLudrimRelaySettings FSettings;
    // Null until the first Join; FGame owns the object as its parent.
    TLudrimRelayJoiner* FJoiner = nullptr;
};

} // namespace

bool LudrimIsRelayMatch(const std::vector<std::string>& Args)
{
    return std::find(Args.begin(), Args.end(), "--broker") != Args.end();
}

TLudrimNetMatchOptions LudrimParseRelayMatchOptions(const std::vector<std::string>& Args)
{
    // --host and --tls stand alone; every other option has a value.
    std::vector<std::string> valued;
    // Flags are taken out here because LudrimOptionValues reads pairs. From "--broker h:1883
    // --host --size 9" the list keeps "--broker h:1883 --size 9" and host becomes true.
    bool host = false, tls = false;
    for (std::size_t k = 0; k < Args.size(); ++k) {
        // A command line is seen by every user of the machine: no password on it.
        if (Args[k] == "--password")
            throw EConvertError(Format("--password: give the broker's password in a --password-file or in "
                                       "LUDRIM_BROKER_PASSWORD, not on the command line, which other users can read\n%s",
                                       kUsage));
        if (Args[k] == "--host" || Args[k] == "--tls") {
            (Args[k] == "--host" ? host : tls) = true;
            continue;
        }
        valued.push_back(Args[k]);
        // The value is taken along without being looked at, so "--user --tls" gives a user named
        // "--tls" and sets no flag. An option at the very end goes in without a value and is left
        // to LudrimOptionValues.
        if (k + 1 < Args.size())
            valued.push_back(Args[++k]);
    }
    const bool join = std::find(valued.begin(), valued.end(), "--join") != valued.end();
    // Equal values mean that both roles or neither were given.
    if (host == join)
        throw EConvertError(Format("give either --host or --join CODE\n%s", kUsage));
    const std::map<std::string, std::string> v =
        host ? LudrimOptionValues(valued, {"--broker", "--level", "--size", "--boards", "--seed", "--movetime", "--wait",
                                           "--cafile", "--user", "--password-file"},
                                  {"--broker"}, kUsage)
             : LudrimOptionValues(valued, {"--broker", "--join", "--level", "--movetime", "--wait", "--cafile", "--user",
                                           "--password-file"},
                                  {"--broker", "--join"}, kUsage);
    TLudrimNetMatchOptions o;
    o.Host = host;
    o.Tls = tls;
    const std::string& broker = v.at("--broker");
    const std::size_t colon = broker.rfind(':');
    if (colon == std::string::npos || colon == 0)
        throw EConvertError(Format("--broker: '%s' is not HOST:PORT\n%s", broker, kUsage));
    o.BrokerHost = broker.substr(0, colon);
    // Strips the brackets of an IPv6 address: "[::1]" becomes "::1". The size test leaves "[]" as
    // it is, so the host name does not become empty, which would mean a match without a relay.
    if (o.BrokerHost.size() > 2 && o.BrokerHost.front() == '[' && o.BrokerHost.back() == ']')
        o.BrokerHost = o.BrokerHost.substr(1, o.BrokerHost.size() - 2);
    o.BrokerPort = LudrimOptionNumber("--broker", broker.substr(colon + 1), 1, 65535, kUsage);
    if (join) {
        // The code is stored in the form the reader returns, not as typed. A host has no code yet,
        // so its Code stays empty.
        const std::optional<QString> code = LudrimRelayReadCode(QString::fromStdString(v.at("--join")));
        if (!code)
            throw EConvertError(Format("--join: '%s' is not a code (a number from 1 to 999 and two words, as 7-orange-harbour)\n%s",
                                       v.at("--join"), kUsage));
        o.Code = code->toStdString();
    }
    // Without --level the name is not looked up, and the default level stays.
    if (v.count("--level") && !LudrimTryLevelOfName(v.at("--level"), o.Level))
        throw EConvertError(Format("--level: '%s' is not a level (classic, strong, expert)\n%s", v.at("--level"), kUsage));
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
    if (v.count("--cafile"))
        o.CaFile = v.at("--cafile");
    if (v.count("--user"))
        o.User = v.at("--user");
    if (v.count("--password-file")) {
        std::ifstream file(v.at("--password-file"));
        // An empty file fails here as well, since getline finds nothing to read; a blank first
        // line is accepted and gives an empty password.
        if (!file || !std::getline(file, o.Password))
            throw EConvertError(Format("--password-file: '%s' cannot be read\n%s", v.at("--password-file"), kUsage));
        // A file with Windows line ends leaves a carriage return after getline, which would
        // otherwise become part of the password.
        if (!o.Password.empty() && o.Password.back() == '\r')
            o.Password.pop_back();
    } else if (const char* password = std::getenv("LUDRIM_BROKER_PASSWORD")) {
        o.Password = password;
    }
    return o;
}

std::unique_ptr<TLudrimRelayMatch> LudrimRelayMatchFor(const TLudrimNetMatchOptions& Options, TLudrimNetGame& Game,
                                                       std::ostream& Out, std::ostream& Err,
                                                       std::function<void(const char*, int)> Fail)
{
    // The parser refuses a broker without a host, so an empty name here means a direct match, and
    // the runner uses its own host and join calls.
    if (Options.BrokerHost.empty())
        return nullptr;
    // Options are copied, but Game, Out and Err are kept as references and must outlive the
    // returned object.
    return std::make_unique<TRelayMatch>(Options, Game, Out, Err, std::move(Fail));
}
