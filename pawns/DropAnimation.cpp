#include "pawns/DropAnimation.h"

#include "pawns/TPion.h"
#include "rules/Plateau.h"

void AnimateDrop(TPion& pawn, Magnet magnet, int col, int row, const DropPacing& pacing)
{
    const bool vertical = magnet == Magnet::Haut || magnet == Magnet::Bas;
    if (vertical) {
        pawn.SetCol(col);
    } else {
        pawn.SetRow(row);
    }

    int first = 0;
    int last = 0;
    int step = 0;
    switch (magnet) {
    case Magnet::Haut:
        first = Plateau::kRows, last = row, step = -1;
        break;
    case Magnet::Bas:
        first = 1, last = row, step = +1;
        break;
    case Magnet::Gauche:
        first = Plateau::kColumns, last = col, step = -1;
        break;
    case Magnet::Droit:
        first = 1, last = col, step = +1;
        break;
    }

    const auto start = pacing.now();
    int stepsDone = 0;
    for (int cell = first; (last - cell) * step >= 0; cell += step) {
        pacing.sleepUntil(start + ++stepsDone * DropPacing::kStep);
        if (vertical) {
            pawn.SetRow(cell);
        } else {
            pawn.SetCol(cell);
        }
        pacing.showStep();
    }
}
