/*
 * Keeps the number of games each of two players has won at each board size, and moves these
 * tallies between memory and an ini file. A finished game enters through RecordGameResult, which
 * updates one size's item and asks the listener to show it again. In the file, the section comes
 * from the kinds of the two seats and the size, and the key from the two names, so both depend on
 * the preferences in use. A change of preferences therefore has to write first, then switch, then
 * read, which is the order ApplyPreferences keeps.
 */
#include "scoreboard/GameBoardScoresUn.h"

#include "toolkit/IniFileUn.h"
#include "toolkit/SysUtilsUn.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

const char* const kLastGame = "Last Game";

// A key is name1 + separator + name2; the file form trims a key and splits its line at the
// first "=", and the separator must be found in one place only. So "%" (the escape itself),
// "=", control characters, a "[" or blanks that open name 1, blanks that close name 2, and any
// blank that would make a " v1 " or " v2 " besides the separator are written as %XX.
std::string Escaped(unsigned char c)
{
    // The unsigned type keeps both indexes within 0..15. The byte 0x3D ("=") picks digits[3] and
    // digits[13] and gives "%3D".
    static const char* const digits = "0123456789ABCDEF";
    return std::string{'%', digits[c >> 4], digits[c & 0x0F]};
}

bool IsSeparatorAt(const std::string& text, std::size_t at)
{
    // The size test comes first, so the three bytes after at are read only when they exist. A
    // capital V matches too, although ScoreKey writes a small one.
    return at + 3 < text.size() && text[at] == ' ' && (text[at + 1] == 'v' || text[at + 1] == 'V')
           && (text[at + 2] == '1' || text[at + 2] == '2') && text[at + 3] == ' ';
}

bool AlwaysEscaped(unsigned char c)
{
    // Bytes from 0x80 up are not in this set, so the letters of a UTF-8 name keep their own bytes.
    return c == '%' || c == '=' || c < 0x20 || c == 0x7F;
}

// mustEscape[i] marks the blanks of name that the separator rule or the trimmed ends need.
std::string EncodeName(const std::string& name, const std::vector<bool>& mustEscape)
{
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        auto c = static_cast<unsigned char>(name[i]);
        out += (mustEscape[i] || AlwaysEscaped(c)) ? Escaped(c) : std::string(1, name[i]);
    }
    return out;
}

// Player 1's name: blanks at its start, a "[" at its start, the blank opening any " vN " in
// name + " " (the trailing blank being the separator's).
std::string EncodeFirstName(const std::string& name)
{
    std::vector<bool> escape(name.size(), false);
    // "Ann v1" is probed as "Ann v1 " and matches at 3, so the name is written "Ann%20v1". Without
    // the added blank the match would be missed and the finished key would hold two separators.
    const std::string probe = name + ' ';
    for (std::size_t i = 0; i < name.size(); ++i)
        escape[i] = IsSeparatorAt(probe, i);
    for (std::size_t i = 0; i < name.size() && name[i] == ' '; ++i)
        escape[i] = true;
    if (!name.empty() && name[0] == '[')
        escape[0] = true;
    return EncodeName(name, escape);
}

// Player 2's name: blanks at its end, the blank closing any " vN " in " " + name.
std::string EncodeSecondName(const std::string& name)
{
    std::vector<bool> escape(name.size(), false);
    const std::string probe = ' ' + name;
    // "v1 Bob" is probed as " v1 Bob" and matches at 0, so name[2] is escaped and gives
    // "v1%20Bob". The opening blank belongs to the separator and has to stay, which is why the
    // closing one is escaped. A match needs i + 3 < probe.size(), so i + 2 stays inside name.
    for (std::size_t i = 0; i < probe.size(); ++i)
        if (IsSeparatorAt(probe, i))
            escape[i + 2] = true; // probe[i + 3] is name[i + 2]
    for (std::size_t i = name.size(); i > 0 && name[i - 1] == ' '; --i)
        escape[i - 1] = true;
    return EncodeName(name, escape);
}

void RaiseCount(TGameBoardItem& item, int player)
{
    std::int32_t count = player == 1 ? item.Player1() : item.Player2();
    if (count < std::numeric_limits<std::int32_t>::max()) // a doctored file must not wrap
        ++count;
    if (player == 1)
        item.SetPlayer1(count);
    else
        item.SetPlayer2(count);
}

// Which count a result raises: 1, 2, or 0 (none); -1 when the game is not recorded at all.
int WinnerOf(TLudrimGameResult result)
{
    // A resignation counts for the opponent, so lgrPlayer2GivenUp gives 1. A draw gives 0 and not
    // -1, because it is still stored as the last result of its size.
    switch (result) {
    case lgrPlayer1Won:
    case lgrPlayer2GivenUp:
        return 1;
    case lgrPlayer2Won:
    case lgrPlayer1GivenUp:
        return 2;
    case lgrDraw:
        return 0;
    default:
        return -1;
    }
}

// A value outside 0..count-1 (a damaged file) reads as the default 0.
int ReadOrdinal(const TIniFile& ini, const std::string& ident, int count)
{
    // With a count of 8, a stored 7 is kept and a stored 8 becomes 0. ReadScores casts the result
    // to an enum and passes the size on to be shown, where an ordinal out of range would make
    // Items raise.
    int value = ini.ReadInteger(kLastGame, ident, 0);
    return value >= 0 && value < count ? value : 0;
}

} // namespace

void TGameBoardItem::Reset()
{
    FPlayer1 = 0;
    FPlayer2 = 0;
    FLastResult = lgrNotPlayed;
}

void TGameBoardItem::Assign(const TPersistent& source)
{
    // The pointer form of dynamic_cast gives null for another class, so the error is raised before
    // a field has changed.
    auto item = dynamic_cast<const TGameBoardItem*>(&source);
    if (!item)
        throw EConvertError("Source is not a game board item");
    FPlayer1 = item->FPlayer1;
    FPlayer2 = item->FPlayer2;
    FLastResult = item->FLastResult;
}

void TGameBoardItem::AssignTo(TPersistent& dest) const
{
    auto item = dynamic_cast<TGameBoardItem*>(&dest);
    if (!item)
        throw EConvertError("Destination is not a game board item");
    item->FPlayer1 = FPlayer1;
    item->FPlayer2 = FPlayer2;
    item->FLastResult = FLastResult;
}

TGameBoardItem& TGameBoardScores::Items(int index)
{
    // The range check lives in the const overload alone. Casting const away is sound because this
    // object is not const here.
    return const_cast<TGameBoardItem&>(std::as_const(*this).Items(index));
}

const TGameBoardItem& TGameBoardScores::Items(int index) const
{
    if (index < 0 || index >= kGameSizeCount)
        throw EListError(Format("List index out of bounds (%d)", index));
    return FItems[static_cast<std::size_t>(index)];
}

void TGameBoardScores::ResetAll()
{
    for (TGameBoardItem& item : FItems)
        item.Reset();
}

// Assign and AssignTo both end here, one with this object as the destination and the other with it
// as the source.
void TGameBoardScores::CopyItemsTo(TGameBoardScores& dest) const
{
    for (std::size_t i = 0; i < FItems.size(); ++i)
        dest.FItems[i].Assign(FItems[i]);
}

void TGameBoardScores::Assign(const TPersistent& source)
{
    auto scores = dynamic_cast<const TGameBoardScores*>(&source);
    if (!scores)
        throw EConvertError("Source is not a game board score");
    scores->CopyItemsTo(*this);
}

void TGameBoardScores::AssignTo(TPersistent& dest) const
{
    auto scores = dynamic_cast<TGameBoardScores*>(&dest);
    if (!scores)
        throw EConvertError("Destination is not a game board score");
    CopyItemsTo(*scores);
}

std::string PlayerKindCode(bool isComputer)
{
    return isComputer ? "C" : "H";
}

std::string GameSizeText(int size)
{
    if (size < 0 || size >= kGameSizeCount)
        return std::string();
    // Ordinal 0 is a side of 5, so ordinal 3 gives "8x8".
    std::string side = IntToStr(size + 5);
    return side + 'x' + side;
}

std::string ScoreSectionName(const TLudrimGamePreferences& prefs, int size)
{
    // A person against the computer on the smallest board gives "HC5x5"; with the seats swapped it
    // is "CH5x5", a separate tally.
    return PlayerKindCode(prefs.Player1IsComputer()) + PlayerKindCode(prefs.Player2IsComputer())
           + GameSizeText(size);
}

std::string ScoreKey(const TLudrimGamePreferences& prefs, int player)
{
    // Ann against Bob gives "Ann v1 Bob" for Ann's wins and "Ann v2 Bob" for Bob's. The names keep
    // their seats, so Bob against Ann is another pairing.
    return EncodeFirstName(prefs.Player1Name()) + (player == 1 ? " v1 " : " v2 ")
           + EncodeSecondName(prefs.Player2Name());
}

const TLudrimGamePreferences& TGameBoardModel::Prefs() const
{
    // One shared constant object stands in for a null pointer, so the callers need no test of
    // their own.
    static const TLudrimGamePreferences none;
    return FPreferences ? *FPreferences : none;
}

void TGameBoardModel::ShowSize(TLudrimGameSize size)
{
    // Calling an empty std::function throws, and a model may be used with no listener set.
    if (OnShowSize)
        OnShowSize(this, size);
}

void TGameBoardModel::ShowAllSizes()
{
    for (int size = 0; size < kGameSizeCount; ++size)
        ShowSize(static_cast<TLudrimGameSize>(size));
}

void TGameBoardModel::RecordGameResult(TLudrimGameSize size, TLudrimGameResult result)
{
    // The last game is noted even when its result is not recorded; the tallies and the shown row
    // then stay as they are.
    FLastGameSize = size;
    FLastGameResult = result;
    int winner = WinnerOf(result);
    if (winner < 0)
        return;
    TGameBoardItem& item = FScores.Items(size);
    if (winner > 0)
        RaiseCount(item, winner);
    // Stored before ShowSize, because the window reads LastResult and MarkedPlayer while it
    // redraws the row.
    item.SetLastResult(result);
    ShowSize(size);
}

void TGameBoardModel::LoadFromFile(const std::string& path)
{
    // The path stays set after the call, which also turns on the save and load steps of
    // ApplyPreferences.
    FFileName = path;
    ReadScores();
}

void TGameBoardModel::SaveToFile(const std::string& path)
{
    FFileName = path;
    WriteScores();
}

void TGameBoardModel::ReadScores()
{
    TIniFile ini(FFileName);
    const std::string keyA = ScoreKey(Prefs(), 1);
    const std::string keyB = ScoreKey(Prefs(), 2);
    for (int size = 0; size < kGameSizeCount; ++size) {
        const std::string section = ScoreSectionName(Prefs(), size);
        FScores.Items(size).SetPlayer1(ini.ReadInteger(section, keyA, 0));
        FScores.Items(size).SetPlayer2(ini.ReadInteger(section, keyB, 0));
        ShowSize(static_cast<TLudrimGameSize>(size));
    }
    FLastGameSize = static_cast<TLudrimGameSize>(ReadOrdinal(ini, "Game Size", kGameSizeCount));
    FLastGameResult = static_cast<TLudrimGameResult>(ReadOrdinal(ini, "Game Result", lgrUserStoppedGame + 1));
    // The loop ended on the largest size, so the last game's size is shown once more to leave its
    // banner and marks standing.
    ShowSize(FLastGameSize);
}

void TGameBoardModel::WriteScores()
{
    TIniFile ini(FFileName);
    ini.BeginUpdate(); // one rewrite of the file for all its keys
    // With saving off, the tallies already in the file keep their values, while the last game is
    // still written.
    if (Prefs().SaveScoreBoard()) {
        const std::string keyA = ScoreKey(Prefs(), 1);
        const std::string keyB = ScoreKey(Prefs(), 2);
        for (int size = 0; size < kGameSizeCount; ++size) {
            const std::string section = ScoreSectionName(Prefs(), size);
            ini.WriteInteger(section, keyA, FScores.Items(size).Player1());
            ini.WriteInteger(section, keyB, FScores.Items(size).Player2());
        }
    }
    ini.WriteInteger(kLastGame, "Game Size", FLastGameSize);
    ini.WriteInteger(kLastGame, "Game Result", FLastGameResult);
    ini.EndUpdate();
}

void TGameBoardModel::ApplyPreferences(TLudrimGamePreferences* prefs)
{
    // Section and keys are built from the preferences current at that moment, so this must run
    // before the pointer changes, or the old tallies would be filed under the new pairing. If the
    // write raises, the old preferences stay in use.
    if (!FFileName.empty())
        WriteScores();
    FPreferences = prefs;
    if (OnShowPlayers)
        OnShowPlayers(this);
    if (!FFileName.empty())
        ReadScores();
}

void TGameBoardModel::ClearScores()
{
    // The file is not touched here, but with saving on, the next write stores these zeros for the
    // current pairing.
    FScores.ResetAll();
    ShowAllSizes();
}

std::string TGameBoardModel::BannerText(TLudrimGameSize size) const
{
    const TLudrimGamePreferences& p = Prefs();
    // A resignation names the player who gave up, while MarkedPlayer points at the opponent's
    // count.
    switch (FScores.Items(size).LastResult()) {
    case lgrPlayer1Won:
        return Format("%s won", p.Player1Name()) + " the last game";
    case lgrPlayer2GivenUp:
        return Format("%s resigned", p.Player2Name()) + " the last game";
    case lgrPlayer2Won:
        return Format("%s won", p.Player2Name()) + " the last game";
    case lgrPlayer1GivenUp:
        return Format("%s resigned", p.Player1Name()) + " the last game";
    case lgrDraw:
        return "Draw";
    default:
        return std::string();
    }
}

int TGameBoardModel::MarkedPlayer(TLudrimGameSize size) const
{
    // Turns the -1 of an unrecorded result into 0, so it shows no mark, just like a draw.
    return std::max(WinnerOf(FScores.Items(size).LastResult()), 0);
}
