#pragma once

#include <cstddef>
#include <cstdlib>
#include <functional>

namespace engine {

// Where a transposition table's memory comes from: `bytes` zeroed bytes that
// std::free gives back, or null when refused. The system's calloc, whose pages
// are mapped only as the search first touches them, or in tests a stand-in
// that refuses.
using TableMemory = std::function<void*(std::size_t bytes)>;

inline void* SystemTableMemory(std::size_t bytes)
{
    return std::calloc(bytes, 1);
}

}  // namespace engine
