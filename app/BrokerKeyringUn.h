#pragma once
// The broker's password, kept in the desktop's keyring (the Secret Service, through libsecret)
// under the broker's host, port and user: never in a file. When no Secret Service answers, a
// password is kept for this run of the program only, in memory.
#include <QString>

#include <optional>

struct TLudrimBrokerKey {
    QString Host;
    int Port = 0;
    QString User;
};

enum class TLudrimKeyring { Stored, ThisRunOnly };

// The password for Key: the one kept for this run, else the keyring's; none when neither has one.
std::optional<QString> LudrimBrokerPassword(const TLudrimBrokerKey& Key);
// Stores Password for Key in the keyring; ThisRunOnly (with Why) when the keyring cannot take it.
TLudrimKeyring LudrimStoreBrokerPassword(const TLudrimBrokerKey& Key, const QString& Password, QString* Why = nullptr);
