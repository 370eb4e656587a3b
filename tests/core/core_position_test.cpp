// The position without a window: cell texts, legal moves, a move and its taking back, the result.
#include "tests/core/core_fixture.h"

#include <gtest/gtest.h>

using namespace coretest;

TEST(LudrimCellText, ReadsAndWritesEveryKindOfCell)
{
    const std::pair<const char*, TLudrimCell> table[] = {
        {"<?>", kCellMarker}, {"--", kCellTaken}, {"00", 0}, {"-09", -9}, {"-01", -1},
        {"01", 1}, {"09", 9}, {"10", 10}, {"15", 15}};
    for (const auto& [text, cell] : table) {
        // A value that no row of the table holds, so a reader that returns true without setting
        // its result fails.
        TLudrimCell read = 12345;
        EXPECT_TRUE(LudrimTryCellOfText(text, read)) << text;
        EXPECT_EQ(read, cell) << text;
        EXPECT_EQ(LudrimCellText(cell), text);
    }
    // Any signed decimal a saved game holds is a value; other texts are no cell at all.
    TLudrimCell read = 0;
    // Reading accepts more than writing produces: values are written with two digits, as "-09",
    // yet a text without the padding is read as well.
    EXPECT_TRUE(LudrimTryCellOfText("-5", read));
    EXPECT_EQ(read, -5);
    EXPECT_TRUE(LudrimTryCellOfText("99999", read));
    EXPECT_EQ(read, 99999);
    for (const char* text : {"", "<?", "---", "ab", "1x"})
        EXPECT_FALSE(LudrimTryCellOfText(text, read)) << text;
}

TEST(LudrimCellText, ValueColours)
{
    const std::pair<const char*, TColor> table[] = {
        {"-01", clTeal}, {"00", clGreen}, {"10", clMaroon}, {"15", clFuchsia},
        {"07", clBlue}, {"--", clGray}, {"<?>", clBlack}};
    for (const auto& [text, colour] : table)
        EXPECT_EQ(LudrimValueColour(text), colour) << text;
}

namespace {
std::vector<int> Moves(const TLudrimPosition& p)
{
    // The list needs a name: begin and end must come from the same object, and two calls of
    // LegalMoves would give iterators into two different lists.
    const TLudrimMoveList list = p.LegalMoves();
    return {list.begin(), list.end()};
}

// The marker is at column 2, row 0. Its row offers columns 0, 3 and 4, its column offers rows 1, 2
// and 4, so the two players get different moves from one position.
const Rows kBoard = {{"05", "--", "<?>", "-03", "01"},
                     {"02", "--", "07", "--", "--"},
                     {"--", "--", "15", "--", "--"},
                     {"--", "--", "--", "--", "--"},
                     {"--", "--", "-09", "--", "--"}};
}

// A move is one index along the marker's line: a column for player 1, who moves in its row, and a
// row for player 2, who moves in its column. Changing the mover alone changes what the same index
// means.
TEST(LudrimPosition, LegalMovesFollowTheMoversLine)
{
    TLudrimPosition p = PositionOf(kBoard, 0);
    EXPECT_EQ(Moves(p), (std::vector<int>{0, 3, 4}));
    EXPECT_EQ(p.LegalMoveCount(), 3);
    EXPECT_TRUE(p.IsLegal(3));
    EXPECT_FALSE(p.IsLegal(1));
    EXPECT_FALSE(p.IsLegal(2)); // the marker itself
    EXPECT_FALSE(p.IsLegal(-1));
    EXPECT_FALSE(p.IsLegal(5));
    p.SetMover(1);
    EXPECT_EQ(Moves(p), (std::vector<int>{1, 2, 4}));
}

TEST(LudrimPosition, MakeTakesTheCellAndPassesTheTurn)
{
    TLudrimPosition p = PositionOf(kBoard, 0);
    p.SetScore(0, 4);
    const TLudrimPosition before = p;
    // Column 3 of row 0 holds -3, so the score goes from 4 to 1. The old marker cell becomes taken
    // rather than empty, and the marker stands where the value was.
    const TLudrimUndo undo = p.Make(3);
    EXPECT_EQ(p.Cell(2, 0), kCellTaken);
    EXPECT_EQ(p.Cell(3, 0), kCellMarker);
    EXPECT_EQ(p.MarkerCol(), 3);
    EXPECT_EQ(p.MarkerRow(), 0);
    EXPECT_EQ(p.Score(0), 1);
    EXPECT_EQ(p.LastValue(), -3);
    EXPECT_EQ(p.MovesMade(), 1);
    EXPECT_EQ(p.Mover(), 1);
    // Player 2 now chooses in column 3, where nothing is left: the game is over.
    EXPECT_TRUE(p.IsOver());
    p.Unmake(undo);
    EXPECT_EQ(p, before);
}

TEST(LudrimPosition, UnmakePutsBackAMarkerCellThatHeldAValue)
{
    // A saved game may name a marker place whose cell still shows a value.
    TLudrimPosition p = PositionOf(kBoard, 1);
    // The marker's place is now (2, 1), whose cell still holds 7. Make turns that cell into a
    // taken one, so the undo must carry the 7; putting a marker there on the way back would lose
    // it.
    p.SetMarker(2, 1);
    const TLudrimPosition before = p;
    const TLudrimUndo undo = p.Make(4);
    EXPECT_EQ(p.Cell(2, 1), kCellTaken);
    EXPECT_EQ(p.Score(1), -9);
    p.Unmake(undo);
    EXPECT_EQ(p, before);
}

TEST(LudrimPosition, ResultFollowsTheScores)
{
    // Scores are compared with their sign, so -3 beats -5 and 0 beats -5. The position has no
    // moves played: the result depends on the scores alone.
    const struct {
        int s1, s2;
        TLudrimGameResult result;
    } table[] = {{7, 7, lgrDraw}, {-3, -5, lgrPlayer1Won}, {-5, 0, lgrPlayer2Won}};
    for (const auto& c : table) {
        TLudrimPosition p(5);
        p.SetScore(0, c.s1);
        p.SetScore(1, c.s2);
        EXPECT_EQ(p.Result(), c.result) << c.s1 << " " << c.s2;
    }
}

TEST(LudrimPosition, EqualityLooksAtEveryField)
{
    const TLudrimPosition p = PositionOf(kBoard, 0);
    TLudrimPosition q = p;
    EXPECT_EQ(p, q);
    q.SetLastValue(1);
    EXPECT_NE(p, q);
    // Starting again from p keeps one difference at a time, so each comparison shows that its own
    // field counts and not one changed earlier.
    q = p;
    q.SetCell(4, 4, 3);
    EXPECT_NE(p, q);
    q = p;
    q.SetMover(1);
    EXPECT_NE(p, q);
}
