#pragma once

// The active gravity direction: pawns travel toward the magnet and enter the
// board from the opposite side. Listed in the order of the tornado's random
// draw, 0 to 3.
enum class Magnet { Haut, Gauche, Bas, Droit };
