#pragma once
// Positions written as rows of cell texts, the way the board shows them.
#include "core/LudrimPositionUn.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace coretest {

using Rows = std::vector<std::vector<std::string>>;

// rows[r][c] is the text of cell (c, r); the "<?>" cell is the marker.
inline TLudrimPosition PositionOf(const Rows& rows, int mover)
{
    TLudrimPosition p(static_cast<int>(rows.size()));
    for (int r = 0; r < p.Side(); ++r)
        for (int c = 0; c < p.Side(); ++c) {
            TLudrimCell cell = 0;
            if (!LudrimTryCellOfText(rows[r][c], cell))
                throw std::invalid_argument("not a cell text: " + rows[r][c]);
            p.SetCell(c, r, cell);
            if (cell == kCellMarker)
                p.SetMarker(c, r);
        }
    p.SetMover(mover);
    return p;
}

// The same position with rows and columns exchanged.
inline Rows Transposed(const Rows& rows)
{
    Rows t(rows.size(), std::vector<std::string>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows.size(); ++c)
            t[c][r] = rows[r][c];
    return t;
}

} // namespace coretest
