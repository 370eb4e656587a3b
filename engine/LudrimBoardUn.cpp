// A new game: the state reset and a fresh random board with its value mix and marker.
#include "engine/LudrimUn.h"

#include <QDateTime>

void TLudrimRandom::SeedFromClock()
{
    const QTime t = QDateTime::currentDateTimeUtc().time();
    FSeed = static_cast<std::uint32_t>(((t.hour() * 60 + t.minute()) * 60 + t.second()) * 1000 + t.msec());
}

int TLudrimRandom::Random(int n)
{
    FSeed = FSeed * 134775813u + 1u;
    return static_cast<int>((static_cast<std::uint64_t>(FSeed) * static_cast<std::uint32_t>(n)) >> 32);
}

TLudrimValueMix LudrimValueMix(int side)
{
    TLudrimValueMix mix;
    mix.Fifteens = side / 5;
    mix.Tens = side / 4;
    const int rest = side * side - (mix.Tens + mix.Fifteens);
    mix.Neg = (rest / 9) / 2;
    mix.Pos = mix.Neg + 1;
    if (rest - 9 * (mix.Neg + mix.Pos) < 2)
        mix.Pos = mix.Neg;
    return mix;
}

void TLudrim::NewGame()
{
    if (MoveRunning())
        return;
    FComputerTimer->SetEnabled(false);
    ResetGame();
    GenerateBoard();
    FireTurn();
    if (FPlayerTypes[FCurrentPlayer] == ptComputer)
        ScheduleComputerMove();
}

void TLudrim::ResetGame()
{
    FMarkerCol = 0;
    FMarkerRow = 0;
    FPlayerScores[0] = 0;
    FPlayerScores[1] = 0;
    FTotalMovesMade = 0;
    FireScore();
    FGameResult = lgrPlaying;
    FIsPlaying = true;
    FCurrentPlayer = 0;
    if (OnNewGame)
        OnNewGame(this);
}

void TLudrim::GenerateBoard()
{
    BeginUpdate();
    ClearBoard();
    FillBoard();
    EndUpdate();
    FFlashCol = FMarkerCol;
    FFlashRow = FMarkerRow;
    ShowMarker();
}

void TLudrim::ClearBoard()
{
    for (int c = 0; c < FBoardSide; ++c)
        for (int r = 0; r < FBoardSide; ++r) {
            SetCell(c, r, "00", clGreen, clSilver);
        }
}

void TLudrim::FillBoard()
{
    const TLudrimValueMix mix = LudrimValueMix(FBoardSide);
    FRandom.SeedFromClock();
    PlaceValue("15", mix.Fifteens);
    PlaceValue("10", mix.Tens);
    PlaceValue("<?>", 1);
    for (char digit = '9'; digit >= '1'; --digit)
        PlaceValue(std::string("-0") + digit, mix.Neg);
    for (char digit = '1'; digit <= '9'; ++digit)
        PlaceValue(std::string("0") + digit, mix.Pos);
}

void TLudrim::PlaceValue(const std::string& Text, int Count)
{
    for (int n = 0; n < Count; ++n) {
        int c = 0;
        int r = 0;
        do {
            c = FRandom.Random(FBoardSide);
            r = FRandom.Random(FBoardSide);
        } while (GetCellText(c, r) != "00");
        SetCellText(c, r, Text);
        SetCellFontColour(c, r, ValueColour(Text));
        if (Text == "<?>") {
            FMarkerCol = c;
            FMarkerRow = r;
            SetCellColour(c, r, clRed);
        }
    }
}
