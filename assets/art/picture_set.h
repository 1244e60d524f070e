#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace art {

// One picture of the windows and the file it is written to.
struct Picture {
    QString fileName; // "reel1.png", "background.jpg", ...
    QImage image;
};

// The quality photographic pictures are written at.
constexpr int JpegQuality = 90;

// Every picture the generator writes, in the window's own formats: 24-bit colour,
// the background as a photographic JPEG and the icon with a 256-colour palette.
std::vector<Picture> allPictures();

// Writes the pictures into the folder; returns an empty string, or what went wrong.
QString writePictures(const std::vector<Picture>& pictures, const QString& folder);

} // namespace art
