#pragma once
// Who plays: names, colours and computer flags of both players, and the two save switches.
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
    bool SaveDetails() const { return FSaveDetails; }
    void SetSaveDetails(bool v) { FSaveDetails = v; }
    bool SaveScoreBoard() const { return FSaveScoreBoard; }
    void SetSaveScoreBoard(bool v) { FSaveScoreBoard = v; }

protected:
    void AssignTo(TPersistent& dest) const override;

private:
    void CopyPlayersFrom(const TLudrimGamePreferences& source);

    std::string FPlayer1Name;
    TColor FPlayer1Colour = 0;
    bool FPlayer1IsComputer = false;
    std::string FPlayer2Name;
    TColor FPlayer2Colour = 0;
    bool FPlayer2IsComputer = false;
    bool FSaveDetails = false;
    bool FSaveScoreBoard = false;
};
