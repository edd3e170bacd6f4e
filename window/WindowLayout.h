#pragma once

#include "pawns/PixelToCell.h"
#include "rules/Magnet.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

// Where the window's controls are, in pixels of its client area: the board and
// the magnets as {left, top, width, height}, the labels by their top-left corner
// (they size themselves to their caption). The end-to-end tests read their
// figures from this file, one named value a line as written here.
namespace WindowLayout {

inline constexpr QSize kWindow{764, 693};
inline constexpr QRect kBoard{134, 134, 496, 425};
inline constexpr QRect kMagnetHaut{281, 0, 201, 134};
inline constexpr QRect kMagnetGauche{0, 246, 134, 201};
inline constexpr QRect kMagnetBas{282, 559, 201, 134};
inline constexpr QRect kMagnetDroit{630, 247, 134, 201};
inline constexpr QPoint kRedCounter{92, 96};
inline constexpr QPoint kYellowCounter{630, 96};
inline constexpr QPoint kCountdownHaut{364, 40};
inline constexpr QPoint kCountdownGauche{36, 328};
inline constexpr QPoint kCountdownBas{364, 616};
inline constexpr QPoint kCountdownDroit{690, 328};
// A move's value, beside the pawn in hand on the side away from the board.
inline constexpr QSize kValueCaption{62, 24};

// By Magnet: haut, gauche, bas, droit.
inline constexpr std::array<QRect, kMagnetCount> kMagnets{kMagnetHaut, kMagnetGauche, kMagnetBas,
                                                          kMagnetDroit};
inline constexpr std::array<QPoint, kMagnetCount> kCountdowns{kCountdownHaut, kCountdownGauche, kCountdownBas,
                                                              kCountdownDroit};

static_assert(kBoard.left() == Grid::kBoardLeft && kBoard.top() == Grid::kBoardTop);

}  // namespace WindowLayout
