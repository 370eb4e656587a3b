/*
 * Holds the preferences in memory as plain values: the setters check nothing, and reading or
 * writing a file is left to others. Copying through Assign or AssignTo goes through one private
 * routine that moves the players' fields and leaves the save switches alone.
 */
#pragma once
// Who plays: names, colours and computer flags of both players, and the two save switches.
#include "core/LudrimLevelUn.h"
#include "toolkit/ClassesUn.h"
#include "toolkit/ColourUn.h"

#include <string>

class TLudrimGamePreferences : public TPersistent {
public:
    std::string ClassName() const override { return "TLudrimGamePreferences"; }

    // Copies names, colours and computer flags; the receiver keeps its own save switches.
    void Assign(const TPersistent& source) override;

    const std::string& Player1Name() const { return FPlayer1Name; }
    void SetPlayer1Name(const std::string& v) { FPlayer1Name = v; }
    TColor Player1Colour() const { return FPlayer1Colour; }
    void SetPlayer1Colour(TColor v) { FPlayer1Colour = v; }
    bool Player1IsComputer() const { return FPlayer1IsComputer; }
    void SetPlayer1IsComputer(bool v) { FPlayer1IsComputer = v; }
    const std::string& Player2Name() const { return FPlayer2Name; }
    void SetPlayer2Name(const std::string& v) { FPlayer2Name = v; }
    TColor Player2Colour() const { return FPlayer2Colour; }
    void SetPlayer2Colour(TColor v) { FPlayer2Colour = v; }
    bool Player2IsComputer() const { return FPlayer2IsComputer; }
    void SetPlayer2IsComputer(bool v) { FPlayer2IsComputer = v; }
    TLudrimLevel Player1Level() const { return FPlayer1Level; }
    void SetPlayer1Level(TLudrimLevel v) { FPlayer1Level = v; }
    TLudrimLevel Player2Level() const { return FPlayer2Level; }
    void SetPlayer2Level(TLudrimLevel v) { FPlayer2Level = v; }
    // Counts players from 0, unlike the numbered accessors: 0 gives Player1Level, and anything
    // else, 1 as well as 2, gives Player2Level.
    TLudrimLevel PlayerLevel(int player) const { return player == 0 ? FPlayer1Level : FPlayer2Level; }
    bool SaveDetails() const { return FSaveDetails; }
    void SetSaveDetails(bool v) { FSaveDetails = v; }
    bool SaveScoreBoard() const { return FSaveScoreBoard; }
    void SetSaveScoreBoard(bool v) { FSaveScoreBoard = v; }

protected:
    // The reverse of Assign: here this object is the source and dest is changed.
    void AssignTo(TPersistent& dest) const override;

private:
    // Takes the two levels along with the names, colours and computer flags.
    void CopyPlayersFrom(const TLudrimGamePreferences& source);

    std::string FPlayer1Name;
    TColor FPlayer1Colour = 0;
    bool FPlayer1IsComputer = false;
    std::string FPlayer2Name;
    TColor FPlayer2Colour = 0;
    bool FPlayer2IsComputer = false;
    // A new object has both players at Classic, with empty names and both switches off; the
    // defaults a user sees come from whoever fills it.
    TLudrimLevel FPlayer1Level = TLudrimLevel::Classic;
    TLudrimLevel FPlayer2Level = TLudrimLevel::Classic;
    bool FSaveDetails = false;
    bool FSaveScoreBoard = false;
};
