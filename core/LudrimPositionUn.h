#pragma once
// The game without a window: a position as a small value that is cheap to copy, its legal moves,
// making and taking back a move, the end of a game and its result. Nothing here draws, waits,
// allocates or raises for an ordinary move, so players that search can play on copies at will.
//
// Use:
//   TLudrimPosition p = LudrimGenerateBoard(side, seed);   // LudrimGenerateUn.h
//   for (int i : p.LegalMoves()) {                          // indices in the mover's line
//       const TLudrimUndo u = p.Make(i);                    // the turn passes to the other player
//       ...                                                 // p.Score(0), p.Score(1), p.IsOver()
//       p.Unmake(u);                                        // p == what it was, exactly
//   }
// Player 0 moves along the marker's row (a move names a column), player 1 along the marker's
// column (a move names a row). A move takes an available cell of that line: the old marker cell
// becomes taken, the chosen cell becomes the marker, its value goes to the mover's score.
#include "core/LudrimTypesUn.h"
#include "toolkit/ColourUn.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

constexpr int kLudrimMinSide = 5;
constexpr int kLudrimMaxSide = 12;

// What one cell holds: a value the players may take, or one of the two unavailable states.
using TLudrimCell = std::int32_t;
constexpr TLudrimCell kCellTaken = std::numeric_limits<std::int32_t>::min();      // "--"
constexpr TLudrimCell kCellMarker = std::numeric_limits<std::int32_t>::min() + 1; // "<?>"
constexpr bool LudrimIsValue(TLudrimCell cell) { return cell > kCellMarker; }

// The text a cell shows for what it holds: "<?>", "--", "00", "-0" + digit, "0" + digit, "10", "15".
std::string LudrimCellText(TLudrimCell cell);
// Reads a cell text: the marker, a taken cell or a signed decimal value; false for anything else.
bool LudrimTryCellOfText(std::string_view text, TLudrimCell& cell);
// The text colour of a cell text.
TColor LudrimValueColour(std::string_view text);

// The legal moves of a line, in increasing order.
struct TLudrimMoveList {
    std::array<std::int8_t, kLudrimMaxSide> Items{};
    int Count = 0;
    int operator[](int k) const { return Items[k]; }
    const std::int8_t* begin() const { return Items.data(); }
    const std::int8_t* end() const { return Items.data() + Count; }
};

// What Make changed, all that Unmake needs to put it back.
struct TLudrimUndo {
    std::int8_t OldMarkerCol = 0;
    std::int8_t OldMarkerRow = 0;
    TLudrimCell OldMarkerCell = kCellMarker; // what the old marker cell held before it was taken
    TLudrimCell TakenCell = 0;               // the value the move took
    int OldLastValue = 0;
};

class TLudrimPosition {
public:
    // A board of the side (5 .. 12) with every cell value 0, the marker at (0, 0), player 0 to move.
    explicit TLudrimPosition(int side = 10) { SetSide(side); }

    int Side() const { return FSide; }
    // Every cell becomes value 0; marker, mover, scores, last value and moves made stay.
    void SetSide(int side);
    void ClearCells();

    TLudrimCell Cell(int col, int row) const { return FCells[Index(col, row)]; }
    void SetCell(int col, int row, TLudrimCell cell) { FCells[Index(col, row)] = cell; }
    bool IsAvailable(int col, int row) const { return LudrimIsValue(Cell(col, row)); }

    int MarkerCol() const { return FMarkerCol; }
    int MarkerRow() const { return FMarkerRow; }
    // Moves the marker's place only; the cells stay as they are.
    void SetMarker(int col, int row);
    int Mover() const { return FMover; }
    void SetMover(int player) { FMover = static_cast<std::int8_t>(player & 1); }
    int Score(int player) const { return FScores[player & 1]; }
    void SetScore(int player, int score) { FScores[player & 1] = score; }
    int LastValue() const { return FLastValue; }
    void SetLastValue(int value) { FLastValue = value; }
    int MovesMade() const { return FMovesMade; }
    void SetMovesMade(int count) { FMovesMade = count; }

    // Cell i of the mover's line.
    int LineCol(int i) const { return FMover == 0 ? i : FMarkerCol; }
    int LineRow(int i) const { return FMover == 0 ? FMarkerRow : i; }
    bool IsLegal(int i) const { return i >= 0 && i < FSide && IsAvailable(LineCol(i), LineRow(i)); }
    TLudrimMoveList LegalMoves() const;
    int LegalMoveCount() const;
    int AvailableInColumn(int col) const;
    int AvailableInRow(int row) const;

    // Plays legal move i for the mover and passes the turn.
    TLudrimUndo Make(int i);
    // Takes back the move that returned Undo; moves are taken back last first.
    void Unmake(const TLudrimUndo& undo);

    // The game ends when the player to move has no available cell in the line. The one rule that
    // ends every game (the board's, the match tool's, the network game's): core/LudrimEndUn.cpp.
    bool IsOver() const;
    // The result the scores decide: lgrPlayer1Won, lgrPlayer2Won or lgrDraw.
    TLudrimGameResult Result() const;

    bool operator==(const TLudrimPosition&) const = default;

private:
    static int Index(int col, int row) { return row * kLudrimMaxSide + col; }

    std::array<TLudrimCell, kLudrimMaxSide * kLudrimMaxSide> FCells{};
    std::int8_t FSide = 10;
    std::int8_t FMarkerCol = 0;
    std::int8_t FMarkerRow = 0;
    std::int8_t FMover = 0;
    int FScores[2] = {0, 0};
    int FLastValue = 0;
    int FMovesMade = 0;
};

// The fill a cell shows between turns: the marker in its player's colour, the mover's line yellow,
// taken cells grey, the rest silver.
TColor LudrimCellFill(const TLudrimPosition& position, int col, int row, TColor markerColour);
