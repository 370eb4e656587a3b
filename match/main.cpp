// ludrim-match: two computer levels play boards from consecutive seeds, each board both ways.
#include "match/LudrimMatchUn.h"

#include <iostream>

int main(int argc, char** argv)
{
    try {
        const TLudrimMatchOptions options = LudrimParseMatchOptions(std::vector<std::string>(argv + 1, argv + argc));
        LudrimRunMatch(options, std::cout);
        return 0;
    } catch (const Exception& e) {
        std::cerr << "ludrim-match: " << e.Message() << '\n';
        return 2;
    }
}
