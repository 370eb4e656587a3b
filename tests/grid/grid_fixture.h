#pragma once
// A board control sized and laid out the way the engine does it, and pixel reading.
#include "grid/GameGridUn.h"
#include "toolkit/gui/GraphicsUn.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <memory>

namespace gridtest {

// Counts full paints, so tests can tell a cell flush from a whole repaint.
class TCountingGrid : public TCustomGameGrid {
public:
    using TCustomGameGrid::TCustomGameGrid;
    int Paints = 0;
    void Paint() override
    {
        ++Paints;
        TCustomGameGrid::Paint();
    }
};

struct GridFixture : ::testing::Test {
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
    TCountingGrid* grid = new TCountingGrid(owner.get());

    // width x height pixels, side x side cells, every cell filled, blank and silver.
    void Board(int side, int width = 241, int height = 241, std::string_view text = "")
    {
        grid->SetHeight(height);
        grid->SetWidth(width);
        grid->SetColCount(side);
        grid->SetRowCount(side);
        grid->InitCells(text, clSilver, clGray, -1, 0, false, true);
    }

    QColor Px(int x, int y) const { return grid->Canvas().Image().pixelColor(x, y); }
    static QColor Q(TColor c) { return ToQColor(c); }

    // Number of pixels in the rectangle [l, r) x [t, b) of the given colour.
    int Count(int l, int t, int r, int b, TColor colour) const
    {
        int n = 0;
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x)
                n += Px(x, y) == Q(colour);
        return n;
    }

    // Bounding box of the pixels that are not the given colour within [l, r) x [t, b).
    QRect InkBox(int l, int t, int r, int b, TColor except) const
    {
        QRect box;
        for (int y = t; y < b; ++y)
            for (int x = l; x < r; ++x)
                if (Px(x, y) != Q(except))
                    box = box.united(QRect(x, y, 1, 1));
        return box;
    }
};

} // namespace gridtest
