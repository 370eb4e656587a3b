#pragma once
// A trap for the classic choice. Where the game is lost against best play, every move loses to a
// player who makes no mistake, but not every move loses to one who looks a single move ahead, as
// the classic choice does (and as many people do). This looks for a line that wins if the other
// player always answers with the classic choice: a search over the mover's moves alone, since
// that answer is fixed by the position.
#include "core/LudrimPositionUn.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

// A position as a key: which cells are left, where the marker is, who moves.
struct TLudrimPositionKey {
    std::array<std::uint64_t, 3> Cells{};
    std::int16_t Marker = 0;
    std::int8_t Mover = 0;
    bool operator==(const TLudrimPositionKey&) const = default;
    static TLudrimPositionKey Of(const TLudrimPosition& Position);
};

struct TLudrimPositionKeyHash {
    std::size_t operator()(const TLudrimPositionKey& Key) const;
};

// How far one look for a trap may go.
struct TLudrimTrapLimits {
    std::uint64_t Nodes = 0; // positions; 0 = no limit
    std::chrono::steady_clock::time_point Deadline = std::chrono::steady_clock::time_point::max();
    const std::atomic<bool>* Cancel = nullptr;
};

// The mover's first move of a line that ends with the mover's score above the other's when the
// other always answers with LudrimClassicChoice; -1 when there is no such line or none was found
// within the limits.
int LudrimTrapMove(const TLudrimPosition& Position, const TLudrimTrapLimits& Limits);
