// The computer on the board: the core's classic choice, with each of its counts swept aqua over the
// candidate's line on the board and its gains kept in MoveGains; the searching levels search on a
// worker thread from the start of the turn and fall back to that choice.
#include "engine/LudrimUn.h"

namespace {

class TBoardComputer : public TLudrimComputerPlayer {
public:
    explicit TBoardComputer(TLudrim* Board) : FBoard(Board) {}
    int MoveDue(const TLudrimPosition& Position, TLudrimLevel Level) override
    {
        if (Level == TLudrimLevel::Classic)
            return FBoard->ChooseComputerMove();
        const int move = SearchDue(Position, Level);
        return move >= 0 ? move : FBoard->ChooseComputerMove();
    }

private:
    TLudrim* FBoard;
};

} // namespace

std::shared_ptr<TLudrimPlayer> TLudrim::MakeComputer()
{
    return std::make_shared<TBoardComputer>(this);
}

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
