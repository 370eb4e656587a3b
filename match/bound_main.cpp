// ludrim-bound: how many games of boards from consecutive seeds any player could win against Classic.
#include "match/LudrimBoundUn.h"

#include <iostream>

int main(int argc, char** argv)
{
    return LudrimCommandMain("ludrim-bound", kLudrimBoundUsage, std::vector<std::string>(argv + 1, argv + argc),
                             [](const std::vector<std::string>& args) {
                                 LudrimRunBound(LudrimParseBoundOptions(args), std::cout);
                                 return 0;
                             });
}
