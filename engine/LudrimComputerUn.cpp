// The computer's choice: the core's classic choice, with each of its counts swept aqua over the
// candidate's line on the board and its gains kept in MoveGains.
#include "engine/LudrimUn.h"

int TLudrim::ChooseComputerMove()
{
    const int player = CurrentPlayer();
    TLudrimPosition position = Pos();
    position.SetMover(player);
    const bool vertical = player == 1;
    TLudrimGains gains{};
    // Player 1's candidate i counts column i, player 2's row i.
    const int choice = LudrimClassicChoice(position, gains, [this, vertical](int i) {
        CountAvailableInLine(vertical ? 0 : i, vertical ? i : 0, vertical ? 1 : 0, vertical ? 0 : 1);
    });
    const int skip = vertical ? MarkerRow() : MarkerCol();
    for (int i = 0; i < BoardSide(); ++i)
        if (i != skip)
            FMoveGains->SetItem(i, gains[i]);
    return choice;
}
