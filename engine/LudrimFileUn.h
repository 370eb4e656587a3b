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
};

// Writes Data to a temporary file beside FileName and puts it in place only once every byte
// is on disk, so a failed save leaves the previous file as it was. Failures raise
// ELudrimFileException "Cannot save game. %s".
void WriteLudrimGameFile(const std::string& FileName, const TLudrimGameFileData& Data);

// Reads and checks the whole file; returns the complete data or raises ELudrimFileException
// with the message of the first failure. Nothing is returned half-read.
TLudrimGameFileData ReadLudrimGameFile(const std::string& FileName);
