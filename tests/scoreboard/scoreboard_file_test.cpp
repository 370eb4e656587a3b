/*
 * Checks that score board tallies survive a trip through an INI file: a model gets two players, is
 * changed and saved, and a second model reads the file back. A tally is found by a section for
 * player kinds and board size and by a key joined from both names, so many tests use names that
 * could break or share keys. Models point at the fixture's prefs object, so changing it changes
 * what a later load or save addresses.
 */
#include "scoreboard/GameBoardScoresUn.h"
#include "tests/support/ini_testfiles.h"
#include "toolkit/IniFileUn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using initest::ReadAll;
using initest::TempFolder;
using initest::WriteAll;

namespace {

// Both players are human unless told otherwise. Saving is switched on because with it off a save
// writes the last game but no tallies.
TLudrimGamePreferences Pairing(const std::string& name1, const std::string& name2, bool computer1 = false,
                               bool computer2 = false)
{
    TLudrimGamePreferences prefs;
    prefs.SetPlayer1Name(name1);
    prefs.SetPlayer2Name(name2);
    prefs.SetPlayer1IsComputer(computer1);
    prefs.SetPlayer2IsComputer(computer2);
    prefs.SetSaveScoreBoard(true);
    return prefs;
}

TEST(ScoreBoardNames, SectionsAndPlainKeysAreThoseOfTheFileForm)
{
    const char* sizes[] = {"5x5", "6x6", "7x7", "8x8", "9x9", "10x10", "11x11", "12x12"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(GameSizeText(i), sizes[i]);
    EXPECT_EQ(GameSizeText(8), "");
    EXPECT_EQ(GameSizeText(-1), "");
    // The letters follow the seats, H for a human and C for a computer, then comes the size text:
    // human Ann against computer Bob on 7x7 gives HC7x7.
    EXPECT_EQ(ScoreSectionName(Pairing("Ann", "Bob", false, true), lgs7x7), "HC7x7");
    EXPECT_EQ(ScoreSectionName(Pairing("Ann", "Bob", true, false), lgs12x12), "CH12x12");
    struct Case { const char* name1; const char* name2; const char* key1; const char* key2; };
    // The plain key is name 1, " v1 " or " v2 ", then name 2; the number tells whose count it
    // holds. An empty first name therefore leaves a leading blank.
    const Case cases[] = {
        {"Ann", "Bob", "Ann v1 Bob", "Ann v2 Bob"},
        {"Ann", "Ann", "Ann v1 Ann", "Ann v2 Ann"},
        {"Ann Lee ", " Bob", "Ann Lee  v1  Bob", "Ann Lee  v2  Bob"}, // blanks the trimming keeps
        {"", "Bob", " v1 Bob", " v2 Bob"},
        {"Ann [1]", "v 1", "Ann [1] v1 v 1", "Ann [1] v2 v 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScoreKey(Pairing(c.name1, c.name2), 1), c.key1);
        EXPECT_EQ(ScoreKey(Pairing(c.name1, c.name2), 2), c.key2);
    }
}

// Member order matters: path is built from temp, and prefs has to outlive model, which keeps a
// pointer to it. shown collects the sizes announced through OnShowSize.
class ScoreFileTest : public ::testing::Test {
protected:
    TempFolder temp;
    std::string path = temp.Path("ScoreBrd.dat");
    TLudrimGamePreferences prefs = Pairing("Ann", "Bob", false, true);
    TGameBoardModel model;
    std::vector<int> shown;

    void SetUp() override
    {
        // The model has no file name yet, so applying preferences loads nothing and shown is still
        // empty when a test begins.
        model.OnShowSize = [this](TGameBoardModel*, TLudrimGameSize size) { shown.push_back(size); };
        model.ApplyPreferences(&prefs);
    }
    // A fresh board, as at the next start, loaded for prefs.
    TGameBoardModel Restart()
    {
        // Preferences go in before the load because they decide which sections and keys are read.
        TGameBoardModel next;
        next.ApplyPreferences(&prefs);
        next.LoadFromFile(path);
        return next;
    }
};

TEST_F(ScoreFileTest, NoFileReadsZerosAndTheFirstSaveCreatesIt)
{
    model.LoadFromFile(path);
    EXPECT_EQ(model.FileName(), path);
    // A load announces the eight sizes in order, then the last game's size once more; without a
    // file that is the default 5x5, hence the closing 0.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(model.LastGameSize(), lgs5x5);
    EXPECT_EQ(model.LastGameResult(), lgrNotPlayed);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(model.Scores().Items(i).Player1() + model.Scores().Items(i).Player2(), 0);
    EXPECT_EQ(ReadAll(path), "<missing>");
    model.SaveToFile(path);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadSection("HC7x7"), (std::vector<std::string>{"Ann v1 Bob", "Ann v2 Bob"}));
    EXPECT_EQ(ini.ReadSection("Last Game"), (std::vector<std::string>{"Game Size", "Game Result"}));
}

TEST_F(ScoreFileTest, SavesTheWorkedExampleAndLoadsItBack)
{
    // Setting counts directly leaves the last game alone. The draw then sets it without adding to
    // a count, stored as size index 5 and result 4.
    model.Scores().Items(lgs7x7).SetPlayer1(3);
    model.Scores().Items(lgs7x7).SetPlayer2(5);
    model.RecordGameResult(lgs10x10, lgrDraw);
    model.SaveToFile(path);
    const std::string text = ReadAll(path);
    EXPECT_NE(text.find("[HC7x7]\nAnn v1 Bob=3\nAnn v2 Bob=5\n[HC8x8]"), std::string::npos) << text;
    EXPECT_NE(text.find("[Last Game]\nGame Size=5\nGame Result=4\n"), std::string::npos) << text;

    shown.clear();
    TGameBoardModel next = Restart();
    EXPECT_EQ(next.Scores().Items(lgs7x7).Player1(), 3);
    EXPECT_EQ(next.Scores().Items(lgs7x7).Player2(), 5);
    EXPECT_EQ(next.LastGameSize(), lgs10x10);
    EXPECT_EQ(next.LastGameResult(), lgrDraw);
    EXPECT_EQ(next.Scores().Items(lgs10x10).LastResult(), lgrNotPlayed); // not kept across runs
}

TEST_F(ScoreFileTest, EachSeatingAndMixOfPlayersKeepsItsOwnTally)
{
    // The first and third pairing share section HC6x6 and differ only by seat order in the key,
    // Ann v1 Bob against Bob v1 Ann. The others go to HH6x6 and CC6x6.
    const TLudrimGamePreferences pairings[] = {
        Pairing("Ann", "Bob", false, true), Pairing("Ann", "Bob", false, false),
        Pairing("Bob", "Ann", false, true), Pairing("ann", "bob", true, true),
    };
    for (int i = 0; i < 4; ++i) {
        prefs.Assign(pairings[i]);
        model.ApplyPreferences(&prefs);
        // Set after ApplyPreferences, which from the second pass on has a file name and loads
        // counts over those in memory.
        model.Scores().Items(lgs6x6).SetPlayer1(i + 1);
        model.SaveToFile(path);
    }
    for (int i = 0; i < 4; ++i) {
        prefs.Assign(pairings[i]);
        EXPECT_EQ(Restart().Scores().Items(lgs6x6).Player1(), i + 1) << i;
    }
}

// Names the file form cannot carry as they are: every pairing reads back its own counts.
TEST_F(ScoreFileTest, AwkwardNamesNeverShareKeys)
{
    // Joined plainly, some of these collide: "Ann v1" with "Bob" and "Ann" with "v1 Bob" both give
    // "Ann v1 v1 Bob". Others have end blanks, look like a section header, or hold a line break or
    // '=' that would cut the key short. "A%3Dnn" must stay apart from "A=nn" although it looks
    // like its percent-escaped form.
    const std::pair<std::string, std::string> names[] = {
        {"Ann", "Bob"}, {"Ann v1", "Bob"}, {"Ann", "v1 Bob"}, {"Ann v1 Bob", "Carl"}, {"Ann", "Bob v1 Carl"},
        {"Ann", "Bob V2 Carl"}, {" Ann", "Bob"}, {"Ann", "Bob "}, {"Ann ", "Bob"}, {"Ann", " Bob"},
        {"", "Bob"}, {"Ann", ""}, {"", ""}, {" ", " "}, {"[Ann", "Bob"}, {"[Ann]", "Bob"}, {"A=nn", "Bob"},
        {"A%3Dnn", "Bob"}, {"Ann\nBob=1", "x"}, {"Ann", "v2"}, {"v1", "Ann"}, {"Ann v2 ", " v1 Bob"},
    };
    const int count = static_cast<int>(std::size(names));
    for (int i = 0; i < count; ++i) {
        prefs.Assign(Pairing(names[i].first, names[i].second));
        model.ApplyPreferences(&prefs);
        // Counts run from 100 to 121 and 200 to 221, so a wrong value tells which pairing and seat
        // it came from.
        model.Scores().Items(lgs5x5).SetPlayer1(100 + i);
        model.Scores().Items(lgs5x5).SetPlayer2(200 + i);
        model.SaveToFile(path);
    }
    // Reading starts after the last save, so a pairing that overwrote an earlier one is caught.
    for (int i = 0; i < count; ++i) {
        prefs.Assign(Pairing(names[i].first, names[i].second));
        TGameBoardModel next = Restart();
        EXPECT_EQ(next.Scores().Items(lgs5x5).Player1(), 100 + i) << "[" << names[i].first << "|" << names[i].second << "]";
        EXPECT_EQ(next.Scores().Items(lgs5x5).Player2(), 200 + i) << "[" << names[i].first << "|" << names[i].second << "]";
    }
    EXPECT_EQ(TIniFile(path).ReadSection("HH5x5").size(), 2u * count); // nothing broke the section
}

// Each line of text with its line end.
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        // The line break stays with its line, so "a\nb" gives "a\n" and "b", and joining the
        // pieces restores the text byte for byte.
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Names full of the file form's own characters, blanks at their ends, UTF-8 and great length:
// each pairing reads back exactly its own tally, and a save changes no byte of anything else.
TEST_F(ScoreFileTest, AnyNamesRoundTripWithoutDisturbingTheRestOfTheFile)
{
    std::string long1000;
    for (int i = 0; i < 250; ++i)
        long1000 += "Zoë="; // 1,000 characters, 1,250 bytes
    const std::pair<std::string, std::string> names[] = {
        {"a=b", "=c="},         {"x:y", ";z"},        {"#1", "a#"},       {"[Ann]", "]Bob["},
        {"100%", "%41"},        {"C:\\dir\\", "\\\\srv"}, {"  Ann", "Bob  "}, {"Ann  ", "  Bob"},
        {"Zoë Ångström", "名前"}, {long1000, "Bob"},     {"Ann", std::string(1000, 'y')},
    };
    const int count = static_cast<int>(std::size(names));
    // Eleven pairings share eight sizes: 8, 9 and 10 wrap round to 0, 1 and 2, where an earlier
    // pairing already has keys.
    const auto sizeOf = [](int i) { return static_cast<TLudrimGameSize>(i % kGameSizeCount); };
    const auto expectOwnTally = [&](int i) {
        prefs.Assign(Pairing(names[i].first, names[i].second));
        TGameBoardModel next = Restart();
        for (int size = 0; size < kGameSizeCount; ++size) {
            // Player 1's 1 is the one recorded win and player 2's count was set directly, so
            // pairing 4 reads 1 and 14 on its own size.
            const bool played = size == sizeOf(i);
            EXPECT_EQ(next.Scores().Items(size).Player1(), played ? 1 : 0) << "pairing " << i << " size " << size;
            EXPECT_EQ(next.Scores().Items(size).Player2(), played ? 10 + i : 0) << "pairing " << i << " size " << size;
        }
    };
    // Another pairing's keys in the section the first pairing writes to, the last game with a
    // key of its own, an unrelated section and lines that hold no key.
    std::string before = "; kept as it stands\n"
                         "[Unrelated]\n"
                         "Path = C:\\Games\\Ludrim ; not a comment\n"
                         "Quoted=\"  padded  \"\n"
                         "no key on this line\n"
                         "\n"
                         "[HH5x5]\n"
                         "Zoe v1 Max=7\n"
                         "Zoe v2 Max=3\n"
                         "[Last Game]\n"
                         "Game Size=2\n"
                         "Game Result=6\n"
                         "Note=kept\n";
    WriteAll(path, before);

    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("pairing " + std::to_string(i));
        prefs.Assign(Pairing(names[i].first, names[i].second));
        TGameBoardModel board;
        board.ApplyPreferences(&prefs);
        board.LoadFromFile(path);
        board.Scores().Items(sizeOf(i)).SetPlayer2(10 + i);
        board.RecordGameResult(sizeOf(i), lgrPlayer1Won);
        board.SaveToFile(path);
        const std::string after = ReadAll(path);

        // Take out this pairing's key lines and the sections the save added; what is left must be
        // the file as it was, with only the last game's two values changed.
        const std::string key1 = ScoreKey(prefs, 1) + "=";
        // The '=' ties the match to the whole key, so a longer key that begins alike is not taken
        // out.
        const std::string key2 = ScoreKey(prefs, 2) + "=";
        const std::vector<std::string> old = LinesOf(before);
        std::string kept;
        int ownKeys = 0;
        for (const std::string& line : LinesOf(after)) {
            // A header is dropped only if it begins with [HH and is new: in the first pass [HH5x5]
            // stays and the other seven go.
            if (StartsWith(line, key1) || StartsWith(line, key2))
                ++ownKeys;
            else if (!(StartsWith(line, "[HH") && std::find(old.begin(), old.end(), line) == old.end()))
                kept += line;
        }
        std::string expected;
        for (const std::string& line : old) {
            if (StartsWith(line, "Game Size="))
                expected += "Game Size=" + std::to_string(sizeOf(i)) + "\n";
            else if (StartsWith(line, "Game Result="))
                expected += "Game Result=" + std::to_string(lgrPlayer1Won) + "\n";
            else
                expected += line;
        }
        EXPECT_EQ(kept, expected);
        EXPECT_EQ(ownKeys, 2 * kGameSizeCount) << "one pair of keys in each of the eight sections";
        expectOwnTally(i);
        // The next save is compared with this file, so earlier pairings' keys become content that
        // must not change.
        before = after;
    }
    for (int i = 0; i < count; ++i)
        expectOwnTally(i); // no later pairing wrote over an earlier one
}

TEST_F(ScoreFileTest, SaveTouchesOnlyTheCurrentPairing)
{
    // Player 2 giving up is a win for player 1, which takes Ann's stored 1 to 2. The file has no
    // player 2 key yet, so the save adds it after the existing ones.
    WriteAll(path, "[HC5x5]\nZoe v1 Max=7\nAnn v1 Bob=1\n[Last Game]\nGame Size=2\n");
    model.LoadFromFile(path);
    model.RecordGameResult(lgs5x5, lgrPlayer2GivenUp);
    model.SaveToFile(path);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("HC5x5", "Zoe v1 Max", 0), 7);
    EXPECT_EQ(ini.ReadInteger("HC5x5", "Ann v1 Bob", 0), 2);
    EXPECT_EQ(ini.ReadSection("HC5x5"), (std::vector<std::string>{"Zoe v1 Max", "Ann v1 Bob", "Ann v2 Bob"}));
    EXPECT_EQ(ini.ReadInteger("Last Game", "Game Result", -1), lgrPlayer2GivenUp);
}

TEST_F(ScoreFileTest, WithSaveScoreBoardOffOnlyTheLastGameIsWritten)
{
    model.RecordGameResult(lgs9x9, lgrPlayer1Won);
    model.SaveToFile(path);
    // The model sees this through its pointer, without a new ApplyPreferences. The second 9x9 win
    // makes 2 in memory while the file keeps 1.
    prefs.SetSaveScoreBoard(false);
    model.RecordGameResult(lgs9x9, lgrPlayer1Won);
    model.RecordGameResult(lgs11x11, lgrPlayer2Won);
    model.SaveToFile(path);
    // The same prefs, with saving off, still bring the stored 1 back: the switch holds back
    // writing, not reading.
    TGameBoardModel next = Restart();
    EXPECT_EQ(next.Scores().Items(lgs9x9).Player1(), 1);
    EXPECT_EQ(next.Scores().Items(lgs11x11).Player2(), 0);
    EXPECT_EQ(next.LastGameSize(), lgs11x11);
    EXPECT_EQ(next.LastGameResult(), lgrPlayer2Won);
}

// A damaged "Last Game" must not fail every later start.
TEST_F(ScoreFileTest, OutOfRangeLastGameReadsAsTheDefault)
{
    struct Case { const char* size; const char* result; int expectedSize, expectedResult; };
    // Valid values run from 0 to 7. 263 would become 7 if cut to one byte before the range check,
    // so the full number has to be tested. Text that is no number gives 0, while the hexadecimal
    // forms $3 and 0x6 are read.
    const Case cases[] = {
        {"8", "8", 0, 0}, {"-1", "-1", 0, 0}, {"256", "263", 0, 0}, {"abc", "", 0, 0}, {"7", "7", 7, 7}, {"$3", "0x6", 3, 6},
    };
    for (const Case& c : cases) {
        WriteAll(path, std::string("[Last Game]\nGame Size=") + c.size + "\nGame Result=" + c.result + "\n");
        shown.clear();
        EXPECT_NO_THROW(model.LoadFromFile(path)) << c.size;
        EXPECT_EQ(model.LastGameSize(), c.expectedSize) << c.size;
        EXPECT_EQ(model.LastGameResult(), c.expectedResult) << c.result;
        EXPECT_EQ(shown.back(), c.expectedSize);
    }
}

TEST_F(ScoreFileTest, ApplyingPreferencesSavesTheOldPairingAndLoadsTheNew)
{
    // This load finds no file but gives the model its file name, without which ApplyPreferences
    // would neither save nor load.
    model.LoadFromFile(path);
    model.RecordGameResult(lgs8x8, lgrPlayer2Won);
    TLudrimGamePreferences other = Pairing("Cy", "Di");
    std::vector<std::string> seen;
    model.OnShowPlayers = [&](TGameBoardModel* sender) { seen.push_back(sender->Preferences()->Player1Name()); };
    model.ApplyPreferences(&other);
    EXPECT_EQ(seen, std::vector<std::string>{"Cy"});
    EXPECT_EQ(model.Scores().Items(lgs8x8).Player2(), 0);
    EXPECT_EQ(TIniFile(path).ReadInteger("HC8x8", "Ann v2 Bob", 0), 1);
    model.ApplyPreferences(&prefs);
    EXPECT_EQ(model.Scores().Items(lgs8x8).Player2(), 1);
    EXPECT_EQ(model.Scores().Items(lgs8x8).LastResult(), lgrPlayer2Won); // in memory, kept
}

TEST_F(ScoreFileTest, RefusedWriteReachesTheCallerWithThePath)
{
    const std::string refused = temp.Path("gone/ScoreBrd.dat");
    try {
        model.SaveToFile(refused);
        FAIL();
    } catch (const EIniFileException& e) {
        EXPECT_EQ(e.Message(), "Unable to write to " + refused);
    }
    // The file name is taken over even though the write failed.
    EXPECT_EQ(model.FileName(), refused);
}

} // namespace
