#pragma once
// The program's data and its files: the preferences with "Settings.dat" and the score board's
// tallies with "ScoreBrd.dat", loaded at start and saved once at the end, whatever order the
// windows go in; the network game's section of "Settings.dat" and the place of the network game
// kept after a lost connection. The one owner of the files: the windows only edit what it holds.
#include "prefs/LudrimPrefsUn.h"
#include "prefs/SettingsUn.h"
#include "scoreboard/GameBoardScoresUn.h"

#include <memory>
#include <string>

class TLudrimHistory;

// What the program needs to offer its kept network game again after it went down: whether this
// side hosted it, the host's side, the other player's name and the join code.
struct TLudrimKeptNetGame {
    bool Hosted = false;
    int HostSide = 0;
    std::string Peer;
    std::string Code;
};

class TLudrimProgramData {
public:
    // ScoreBoard (the score board window's model) must outlive this object's last Save.
    // ProgramFolder (with its trailing separator) is where the two files live.
    TLudrimProgramData(TGameBoardModel& ScoreBoard, const std::string& ProgramFolder);
    ~TLudrimProgramData();
    TLudrimProgramData(const TLudrimProgramData&) = delete;
    TLudrimProgramData& operator=(const TLudrimProgramData&) = delete;

    TLudrimGamePreferences& Preferences() { return FPreferences; }
    TGameBoardModel& ScoreBoard() { return FScoreBoard; }
    const std::string& ProgramFolder() const { return FProgramFolder; }
    // The history of finished games ("History.db" in the program's folder), made at the first
    // call: a program that never finishes a game or opens the Games window never opens it.
    TLudrimHistory& History();
    bool HasHistory() const { return FHistory != nullptr; }

    // At start: the preferences from "Settings.dat", then the tallies of their pairing from
    // "ScoreBrd.dat". A failure raises; what was read stays.
    void Load();
    // Around an edit of the preferences: the tallies are written under the pairing before it,
    // and read under the pairing after it.
    void SaveScoreBoard();
    void LoadScoreBoard();
    // At the end: "Settings.dat", then "ScoreBrd.dat"; a refused write raises and skips the rest.
    void Save();

    // The network game's "[Network]" section of "Settings.dat", read when a network command opens
    // and written (its keys only, the rest of the file kept) when one is accepted; raises as Save.
    TLudrimNetSettings NetSettings() const;
    void SaveNetSettings(const TLudrimNetSettings& Net);
    // Where a network game cut off by a lost connection is kept: "Network Game.lgf".
    std::string NetGamePath() const;
    // The kept network game's facts ("[Network Game]" of "Settings.dat", its keys only); an
    // empty one when that game is over. Raises as Save.
    TLudrimKeptNetGame KeptNetGame() const;
    void SaveKeptNetGame(const TLudrimKeptNetGame& Kept);

private:
    std::string ScoreBoardPath() const;

    TGameBoardModel& FScoreBoard;
    std::string FProgramFolder;
    TLudrimGamePreferences FPreferences;
    std::unique_ptr<TLudrimHistory> FHistory;
};
