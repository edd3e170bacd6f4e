#pragma once

// A uniform integer from 0 to n - 1 (the bi-pawn chance, the tornado's magnet).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Draw(int n) = 0;
};

// Reseeds from the high-resolution clock immediately before each draw.
class ClockSeededRandom final : public RandomSource {
public:
    int Draw(int n) override;
};
