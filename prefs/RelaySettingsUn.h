#pragma once
// The relay (an MQTT broker) that internet games go through, in the [Network] section of
// "Settings.dat" beside the home network's port: only the internet game reads or writes these
// keys, so the file of a user who never plays over the internet stays as it was.
//   BrokerHost, BrokerPort, BrokerTls (0/1), BrokerCaFile, BrokerUser
// No password: that is kept in the desktop's keyring (app/BrokerKeyringUn), never in the file.
#include <string>

struct TLudrimRelayPrefs {
    std::string Host = "broker.hivemq.com"; // a public broker; the README says how to run one's own
    int Port = 8883;
    bool Tls = true;
    std::string CaFile; // empty: the system's authorities
    std::string User;
};

// What is missing or unreadable takes its default. Never fails.
TLudrimRelayPrefs LoadRelayPrefs(const std::string& programFolder);
// Writes the five keys, every other key of the file kept (a password an older version wrote there
// is blanked); raises as SaveSettings.
void SaveRelayPrefs(const TLudrimRelayPrefs& relay, const std::string& programFolder);
