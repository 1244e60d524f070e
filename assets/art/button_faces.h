#pragma once

#include <QImage>
#include <QtGlobal>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace art {

// The colour of the letters on a button plate.
enum class Lettering { yellow, pale, blue };

// One picture button's face: a red plate with curved corners and its label.
struct ButtonFace {
    QString name; // the picture's base name
    QSize size;
    QStringList lines; // the label, one entry per line
    Lettering lettering;
    qreal letterPixels; // the same for a row of buttons, so their labels match
};

// The corners outside the plate take the grey of a three-dimensional button's face,
// so that the picture blends into the button that carries it.
constexpr QRgb ButtonFaceGrey = 0xFFC0C0C0;

// Every button face of the main window.
const std::vector<ButtonFace>& buttonFaces();

QImage paintButtonFace(const ButtonFace& face);

} // namespace art
