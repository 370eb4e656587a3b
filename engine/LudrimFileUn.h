#pragma once
// The game file: a typed stream of the magic "LUDRIM", the version "11", the save time,
// seven integers of game state and four values per cell, column by column, then the move record.
// A session is written as it stands and read back into a session (LudrimGameFileDataOf,
// LudrimFilePosition, LudrimTakeFileRecord, LudrimLoadSession).
#include "core/LudrimSessionUn.h"
#include "toolkit/ColourUn.h"
#include "toolkit/DateTimeUn.h"
#include "toolkit/SysUtilsUn.h"

#include <string>
#include <vector>

// Every failure of a save or a load reaches the caller as this class.
LUDRIM_EXCEPTION(ELudrimFileException, Exception);

struct TLudrimFileCell {
    std::string Text;       // after a load, a text a generated board holds
    int ImageIndex = -1;
    TColor FontColour = 0;
    TColor FillColour = 0;
};

// The game's moves, kept after the cells in a block of their own that older readers skip: the
// position the moves start from (cells column by column as stored values) and each move.
struct TLudrimFileRecord {
    TLudrimPosition Start;
    TLudrimMoveRecord Moves;
};

struct TLudrimGameFileData {
    TDateTime SavedAt = 0;
    int CurrentPlayer = 0;
    int LastCellValue = 0;
    int BoardSide = 5;
    int Score1 = 0;
    int Score2 = 0;
    int MarkerCol = 0;
    int MarkerRow = 0;
    // BoardSide x BoardSide cells, column by column: cell (c, r) at c * BoardSide + r.
    std::vector<TLudrimFileCell> Cells;
    // The move record: absent in older files; a damaged one leaves HasRecord false and says why.
    bool HasRecord = false;
    TLudrimFileRecord Record;
    std::string RecordProblem;
};

// Writes Data to a temporary file beside FileName and puts it in place only once every byte
// is on disk, so a failed save leaves the previous file as it was. Failures raise
// ELudrimFileException "Cannot save game. %s".
void WriteLudrimGameFile(const std::string& FileName, const TLudrimGameFileData& Data);

// Reads and checks the whole file; returns the complete data or raises ELudrimFileException
// with the message of the first failure. Nothing is returned half-read.
TLudrimGameFileData ReadLudrimGameFile(const std::string& FileName);

// The file's data for Session as it stands, saved at SavedAt, with the cells as they look
// (BoardSide x BoardSide, column by column). The record goes with it while the session keeps one.
TLudrimGameFileData LudrimGameFileDataOf(const TLudrimSession& Session, std::vector<TLudrimFileCell> Cells,
                                         TDateTime SavedAt);
// The cells of a position as the board paints them between turns, in the players' colours.
std::vector<TLudrimFileCell> LudrimPaintedFileCells(const TLudrimPosition& Position, TColor Player1Colour,
                                                    TColor Player2Colour);

// The saved position: the header's player, scores, last value and marker, the values of the
// cells' texts (the marker's cell holds the marker) and one move made per taken cell.
TLudrimPosition LudrimFilePosition(const TLudrimGameFileData& Data);
// The record of a loaded game, once Session shows the saved position: the file's record when it
// replays to that position, otherwise a record from here with the reason in RecordProblem().
void LudrimTakeFileRecord(TLudrimSession& Session, const TLudrimGameFileData& Data);
// The saved game running again in Session, with its record; a game already over ends at once.
void LudrimLoadSession(TLudrimSession& Session, const TLudrimGameFileData& Data);
