#pragma once

#include "rules/GameState.h"
#include "rules/Outcome.h"

#include <functional>
#include <vector>

class Game;

// "Annuler le coup": the games before each move of the game in progress, the
// latest last. A new game, an announced outcome or a load starts it afresh.
class UndoHistory {
public:
    // Plays the pawn in hand at the 1-based cell and keeps the game as it was
    // before, unless the move changed nothing (no landing) or ended the game.
    Outcome Play(Game& game, int col, int row);

    // A new game has begun: nothing is left to take back.
    void GameStarted();

    bool CanUndo() const { return !before_.empty(); }

    // Takes the last move back, and with it the computer's reply (`computerDue`
    // tells the games where the computer was due), and puts the game back
    // through `restore`. The options and the tornado's countdown stay as the
    // player set them in `now`.
    void Undo(const GameState& now, const std::function<bool(const GameState&)>& computerDue,
              const std::function<void(const GameState&)>& restore);

private:
    std::vector<GameState> before_;
};
