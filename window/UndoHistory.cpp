#include "window/UndoHistory.h"

#include "rules/Game.h"

Outcome UndoHistory::Play(Game& game, int col, int row)
{
    const GameState before = game.State();
    const Outcome outcome = game.PlayMove(col, row);
    // A move that found no landing changed nothing; one that ended the game
    // leaves nothing to take back, as the next game begins.
    if (outcome.Over()) {
        before_.clear();
    } else if (!(game.State() == before)) {
        before_.push_back(before);
    }
    return outcome;
}

void UndoHistory::GameStarted()
{
    before_.clear();
}

void UndoHistory::Undo(const GameState& now, const std::function<bool(const GameState&)>& computerDue,
                       const std::function<void(const GameState&)>& restore)
{
    if (before_.empty()) {
        return;
    }
    GameState restored;
    do {
        restored = before_.back();
        before_.pop_back();
    } while (!before_.empty() && computerDue(restored));

    restored.Signal3pionsaligns = now.Signal3pionsaligns;
    restored.Tornade = now.Tornade;
    restored.Tornado = now.Tornado;
    // Putting a game back starts a new one for the rules: the moves before it stay.
    std::vector<GameState> kept = std::move(before_);
    restore(restored);
    before_ = std::move(kept);
}
