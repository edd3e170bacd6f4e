#pragma once

// The active gravity direction: pawns travel toward the magnet and enter the
// board from the opposite side.
enum class Magnet { Haut, Gauche, Bas, Droit };
