// Placeholder for the game file until the codec is wired in.
#include "engine/LudrimUn.h"

void TLudrim::SaveGame(const std::string&)
{
    throw Exception("not implemented yet");
}

void TLudrim::LoadGame(const std::string&)
{
    throw Exception("not implemented yet");
}
