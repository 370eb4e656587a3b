/*
 * Moves the relay's settings between a struct and the "Network" section of the settings file.
 * Loading starts from a default struct and replaces a value only with one it can use; saving
 * writes the struct as it stands, so the checks happen on reading.
 */
#include "prefs/RelaySettingsUn.h"

#include "toolkit/IniFileUn.h"

namespace {
const char* const kNetwork = "Network";
std::string SettingsPath(const std::string& programFolder) { return programFolder + "Settings.dat"; }
} // namespace

TLudrimRelayPrefs LoadRelayPrefs(const std::string& programFolder)
{
    TIniFile ini(SettingsPath(programFolder));
    TLudrimRelayPrefs relay;
    const std::string host = ini.ReadString(kNetwork, "BrokerHost", relay.Host);
    // An empty host, or one with a space, tab or slash such as "host/path", leaves the default.
    if (!host.empty() && host.find_first_of(" \t/") == std::string::npos)
        relay.Host = host;
    const int port = ini.ReadInteger(kNetwork, "BrokerPort", relay.Port);
    // 0 or 70000 keeps the default 8883.
    if (port >= 1 && port <= 65535)
        relay.Port = port;
    relay.Tls = ini.ReadBool(kNetwork, "BrokerTls", relay.Tls);
    relay.CaFile = ini.ReadString(kNetwork, "BrokerCaFile", "");
    relay.User = ini.ReadString(kNetwork, "BrokerUser", "");
    return relay;
}

void SaveRelayPrefs(const TLudrimRelayPrefs& relay, const std::string& programFolder)
{
    TIniFile ini(SettingsPath(programFolder));
    ini.BeginUpdate();
    ini.WriteString(kNetwork, "BrokerHost", relay.Host);
    ini.WriteInteger(kNetwork, "BrokerPort", relay.Port);
    ini.WriteBool(kNetwork, "BrokerTls", relay.Tls);
    ini.WriteString(kNetwork, "BrokerCaFile", relay.CaFile);
    ini.WriteString(kNetwork, "BrokerUser", relay.User);
    // Blanked only where it holds something, so a file without the key doesn't gain one.
    if (!ini.ReadString(kNetwork, "BrokerPassword", "").empty())
        ini.WriteString(kNetwork, "BrokerPassword", "");
    ini.EndUpdate();
}
