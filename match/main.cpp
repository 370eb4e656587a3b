// ludrim-match: two computer levels play boards from consecutive seeds, each board both ways.
#include "match/LudrimMatchUn.h"

#include <iostream>

int main(int argc, char** argv)
{
    return LudrimCommandMain("ludrim-match", kLudrimMatchUsage, std::vector<std::string>(argv + 1, argv + argc),
                             [](const std::vector<std::string>& args) {
                                 LudrimRunMatch(LudrimParseMatchOptions(args), std::cout);
                             });
}
