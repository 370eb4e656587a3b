#pragma once
// The game file: a typed stream of the magic "LUDRIM", the version "11", the save time,
// seven integers of game state and four values per cell, column by column.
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
struct TLudrimFileMove {
    int Mover = 0;
    int Index = 0; // in the mover's line
    int Value = 0;
};

struct TLudrimFileRecord {
    int Mover = 0;
    int MarkerCol = 0;
    int MarkerRow = 0;
    int Score1 = 0;
    int Score2 = 0;
    int LastValue = 0;
    int MovesMade = 0;
    std::vector<int> Cells;
    std::vector<TLudrimFileMove> Moves;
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
