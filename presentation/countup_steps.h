#pragma once

#include <cstdint>

namespace presentation {

// The step the win count-up adds at its next tick, by the amount counted so far: it
// grows with the amount, more slowly in the free games.
constexpr std::int16_t countStep(std::int32_t counted, bool freeGame)
{
    struct Row {
        std::int32_t upTo;
        std::int16_t normal, free;
    };
    constexpr Row rows[] = {{0, 0, 0},    {50, 1, 1},   {100, 2, 1},  {150, 3, 1},   {200, 4, 1},   {250, 5, 1},
                            {300, 6, 1},  {350, 7, 1},  {400, 8, 1},  {500, 9, 1},   {600, 9, 7},   {1000, 9, 8},
                            {1500, 10, 9}, {2000, 50, 10}, {5000, 100, 100}};
    for (const Row& row : rows)
        if (counted <= row.upTo)
            return freeGame ? row.free : row.normal;
    return 500;
}

} // namespace presentation
