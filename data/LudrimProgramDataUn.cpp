/*
 * Ties the preferences, score tallies, history of finished games and network-game facts to one
 * folder. Settings pass through the free load and save functions, and tallies through the score
 * board model, which Load hands the preferences before it reads the tallies. The network parts are
 * read or written on each call, and no copy of them is held here in between.
 */
#include "data/LudrimProgramDataUn.h"

#include "data/LudrimHistoryUn.h"

#include "toolkit/IniFileUn.h"

#include <QFile>

namespace {
const char* const kScoreBoardFileName = "ScoreBrd.dat"; // the short name existing installations hold
const char* const kNetGameFileName = "Network Game.lgf";
const char* const kKeptNetGame = "Network Game";
}

TLudrimProgramData::TLudrimProgramData(TGameBoardModel& ScoreBoard, const std::string& ProgramFolder)
    : FScoreBoard(ScoreBoard), FProgramFolder(ProgramFolder)
{
}

// Defined here, where TLudrimHistory is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
TLudrimProgramData::~TLudrimProgramData() = default;

TLudrimHistory& TLudrimProgramData::History()
{
    if (!FHistory)
        FHistory = std::make_unique<TLudrimHistory>(QFile::decodeName(QByteArray::fromStdString(FProgramFolder + kLudrimHistoryFileName)));
    return *FHistory;
}

std::string TLudrimProgramData::ScoreBoardPath() const
{
    return FProgramFolder + kScoreBoardFileName;
}

void TLudrimProgramData::Load()
{
    LoadSettings(FPreferences, FProgramFolder);
    FScoreBoard.ApplyPreferences(&FPreferences);
    LoadScoreBoard();
}

void TLudrimProgramData::SaveScoreBoard()
{
    FScoreBoard.SaveToFile(ScoreBoardPath());
}

void TLudrimProgramData::LoadScoreBoard()
{
    FScoreBoard.LoadFromFile(ScoreBoardPath());
}

void TLudrimProgramData::Save()
{
    SaveSettings(FPreferences, FProgramFolder);
    SaveScoreBoard();
}

TLudrimNetSettings TLudrimProgramData::NetSettings() const
{
    return LoadNetSettings(FProgramFolder);
}

void TLudrimProgramData::SaveNetSettings(const TLudrimNetSettings& Net)
{
    ::SaveNetSettings(Net, FProgramFolder);
}

std::string TLudrimProgramData::NetGamePath() const
{
    return FProgramFolder + kNetGameFileName;
}

TLudrimKeptNetGame TLudrimProgramData::KeptNetGame() const
{
    TIniFile ini(FProgramFolder + "Settings.dat");
    TLudrimKeptNetGame kept;
    kept.Hosted = ini.ReadBool(kKeptNetGame, "Hosted", false);
    // Only the lowest bit counts, so the side is 0 or 1 whatever number the file holds: 3 becomes
    // 1.
    kept.HostSide = ini.ReadInteger(kKeptNetGame, "HostSide", 0) & 1;
    kept.Peer = ini.ReadString(kKeptNetGame, "Peer", "");
    kept.Code = ini.ReadString(kKeptNetGame, "Code", "");
    return kept;
}

void TLudrimProgramData::SaveKeptNetGame(const TLudrimKeptNetGame& Kept)
{
    TIniFile ini(FProgramFolder + "Settings.dat");
    // An empty Kept overwrites the old values with the same defaults KeptNetGame uses for missing
    // keys, so both cases read alike.
    ini.BeginUpdate();
    ini.WriteBool(kKeptNetGame, "Hosted", Kept.Hosted);
    ini.WriteInteger(kKeptNetGame, "HostSide", Kept.HostSide);
    ini.WriteString(kKeptNetGame, "Peer", Kept.Peer);
    ini.WriteString(kKeptNetGame, "Code", Kept.Code);
    ini.EndUpdate();
}
