#pragma once
// Positions for the classic choice, shared by the core's tests and the board's: gains, the two
// passes and the tie rule, each with the gains and the choice they must give.
#include <string>
#include <vector>

namespace choicecases {

using Rows = std::vector<std::vector<std::string>>;

// Row 0: "05", "05", "<?>", "--", "01"; below it columns 0, 1 and 4 hold the given top cells,
// everything else is taken.
inline Rows ChoiceBoard(const char* below0, const char* below1, const char* below4)
{
    Rows rows(5, std::vector<std::string>(5, "--"));
    rows[0] = {"05", "05", "<?>", "--", "01"};
    rows[1][0] = below0;
    rows[1][1] = below1;
    rows[1][4] = below4;
    return rows;
}

struct ChoiceCase {
    const char* name;
    Rows board;
    std::vector<int> gains; // entries 0, 1, 3, 4 (2 is the marker's own)
    int choice;
    std::vector<int> counted; // the candidate lines counted, in order
};

inline const ChoiceCase kChoiceCases[] = {
    // Equal gains 3 and 3: the higher index wins.
    {"tie", ChoiceBoard("02", "02", "09"), {3, 3, 0, -8}, 1, {0, 1}},
    // Column 4 gains most but would leave no reply: the first pass skips it.
    {"no reply skipped", ChoiceBoard("02", "02", "--"), {3, 3, 0, 101}, 1, {0, 1, 4}},
    // Nothing leaves a reply: the second pass takes the best, the higher index on the tie.
    {"second pass", ChoiceBoard("--", "--", "--"), {105, 105, 0, 101}, 1, {0, 1, 4, 0, 1}},
};

// The gains entries a case lists, in its order.
inline constexpr int kGainIndex[] = {0, 1, 3, 4};

} // namespace choicecases
