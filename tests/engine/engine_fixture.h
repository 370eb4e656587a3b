#pragma once
// A shown engine on the offscreen platform, its events recorded as text, and positions set by hand.
#include "engine/LudrimUn.h"
#include "tests/support/ModalHelper.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

namespace enginetest {

constexpr TColor kPlayer1Colour = clLime;
constexpr TColor kPlayer2Colour = clFuchsia;

// Records every fill the engine draws, in order, so colour sequences can be checked.
class TProbeLudrim : public TLudrim {
public:
    using TLudrim::TLudrim;
    struct Drawn {
        int Col;
        int Row;
        TColor Fill;
    };
    std::vector<Drawn> Draws;
    void DrawCell(int Col, int Row) override
    {
        Draws.push_back({Col, Row, GetCellColour(Col, Row)});
        TLudrim::DrawCell(Col, Row);
    }
    // The fills drawn for one cell, each change once.
    std::vector<TColor> FillsOf(int col, int row) const
    {
        std::vector<TColor> fills;
        for (const Drawn& d : Draws)
            if (d.Col == col && d.Row == row && (fills.empty() || fills.back() != d.Fill))
                fills.push_back(d.Fill);
        return fills;
    }
};

inline std::string ResultName(TLudrimGameResult r)
{
    static const char* const names[] = {"NotPlayed", "Playing", "P1GivenUp", "P2GivenUp",
                                        "Draw", "P1Won", "P2Won", "Stopped"};
    return names[r];
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Window = std::make_unique<QWidget>();
        Window->resize(260, 260);
        Engine = new TProbeLudrim(Window.get());
        Engine->Preferences().SetPlayer1Colour(kPlayer1Colour);
        Engine->Preferences().SetPlayer2Colour(kPlayer2Colour);
        Engine->SetFlashInterval(1);
        Engine->SetComputerDelay(1);
        Record();
        Window->show();
        ASSERT_TRUE(testsupport::WaitFor([this] { return Engine->ClientWidth() > 0; }));
    }

    void TearDown() override { Window.reset(); }

    void Record()
    {
        Engine->OnScore = [this](QObject*, int a, int b, int v) {
            Events.push_back("Score(" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(v) + ")");
        };
        Engine->OnNewGame = [this](QObject*) { Events.push_back("NewGame"); };
        Engine->OnTurn = [this](QObject*, int p) { Events.push_back("Turn(" + std::to_string(p) + ")"); };
        Engine->OnGameOver = [this](QObject*, TLudrimGameResult r) { Events.push_back("GameOver(" + ResultName(r) + ")"); };
        Engine->OnInvalidMove = [this](QObject*) { Events.push_back("InvalidMove"); };
        Engine->OnSizeChanged = [this](QObject*) { Events.push_back("SizeChanged"); };
    }

    // Starts a game on a board of side 5 with both players human; events cleared.
    void StartHumanGame5()
    {
        Engine->SetPlayer2Type(ptHuman);
        Engine->SetGameSize(lgs5x5);
        Engine->NewGame();
        Events.clear();
    }

    // Lays out a position: rows[r][c] is the text of cell (c, r); the "<?>" cell is the marker.
    // The fills are those of the board between turns for the given player.
    void SetPosition(const std::vector<std::vector<std::string>>& rows, int player)
    {
        const int side = static_cast<int>(rows.size());
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c) {
                Engine->SetCellText(c, r, rows[r][c]);
                Engine->SetCellFontColour(c, r, TLudrim::ValueColour(rows[r][c]));
                Engine->SetCellColour(c, r, rows[r][c] == "--" ? clGray : clSilver);
                if (rows[r][c] == "<?>")
                    Engine->SetMarkerPosition(c, r);
            }
        Engine->TakePositionFromCells();
        Engine->SetCurrentPlayer(player);
        Engine->Draws.clear();
    }

    // The same position with rows and columns exchanged.
    static std::vector<std::vector<std::string>> Transposed(const std::vector<std::vector<std::string>>& rows)
    {
        std::vector<std::vector<std::string>> t(rows.size(), std::vector<std::string>(rows.size()));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows.size(); ++c)
                t[c][r] = rows[r][c];
        return t;
    }

    // Centre pixel of a cell, for mouse presses.
    QPoint CentreOf(int col, int row) const
    {
        return QPoint(col * Engine->CellWidth() + Engine->CellWidth() / 2,
                      row * Engine->CellHeight() + Engine->CellHeight() / 2);
    }

    int CountText(const std::string& text) const
    {
        int n = 0;
        for (int c = 0; c < Engine->BoardSide(); ++c)
            for (int r = 0; r < Engine->BoardSide(); ++r)
                n += Engine->GetCellText(c, r) == text;
        return n;
    }

    std::unique_ptr<QWidget> Window;
    TProbeLudrim* Engine = nullptr;
    std::vector<std::string> Events;
};

} // namespace enginetest
