// ludrim-match: two computer levels play boards from consecutive seeds, each board both ways;
// with --host or --join, one level plays the other over the network.
#include "match/LudrimMatchUn.h"
#include "match/LudrimNetMatchUn.h"

#include <iostream>

int main(int argc, char** argv)
{
    try {
        const std::vector<std::string> args(argv + 1, argv + argc);
        if (LudrimIsNetMatch(args))
            return LudrimRunNetMatch(LudrimParseNetMatchOptions(args), std::cout, std::cerr);
        const TLudrimMatchOptions options = LudrimParseMatchOptions(args);
        LudrimRunMatch(options, std::cout);
        return 0;
    } catch (const Exception& e) {
        std::cerr << "ludrim-match: " << e.Message() << '\n';
        return 2;
    }
}
