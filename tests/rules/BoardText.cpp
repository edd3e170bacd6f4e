/*
 * Fills boards from rows of text and stands in for the game's outputs and random draws. `Recorder`
 * logs calls in order, and `ScriptedRandom` notes each range asked for and replays the draws
 * given.
 */
#include "BoardText.h"

void Fill(Plateau& board, const BoardRows& rows)
{
    for (int row = 0; row < Plateau::kRows; ++row) {
        for (int col = 0; col < Plateau::kColumns; ++col) {
            // Rows come first in the text, but `SetText` takes the column first. A dot becomes an
            // empty square.
            const char c = rows[row].at(col);
            board.SetText(col, row, c == '.' ? "" : std::string(1, c));
        }
    }
}

GameState StateWithBoard(const BoardRows& rows)
{
    GameState state;
    Fill(state.Board, rows);
    return state;
}

namespace {
class CountedPawn final : public BoardPawn {
public:
    // Counts itself in and out, so the count must outlive the pawn.
    explicit CountedPawn(int& alive) : alive_(alive) { ++alive_; }
    ~CountedPawn() override { --alive_; }

private:
    int& alive_;
};
}  // namespace

std::chrono::milliseconds Recorder::PlayWave(std::string_view name, bool wait)
{
    log.push_back(std::string(name) + (wait ? " (wait)" : ""));
    return {};
}

void Recorder::AnimateDrop(int col, int row)
{
    log.push_back("drop " + std::to_string(col) + "," + std::to_string(row));
}

std::unique_ptr<BoardPawn> Recorder::TakeCurrentPion()
{
    log.push_back("take");
    return std::make_unique<CountedPawn>(pawnsAlive);
}

bool Recorder::NewPion(int kind)
{
    log.push_back("new " + std::to_string(kind));
    // The call is logged even when it reports failure.
    return !pictureFails;
}

void Recorder::BoardCleared()
{
    log.push_back("cleared");
}

void Recorder::CountersChanged()
{
    log.push_back("counters");
}

int ScriptedRandom::Draw(int n)
{
    ranges.push_back(n);
    // Once the script runs out, each draw is 0.
    if (draws.empty()) {
        return 0;
    }
    const int draw = draws.front();
    draws.erase(draws.begin());
    return draw;
}
