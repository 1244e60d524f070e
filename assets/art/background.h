#pragma once

#include <QImage>
#include <QRect>
#include <array>

namespace art {

// Where the main window's displays and reels stand on the background picture (pixels,
// both ends included): the pictures there must be black, for the yellow figures and
// the reel strips to sit on.
constexpr std::array<QRect, 3> DisplayBars{QRect(QPoint(62, 29), QPoint(217, 48)),
                                           QRect(QPoint(263, 29), QPoint(397, 48)),
                                           QRect(QPoint(452, 29), QPoint(577, 48))};
constexpr std::array<QRect, 5> ReelAreas{
    QRect(QPoint(58, 69), QPoint(149, 343)),  QRect(QPoint(166, 69), QPoint(257, 343)),
    QRect(QPoint(274, 69), QPoint(365, 343)), QRect(QPoint(382, 69), QPoint(473, 343)),
    QRect(QPoint(490, 69), QPoint(581, 343))};
constexpr QSize BackgroundSize(643, 456);

// The captions written above the display bars, in the same order.
constexpr std::array<const char*, 3> DisplayCaptions{"CREDIT", "WIN", "LAST BET"};

// The whole background: the cabinet's red front with its captions, display bars and
// reel windows, and the steel deck under the buttons.
QImage background();

} // namespace art
