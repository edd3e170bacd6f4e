/*
 * Draws a number from 0 to n - 1, n being at least 1, from a generator seeded by the clock at each
 * call.
 */
#include "rules/RandomSource.h"

#include <chrono>
#include <random>

int ClockSeededRandom::Draw(int n)
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::mt19937 generator(static_cast<std::mt19937::result_type>(ticks));
    return std::uniform_int_distribution<int>(0, n - 1)(generator);
}
