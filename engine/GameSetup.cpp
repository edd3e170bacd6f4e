/*
 * Copies the board, magnet, options, pawn supplies and pawn due out of the rules' state into a new
 * Setup, without changing that state.
 */
#include "engine/GameSetup.h"

namespace engine {

Setup SetupOf(const GameState& state)
{
    Setup setup;
    for (int col = 0; col < Plateau::kColumns; ++col) {
        // Only an occupied cell's text is read, so an empty one is never indexed; "2" gives 2.
        for (int row = 0; row < Plateau::kRows; ++row) {
            // "" and "0" are both free cells.
            setup.cells[col][row] =
                state.Board.IsOccupied(col, row) ? state.Board.Text(col, row)[0] - '0' : 0;
        }
    }
    setup.magnet = state.ActiveMagnet;
    setup.loseMode = !state.Mode1;
    setup.biOption = state.Ajouterpionbi;
    setup.redSupply = state.LbCountrouge;
    setup.yellowSupply = state.LbCountJaune;
    setup.kindDue = state.CurrentKind;
    setup.side = state.SideDue;
    return setup;
}

}  // namespace engine
