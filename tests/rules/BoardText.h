#pragma once

#include "rules/Game.h"
#include "rules/GameHost.h"
#include "rules/Plateau.h"
#include "rules/RandomSource.h"
#include "rules/SoundPlayer.h"

#include <array>
#include <string>
#include <vector>

// A board written as six rows of seven characters, top row first: a digit is
// that cell's text, '.' a cell never written ("").
using BoardRows = std::array<std::string, Plateau::kRows>;
void Fill(Plateau& board, const BoardRows& rows);

// Sounds and window calls in the order they happen.
class Recorder final : public GameHost, public SoundPlayer {
public:
    std::vector<std::string> log;
    int pawnsAlive = 0;
    bool pictureFails = false;

    std::chrono::milliseconds PlayWave(std::string_view name, bool wait) override;
    void AnimateDrop(int col, int row) override;
    std::unique_ptr<BoardPawn> TakeCurrentPion() override;
    bool NewPion(int kind) override;
    void BoardCleared() override;
    void CountersChanged() override;
};

// Hands out the draws it was given, then 0.
class ScriptedRandom final : public RandomSource {
public:
    std::vector<int> draws;
    std::vector<int> ranges;
    int Draw(int n) override;
};

struct GameFixture {
    Recorder recorder;
    ScriptedRandom random;
    Game game{recorder, recorder, random};

    // Starts the game from `state`, forgetting the calls the restore made.
    void Start(const GameState& state)
    {
        game.Restore(state);
        recorder.log.clear();
    }
};

// A state whose board reads `rows`, the rest as a new game has it.
GameState StateWithBoard(const BoardRows& rows);
