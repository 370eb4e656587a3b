// ludrim-match: two computer levels play boards from consecutive seeds, each board both ways;
// with --host or --join, one level plays the other over the network.
#include "match/LudrimMatchUn.h"
#include "match/LudrimNetMatchUn.h"
#include "match/LudrimRelayMatchUn.h"

#include <iostream>

int main(int argc, char** argv)
{
    const std::string usage =
        std::string(kLudrimMatchUsage) + "\n" + kLudrimNetMatchUsage + "\n" + kLudrimRelayMatchUsage;
    return LudrimCommandMain("ludrim-match", usage.c_str(), std::vector<std::string>(argv + 1, argv + argc),
                             [](const std::vector<std::string>& args) {
                                 if (LudrimIsNetMatch(args))
                                     return LudrimRunNetMatch(LudrimParseNetMatchOptions(args), std::cout, std::cerr);
                                 LudrimRunMatch(LudrimParseMatchOptions(args), std::cout);
                                 return 0;
                             });
}
