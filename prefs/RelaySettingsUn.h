#pragma once
// The relay (an MQTT broker) that internet games go through, in the [Network] section of
// "Settings.dat" beside the home network's port: only the internet game reads or writes these
// keys, so the file of a user who never plays over the internet stays as it was.
//   BrokerHost, BrokerPort, BrokerTls (0/1), BrokerCaFile, BrokerUser, BrokerPassword
// The password is kept as typed: the file is the user's own.
#include <string>

struct TLudrimRelayPrefs {
    std::string Host = "broker.hivemq.com"; // a public broker; the README says how to run one's own
    int Port = 8883;
    bool Tls = true;
    std::string CaFile; // empty: the system's authorities
    std::string User;
    std::string Password;
};

// What is missing or unreadable takes its default. Never fails.
TLudrimRelayPrefs LoadRelayPrefs(const std::string& programFolder);
// Writes the six keys, every other key of the file kept; raises as SaveSettings.
void SaveRelayPrefs(const TLudrimRelayPrefs& relay, const std::string& programFolder);
