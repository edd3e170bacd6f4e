#pragma once

// A pawn kind is the integer form of a cell code. Saved games may carry other
// values, which make pawns without a picture, so it stays a plain int.
namespace PawnKind {
inline constexpr int None = 0;
inline constexpr int Red = 1;     // player 1
inline constexpr int Yellow = 2;  // player 2
inline constexpr int Bi = 3;      // neutral, completes a four for either colour
}  // namespace PawnKind
