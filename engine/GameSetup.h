#pragma once

#include "engine/Setup.h"
#include "rules/GameState.h"

namespace engine {

// The game as the rules hold it, in the engine's terms.
Setup SetupOf(const GameState& state);

}  // namespace engine
