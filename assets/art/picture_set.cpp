/*
 * Gathers every generated picture with the file name it is saved under, then writes the set to a
 * folder. allPictures calls each painter in a fixed order and converts most results to 24-bit RGB.
 * The icon, the wheel and the balls are kept as their painters return them. writePictures saves
 * the list in order and picks JPEG or PNG from each name's ending. It stops at the first file that
 * cannot be saved.
 */
#include "assets/art/picture_set.h"

#include "assets/art/background.h"
#include "assets/art/button_faces.h"
#include "assets/art/gamble_wheel.h"
#include "assets/art/globe_frames.h"
#include "assets/art/icon.h"
#include "assets/art/pay_schedule.h"
#include "assets/art/strip_pictures.h"
#include "assets/art/substitute_frames.h"
#include "reels/reel_strips.h"

#include <QDir>

namespace art {

namespace {

// The window's bitmaps are 24 bits a pixel, with no alpha.
QImage trueColour(const QImage& image) { return image.convertToFormat(QImage::Format_RGB888); }

// Zero-pads to two digits, so frame 3 gives "03" and the name "imagelist1_03.png".
QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

std::vector<Picture> allPictures()
{
    std::vector<Picture> pictures;
    pictures.push_back({QStringLiteral("background.jpg"), trueColour(background())});
    for (int reel = 1; reel <= reels::ReelCount; ++reel)
        pictures.push_back({QStringLiteral("reel%1.png").arg(reel), trueColour(stripPicture(reel))});
    for (int frame = 1; frame <= GlobeFrames; ++frame)
        pictures.push_back({QStringLiteral("imagelist1_%1.png").arg(twoDigits(frame)), trueColour(globeFrame(frame))});
    // The empty cell takes the number after the last globe frame, GlobeFrames + 1, so it sorts
    // after them.
    pictures.push_back({QStringLiteral("imagelist1_%1.png").arg(twoDigits(GlobeFrames + 1)), trueColour(emptyCell())});
    for (int frame = 1; frame <= SubstituteFrames; ++frame)
        pictures.push_back({QStringLiteral("imagelist2_%1.png").arg(twoDigits(frame)), trueColour(substituteFrame(frame))});
    for (const ButtonFace& face : buttonFaces())
        pictures.push_back({face.name + QStringLiteral(".png"), trueColour(paintButtonFace(face))});
    // The icon does not go through trueColour, so it keeps the format windowIcon gives it.
    pictures.push_back({QStringLiteral("icon.png"), windowIcon()});
    pictures.push_back({QStringLiteral("pay_schedule.jpg"), trueColour(paySchedulePicture())});
    // The balls are cut from the wheel as the coder gives it back, so that they match
    // the wheel around them to the pixel.
    pictures.push_back({QStringLiteral("wheel.jpg"), wheel()});
    // Rendered once and shared by all sixteen cuts; places 1 to 16 become ball1.png to ball16.png.
    const QImage shownWheel = wheelAsShown();
    for (int place = 1; place <= 16; ++place)
        pictures.push_back({QStringLiteral("ball%1.png").arg(place), ballPicture(shownWheel, place)});
    return pictures;
}

QString writePictures(const std::vector<Picture>& pictures, const QString& folder)
{
    const QDir dir(folder);
    // A missing folder is reported before anything is written; the folder is not created.
    if (!dir.exists())
        return QStringLiteral("no folder %1").arg(folder);
    for (const Picture& picture : pictures) {
        const QString path = dir.filePath(picture.fileName);
        // endsWith is case-sensitive here, so only a lower-case ".jpg" selects JPEG and every
        // other name is written as PNG.
        const bool jpeg = picture.fileName.endsWith(QStringLiteral(".jpg"));
        // A quality of -1 leaves PNGs at Qt's default. Files saved before a failure stay on disk.
        if (!picture.image.save(path, jpeg ? "JPG" : "PNG", jpeg ? JpegQuality : -1))
            return QStringLiteral("cannot write %1").arg(path);
    }
    // An empty string means every file was saved.
    return {};
}

} // namespace art
