#pragma once
// How a computer player chooses: Classic, the one-reply choice the board has always made, or a
// search of two strengths (search/LudrimLevelUn.h gives each its limits).
#include <cstdint>
#include <string_view>

enum class TLudrimLevel : std::uint8_t { Classic = 0, Strong = 1, Expert = 2 };
constexpr int kLudrimLevelCount = 3;

// The command lines' names: "classic", "strong", "expert".
const char* LudrimLevelName(TLudrimLevel Level);
bool LudrimTryLevelOfName(std::string_view Name, TLudrimLevel& Level);

// The names "Settings.dat" and the preferences window show: "Classic", "Strong", "Expert";
// any other text reads as Classic.
const char* LudrimLevelTitle(TLudrimLevel Level);
TLudrimLevel LudrimLevelOfTitle(std::string_view Title);
