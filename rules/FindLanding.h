#pragma once

#include "rules/Magnet.h"
#include "rules/Plateau.h"

// Where a pawn dropped at the 1-based cell (col, row) under the pointer comes to
// rest along `magnet`: it enters opposite the magnet and stops on the last free
// cell before the first occupied one. On true the coordinate along the magnet's
// axis holds the landing; false means no landing (pointer off the board across
// the axis, or the line blocked at its entry).
bool FindLanding(const Plateau& board, Magnet magnet, int& col, int& row);

// Whether a pawn dropped in some line lands along `magnet`: false on a full
// board, and on one whose every line is blocked at its entry.
bool AnyLanding(const Plateau& board, Magnet magnet);
