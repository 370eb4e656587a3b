#include "prefs/SettingsUn.h"

#include "toolkit/IniFileUn.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char* const kDetails = "Details";

// The levels are kept only once a player has had one other than Classic, so a user who never
// chooses one keeps the file as it always was.
void WriteLevel(TIniFile& ini, const char* key, TLudrimLevel level)
{
    if (level != TLudrimLevel::Classic || !ini.ReadString(kDetails, key, "").empty())
        ini.WriteString(kDetails, key, LudrimLevelTitle(level));
}

std::string SettingsPath(const std::string& programFolder)
{
    return programFolder + "Settings.dat"; // the name existing installations hold
}

// An empty file of this name beside the executable makes a portable copy: its files stay with it.
const char* const kPortableMarker = "ludrim.portable";

std::string WithSeparator(const QString& folder)
{
    std::string path = QDir::cleanPath(folder).toStdString();
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

QString ExecutableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace

// A name is the player's: once stored it is read as it stands under every language, and so keeps
// its pairings on the score board. Only where none is stored yet does the player get the
// default in the program's language.
std::string DefaultPlayerName(int player)
{
    return player == 1 ? QCoreApplication::translate("TfrmPreferences", "Player 1").toStdString()
                       : QCoreApplication::translate("TfrmPreferences", "Player 2").toStdString();
}

void LoadSettings(TLudrimGamePreferences& prefs, const std::string& programFolder)
{
    TIniFile ini(SettingsPath(programFolder));
    prefs.SetPlayer1Name(ini.ReadString(kDetails, "Player1Name", DefaultPlayerName(1)));
    prefs.SetPlayer2Name(ini.ReadString(kDetails, "Player2Name", DefaultPlayerName(2)));
    prefs.SetPlayer1Colour(ini.ReadInteger(kDetails, "Player1Colour", clGreen));
    prefs.SetPlayer2Colour(ini.ReadInteger(kDetails, "Player2Colour", clBlue));
    prefs.SetPlayer1IsComputer(ini.ReadBool(kDetails, "Player1IsComputer", false));
    prefs.SetPlayer2IsComputer(ini.ReadBool(kDetails, "Player2IsComputer", true));
    prefs.SetPlayer1Level(LudrimLevelOfTitle(ini.ReadString(kDetails, "Player1Level", "")));
    prefs.SetPlayer2Level(LudrimLevelOfTitle(ini.ReadString(kDetails, "Player2Level", "")));
    prefs.SetSaveScoreBoard(ini.ReadBool(kDetails, "SaveScoreBoard", true));
    prefs.SetSaveDetails(ini.ReadBool(kDetails, "SaveDetails", true));
}

void SaveSettings(const TLudrimGamePreferences& prefs, const std::string& programFolder)
{
    TIniFile ini(SettingsPath(programFolder));
    ini.BeginUpdate(); // one rewrite of the file for all its keys
    if (prefs.SaveDetails()) {
        ini.WriteString(kDetails, "Player1Name", prefs.Player1Name());
        ini.WriteString(kDetails, "Player2Name", prefs.Player2Name());
        ini.WriteInteger(kDetails, "Player1Colour", prefs.Player1Colour());
        ini.WriteInteger(kDetails, "Player2Colour", prefs.Player2Colour());
        ini.WriteBool(kDetails, "Player1IsComputer", prefs.Player1IsComputer());
        ini.WriteBool(kDetails, "Player2IsComputer", prefs.Player2IsComputer());
        WriteLevel(ini, "Player1Level", prefs.Player1Level());
        WriteLevel(ini, "Player2Level", prefs.Player2Level());
    }
    ini.WriteBool(kDetails, "SaveScoreBoard", prefs.SaveScoreBoard());
    ini.WriteBool(kDetails, "SaveDetails", prefs.SaveDetails());
    ini.EndUpdate();
}

namespace {

const char* const kNetwork = "Network";
constexpr char kAddressSeparator = ' '; // no host name or address holds a space

} // namespace

TLudrimNetSettings LoadNetSettings(const std::string& programFolder)
{
    TIniFile ini(SettingsPath(programFolder));
    TLudrimNetSettings net;
    const int port = ini.ReadInteger(kNetwork, "Port", net.Port);
    if (port >= 1 && port <= 65535)
        net.Port = port;
    const std::string all = ini.ReadString(kNetwork, "LastAddresses", "");
    std::size_t from = 0;
    while (from < all.size()) {
        std::size_t to = all.find(kAddressSeparator, from);
        if (to == std::string::npos)
            to = all.size();
        if (to > from)
            net.Addresses.push_back(all.substr(from, to - from));
        from = to + 1;
    }
    return net;
}

void SaveNetSettings(const TLudrimNetSettings& net, const std::string& programFolder)
{
    std::string all;
    for (const std::string& address : net.Addresses) {
        if (address.empty() || address.find(kAddressSeparator) != std::string::npos)
            continue;
        if (!all.empty())
            all += kAddressSeparator;
        all += address;
    }
    TIniFile ini(SettingsPath(programFolder));
    ini.BeginUpdate();
    ini.WriteInteger(kNetwork, "Port", net.Port);
    ini.WriteString(kNetwork, "LastAddresses", all);
    ini.EndUpdate();
}

std::string SettingsFolderFor(const std::string& executableFolder)
{
    QString folder = QString::fromStdString(executableFolder);
    if (QFileInfo(QDir(folder).filePath(QString::fromLatin1(kPortableMarker))).isFile())
        return WithSeparator(folder);
    QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (config.isEmpty() || !QDir().mkpath(config))
        return WithSeparator(folder); // nowhere better: a refused write will say so
    return WithSeparator(config);
}

std::string ProgramFolder()
{
    return SettingsFolderFor(ExecutableFolder().toStdString());
}
