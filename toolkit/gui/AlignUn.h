#pragma once
// Where a control places itself within its parent's client area.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
