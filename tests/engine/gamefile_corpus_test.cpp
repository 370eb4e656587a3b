// The fuzz target's files, and every file a fuzz run ever found fault with, load or fail
// exactly as recorded here: a finding becomes a row of this table.
#include "engine/LudrimFileUn.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TCorpusCase {
    const char* File;
    const char* Message; // empty: the file loads
    int Side;
};

const TCorpusCase kCases[] = {
    {"seed_5x5.lgf", "", 5},   {"seed_6x6.lgf", "", 6},   {"seed_7x7.lgf", "", 7},
    {"seed_8x8.lgf", "", 8},   {"seed_9x9.lgf", "", 9},   {"seed_10x10.lgf", "", 10},
    {"seed_11x11.lgf", "", 11}, {"seed_12x12.lgf", "", 12}, {"valid_5x5.lgf", "", 5},
    {"with_tail.lgf", "", 5},  {"negative_score.lgf", "", 5},
    {"cut_in_cells.lgf", "Invalid cell details found in game file", 0},
    {"header_only.lgf", "Invalid cell details found in game file", 0},
    {"huge_text_count.lgf", "Invalid cell details found in game file", 0},
    {"lower_magic.lgf", "Not a valid LUDRIM game file", 0},
    {"side_13.lgf", "Invalid game type", 0},
};

TEST(GameFileCorpus, EveryFileLoadsOrFailsAsRecorded)
{
    for (const TCorpusCase& c : kCases) {
        const std::string path = std::string(LUDRIM_GAMEFILE_CORPUS) + "/" + c.File;
        try {
            const TLudrimGameFileData data = ReadLudrimGameFile(path);
            EXPECT_STREQ(c.Message, "") << c.File << " loaded";
            EXPECT_EQ(data.BoardSide, c.Side) << c.File;
            EXPECT_EQ(data.Cells.size(), static_cast<std::size_t>(c.Side * c.Side)) << c.File;
        } catch (const ELudrimFileException& e) {
            EXPECT_EQ(e.Message(), c.Message) << c.File;
        }
    }
}

} // namespace
