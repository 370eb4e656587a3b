#pragma once
// "Settings.dat": the preferences read at start and written at the end of a run.
#include "prefs/LudrimPrefsUn.h"

#include <string>
#include <vector>

// Reads the eight keys of "Details" from programFolder + "Settings.dat"; what is missing or
// unreadable takes its default ("Player 1" in green, a person; "Player 2" in blue, the
// computer; both save switches on). Never fails.
void LoadSettings(TLudrimGamePreferences& prefs, const std::string& programFolder);

// "Player 1" and "Player 2" in the program's language (UTF-8): the names of players who have none stored.
std::string DefaultPlayerName(int player);

// Writes the players' details only when SaveDetails is on, then always both save switches,
// in one rewrite of the file. A refused write raises EIniFileException "Unable to write to %s"
// and leaves the file as it was.
void SaveSettings(const TLudrimGamePreferences& prefs, const std::string& programFolder);

// The network game's port and the host addresses joined before (the latest first), kept in
// their own section of "Settings.dat": only the network commands read or write it, so the file
// of a user who never opens them stays as it was.
struct TLudrimNetSettings {
    int Port = 47170;
    std::vector<std::string> Addresses;
};
TLudrimNetSettings LoadNetSettings(const std::string& programFolder);
// Writes the two keys of the section, every other key of the file kept; raises as SaveSettings.
void SaveNetSettings(const TLudrimNetSettings& net, const std::string& programFolder);

// Where "Settings.dat" and "ScoreBrd.dat" live, with a trailing separator: the folder of the
// running program when the marker file "ludrim.portable" stands in it (a build tree, a portable
// copy), otherwise the user's configuration folder, whatever the program's folder permits.
std::string ProgramFolder();
// The same choice for a given program folder.
std::string SettingsFolderFor(const std::string& executableFolder);
