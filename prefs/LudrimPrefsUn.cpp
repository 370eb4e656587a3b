/*
 * Copies the players' fields between two preferences objects. Assign and AssignTo are the two
 * directions of one copy, and both check the other object's type first, so a throw leaves the
 * receiver as it was.
 */
#include "prefs/LudrimPrefsUn.h"

// A player field left out here stays behind in both directions without any error.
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
