#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>

// The gamble panel's pictures: the wheel on its red plate, and the ball pictures, each
// the part of the wheel behind one ball place with an orange ball lying on it.
namespace art {

constexpr QSize WheelSize(240, 310);
// The wheel's hub: the ball places lie round it, 22.5 degrees apart from the top,
// clockwise, so that every even place is the middle of a sector and every odd place a
// border between two.
constexpr QPointF WheelCentre(117, 119);
constexpr int WheelSectors = 8;

// Where ball picture `place` (1..16) lies on the wheel picture, in pixels.
QRect ballRect(int place);

// The wheel: a red plate, and on it a wheel of eight equal sectors, alternately dark
// grey and red, the one clockwise of the top dark grey; room below for the amount at
// risk and the three buttons.
QImage wheel();

// The wheel as the window shows it: through the photographic (JPEG) coder.
QImage wheelAsShown();

// Ball picture `place`: the part of the shown wheel behind it, with the ball on top.
QImage ballPicture(const QImage& shownWheel, int place);

} // namespace art
