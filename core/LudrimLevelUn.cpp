// The levels' one name table.
#include "core/LudrimLevelUn.h"

#include <QtGlobal>

namespace {
// Turns a level into its name or title and back through one table. The rows stand in the order of
// the enum's values, so a level cast to int is its row and a row found is cast back to the level.
// Both searches compare the text exactly, case included.
struct TLevelNames {
    const char* Name;
    const char* Title;
};
// The titles are stored in "Settings.dat" as they stand and shown translated (context "TLudrimLevel").
constexpr TLevelNames kNames[kLudrimLevelCount] = {{"classic", QT_TRANSLATE_NOOP("TLudrimLevel", "Classic")},
                                                   {"strong", QT_TRANSLATE_NOOP("TLudrimLevel", "Strong")},
                                                   {"expert", QT_TRANSLATE_NOOP("TLudrimLevel", "Expert")}};
} // namespace

const char* LudrimLevelName(TLudrimLevel Level)
{
    return kNames[static_cast<int>(Level)].Name;
}

bool LudrimTryLevelOfName(std::string_view Name, TLudrimLevel& Level)
{
    for (int k = 0; k < kLudrimLevelCount; ++k)
        if (Name == kNames[k].Name) {
            Level = static_cast<TLudrimLevel>(k);
            return true;
        }
    // Level still holds what the caller put in it.
    return false;
}

const char* LudrimLevelTitle(TLudrimLevel Level)
{
    return kNames[static_cast<int>(Level)].Title;
}

TLudrimLevel LudrimLevelOfTitle(std::string_view Title)
{
    for (int k = 0; k < kLudrimLevelCount; ++k)
        if (Title == kNames[k].Title)
            return static_cast<TLudrimLevel>(k);
    return TLudrimLevel::Classic;
}
