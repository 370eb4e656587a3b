#pragma once
// The score board's data: games won per board size for the current pairing of players, the
// last game, and the steps that read and write "ScoreBrd.dat". No widgets: the score board
// window owns a TGameBoardModel and shows what it says through OnShowSize and OnShowPlayers.
#include "core/LudrimTypesUn.h"
#include "prefs/LudrimPrefsUn.h"
#include "toolkit/ClassesUn.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// The tally of one board size.
class TGameBoardItem : public TPersistent {
public:
    std::string ClassName() const override { return "TGameBoardItem"; }

    // Copies Player1, Player2 and LastResult; another class raises EConvertError.
    void Assign(const TPersistent& source) override;
    void Reset();

    std::int32_t Player1() const { return FPlayer1; }
    void SetPlayer1(std::int32_t v) { FPlayer1 = v; }
    std::int32_t Player2() const { return FPlayer2; }
    void SetPlayer2(std::int32_t v) { FPlayer2 = v; }
    // Result of the last game recorded at this size in this run; never stored in the file.
    TLudrimGameResult LastResult() const { return FLastResult; }
    void SetLastResult(TLudrimGameResult v) { FLastResult = v; }

protected:
    void AssignTo(TPersistent& dest) const override;

private:
    std::int32_t FPlayer1 = 0;
    std::int32_t FPlayer2 = 0;
    TLudrimGameResult FLastResult = lgrNotPlayed;
};

// Eight tallies, one per board size, indexed by the size ordinal (0 = 5x5 ... 7 = 12x12).
class TGameBoardScores : public TPersistent {
public:
    std::string ClassName() const override { return "TGameBoardScores"; }

    // Each item takes the values of the source's item of the same index; the items stay ours.
    void Assign(const TPersistent& source) override;

    // An index outside 0..7 raises EListError "List index out of bounds (%d)".
    TGameBoardItem& Items(int index);
    const TGameBoardItem& Items(int index) const;
    void ResetAll();

protected:
    void AssignTo(TPersistent& dest) const override;

private:
    void CopyItemsTo(TGameBoardScores& dest) const;

    std::array<TGameBoardItem, kGameSizeCount> FItems;
};

// "C" for a computer seat, "H" for a person.
std::string PlayerKindCode(bool isComputer);
// "5x5" ... "12x12" by size ordinal; any other ordinal gives "".
std::string GameSizeText(int size);
// Count section of a size for the pairing: kind codes of both seats, then the size text.
std::string ScoreSectionName(const TLudrimGamePreferences& prefs, int size);
// Key of player 1's wins (player 1) or player 2's wins (player 2): name1 " v1 " name2, or
// " v2 ". Names are encoded only where the file form could not carry them or two pairings
// would share a key; ordinary names give the keys unchanged.
std::string ScoreKey(const TLudrimGamePreferences& prefs, int player);

// The score board state held by the score board window: the tallies, the file, the last game.
class TGameBoardModel {
public:
    // Asked to show one size's row again, and the players' names and colours.
    std::function<void(TGameBoardModel* sender, TLudrimGameSize size)> OnShowSize;
    std::function<void(TGameBoardModel* sender)> OnShowPlayers;

    // The preferences in use (not owned); null reads as unnamed human players, no saving.
    TLudrimGamePreferences* Preferences() const { return FPreferences; }
    TGameBoardScores& Scores() { return FScores; }
    const TGameBoardScores& Scores() const { return FScores; }
    const std::string& FileName() const { return FFileName; }
    TLudrimGameSize LastGameSize() const { return FLastGameSize; }
    TLudrimGameResult LastGameResult() const { return FLastGameResult; }

    // Counts one finished game; a resignation is a win for the other player.
    void RecordGameResult(TLudrimGameSize size, TLudrimGameResult result);
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path);
    // Tallies of the current pairing and the last game from FileName; each size is shown,
    // ending on the last game's size. Missing or unreadable values read as 0.
    void ReadScores();
    // Tallies (only when SaveScoreBoard is on) and the last game to FileName, in one rewrite.
    // A refused write raises EIniFileException "Unable to write to %s"; the file stays as it was.
    void WriteScores();
    // Saves under the old pairing, takes prefs, shows the players, loads the new pairing's
    // tallies; the file steps only once FileName is set.
    void ApplyPreferences(TLudrimGamePreferences* prefs);
    // Zero counts and no last results in memory; the file and the last game stay.
    void ClearScores();
    void ShowAllSizes();

    // What the window shows for a size: the banner text of its LastResult, and whose count
    // the marks point at (1 or 2; 0 for none).
    std::string BannerText(TLudrimGameSize size) const;
    int MarkedPlayer(TLudrimGameSize size) const;

private:
    const TLudrimGamePreferences& Prefs() const;
    void ShowSize(TLudrimGameSize size);

    TLudrimGamePreferences* FPreferences = nullptr;
    TGameBoardScores FScores;
    std::string FFileName;
    TLudrimGameSize FLastGameSize = lgs5x5;
    TLudrimGameResult FLastGameResult = lgrNotPlayed;
};
