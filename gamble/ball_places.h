#pragma once

#include <array>
#include <cstdint>

// Where the sixteen ball pictures lie on the gamble panel, in twips from the panel's
// top-left corner: place 1 at the top of the wheel, then clockwise, 22.5 degrees apart.
// The wheel picture is drawn to agree with them.
namespace gamble {

struct BallPlace {
    std::int32_t left, top, width, height;
};

constexpr std::array<BallPlace, 16> BallPictures{{{1550, 430, 375, 375},
                                                  {2020, 500, 375, 375},
                                                  {2440, 720, 375, 375},
                                                  {2680, 1140, 375, 375},
                                                  {2780, 1590, 375, 375},
                                                  {2640, 2040, 375, 375},
                                                  {2380, 2440, 375, 375},
                                                  {2070, 2680, 375, 375},
                                                  {1560, 2790, 375, 375},
                                                  {1080, 2689, 375, 375},
                                                  {720, 2460, 375, 375},
                                                  {430, 2040, 375, 360},
                                                  {360, 1560, 375, 375},
                                                  {500, 1140, 375, 375},
                                                  {730, 780, 375, 375},
                                                  {1120, 520, 375, 375}}};

} // namespace gamble
