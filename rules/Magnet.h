#pragma once

#include "rules/Plateau.h"

#include <array>

// The active gravity direction: pawns travel toward the magnet and enter the
// board from the opposite side. Listed in the order of the tornado's random
// draw, 0 to 3.
enum class Magnet { Haut, Gauche, Bas, Droit };

inline constexpr int kMagnetCount = 4;
inline constexpr std::array<Magnet, kMagnetCount> kAllMagnets{Magnet::Haut, Magnet::Gauche, Magnet::Bas,
                                                              Magnet::Droit};

// The magnet's place in tables sized by kMagnetCount.
constexpr std::size_t IndexOf(Magnet magnet)
{
    return static_cast<std::size_t>(magnet);
}

// A magnet above or below the board: pawns fall along its columns.
constexpr bool IsVertical(Magnet magnet)
{
    return magnet == Magnet::Haut || magnet == Magnet::Bas;
}

// The lines a pawn can be dropped into across the magnet: the columns under a
// vertical magnet, the rows beside a horizontal one.
constexpr int LinesAcross(Magnet magnet)
{
    return IsVertical(magnet) ? Plateau::kColumns : Plateau::kRows;
}
