// ludrim-bound: how many games of boards from consecutive seeds any player could win against Classic.
#include "match/LudrimBoundUn.h"

#include <iostream>

int main(int argc, char** argv)
{
    try {
        LudrimRunBound(LudrimParseBoundOptions(std::vector<std::string>(argv + 1, argv + argc)), std::cout);
        return 0;
    } catch (const Exception& e) {
        std::cerr << "ludrim-bound: " << e.Message() << '\n';
        return 2;
    }
}
