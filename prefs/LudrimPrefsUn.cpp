#include "prefs/LudrimPrefsUn.h"

#include <QtGlobal>

void TLudrimGamePreferences::CopyPlayersFrom(const TLudrimGamePreferences& source)
{
    FPlayer1Name = source.FPlayer1Name;
    FPlayer1Colour = source.FPlayer1Colour;
    FPlayer2Name = source.FPlayer2Name;
    FPlayer2Colour = source.FPlayer2Colour;
    FPlayer1IsComputer = source.FPlayer1IsComputer;
    FPlayer2IsComputer = source.FPlayer2IsComputer;
    FPlayer1Level = source.FPlayer1Level;
    FPlayer2Level = source.FPlayer2Level;
}

namespace {
// Stored in "Settings.dat" as they stand; shown translated (context "TLudrimPlayerLevel").
const char* const kLevelNames[] = {QT_TRANSLATE_NOOP("TLudrimPlayerLevel", "Classic"),
                                   QT_TRANSLATE_NOOP("TLudrimPlayerLevel", "Strong"),
                                   QT_TRANSLATE_NOOP("TLudrimPlayerLevel", "Expert")};
}

const char* LudrimPlayerLevelName(TLudrimPlayerLevel level)
{
    return kLevelNames[level];
}

TLudrimPlayerLevel LudrimPlayerLevelOfName(const std::string& name)
{
    for (int i = 0; i < 3; ++i)
        if (name == kLevelNames[i])
            return static_cast<TLudrimPlayerLevel>(i);
    return plClassic;
}

void TLudrimGamePreferences::Assign(const TPersistent& source)
{
    auto prefs = dynamic_cast<const TLudrimGamePreferences*>(&source);
    if (!prefs)
        throw Exception("Source is not a ludrim game preferences object");
    CopyPlayersFrom(*prefs);
}

void TLudrimGamePreferences::AssignTo(TPersistent& dest) const
{
    auto prefs = dynamic_cast<TLudrimGamePreferences*>(&dest);
    if (!prefs)
        throw Exception("Destination is not a ludrim game preferences object");
    prefs->CopyPlayersFrom(*this);
}
