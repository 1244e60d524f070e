/*
 * Writes every picture the game window loads into a temporary folder once per suite, then checks
 * the files. The checks cover their names and pixel sizes against expectedFiles, how each file
 * stores its colours, how the icon looks, that a second writing gives byte-identical files, and
 * that a missing folder is reported. The suite setup must run before any test: it creates the
 * folder and keeps the text writePictures returns, which the tests treat as empty on success.
 * TearDownTestSuite deletes the folder, and the written files go with it.
 */
#include "art_fixture.h"

#include "assets/art/picture_set.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

// Every picture the window loads, with its size in pixels.
std::map<QString, QSize> expectedFiles()
{
    std::map<QString, QSize> files{{"background.jpg", {643, 456}}, {"icon.png", {30, 30}},
                                   {"button_coins.png", {87, 38}}, {"button_takewin.png", {90, 50}},
                                   {"button_double.png", {91, 79}}, {"pay_schedule.jpg", {640, 462}},
                                   {"wheel.jpg", {240, 310}}};
    // Reel strips and payline buttons share the count of five; a strip's height of 2430 is 27
    // times its width of 90.
    for (int n = 1; n <= 5; ++n) {
        files[QStringLiteral("reel%1.png").arg(n)] = {90, 2430};
        files[QStringLiteral("button_payline%1.png").arg(n)] = {87, 38};
    }
    for (int n = 1; n <= 6; ++n)
        files[QStringLiteral("button_play%1.png").arg(n)] = {87, 38};
    // Ball 12 alone is one pixel shorter, matching the 25 x 24 ball the wheel test cuts from the
    // wheel.
    for (int n = 1; n <= 16; ++n)
        files[QStringLiteral("ball%1.png").arg(n)] = {25, n == 12 ? 24 : 25};
    // The number is zero-padded to two digits, so the first list runs from imagelist1_01.png to
    // imagelist1_21.png and the second ends at imagelist2_28.png.
    for (int n = 1; n <= 21; ++n)
        files[QStringLiteral("imagelist1_%1.png").arg(n, 2, 10, QLatin1Char('0'))] = {90, 90};
    for (int n = 1; n <= 28; ++n)
        files[QStringLiteral("imagelist2_%1.png").arg(n, 2, 10, QLatin1Char('0'))] = {90, 90};
    return files;
}

// The colour type byte of a PNG's header chunk: 2 for RGB, 3 for a palette, 6 for RGBA.
int pngColourType(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // In the PNG layout, the signature, the header chunk's length and type, then width, height and
    // bit depth fill the first 25 bytes, so index 25 holds the colour type. A short read or a
    // missing signature gives -1, as does a file that cannot be opened.
    const QByteArray head = file.read(26);
    return head.size() == 26 && head.startsWith("\x89PNG") ? static_cast<unsigned char>(head[25]) : -1;
}

class PictureFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ensureGuiApplication();
        // The folder is held by a raw pointer so that it lives for the whole suite rather than for
        // one test; its path stays valid until TearDownTestSuite deletes it.
        folder = new QTemporaryDir;
        problem = art::writePictures(art::allPictures(), folder->path());
    }
    static void TearDownTestSuite() { delete folder; }
    static QString path(const QString& name) { return QDir(folder->path()).filePath(name); }
    static inline QTemporaryDir* folder = nullptr;
    static inline QString problem;
};

TEST_F(PictureFiles, WritesExactlyTheWindowsPicturesAtTheirSizes)
{
    // Every later check reads from this folder, so a reported problem stops the test before any of
    // them runs.
    ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
    const std::map<QString, QSize> expected = expectedFiles();
    const QStringList written = QDir(folder->path()).entryList(QDir::Files, QDir::Name);
    // The count check catches extra files, since a file under an unexpected name raises the count.
    // The per-name size check catches missing or wrongly sized ones.
    EXPECT_EQ(written.size(), static_cast<qsizetype>(expected.size()));
    for (const auto& [name, size] : expected) {
        QImageReader reader(path(name));
        EXPECT_EQ(reader.size(), size) << name.toStdString();
    }
}

TEST_F(PictureFiles, BitmapsAreTrueColourWithoutAlphaAndTheIconHasAPalette)
{
    for (const auto& entry : expectedFiles()) {
        const QString& name = entry.first;
        // A JPEG is checked only by the format the reader detects. A PNG is checked by its header
        // byte, which tells how the file itself stores pixels rather than how Qt converts them
        // when loading.
        if (name.endsWith(".jpg"))
            EXPECT_EQ(QImageReader(path(name)).format(), "jpeg");
        else
            EXPECT_EQ(pngColourType(path(name)), name == "icon.png" ? 3 : 2) << name.toStdString();
    }
}

TEST_F(PictureFiles, TheIconIsARoundGlobeOnATransparentGround)
{
    const QImage icon(path("icon.png"));
    ASSERT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 256);
    // The icon is 30 x 30, so these are its four corners; together with the opaque middle at (15,
    // 15) they show a round shape on a transparent ground.
    for (const QPoint corner : {QPoint(0, 0), QPoint(29, 0), QPoint(0, 29), QPoint(29, 29)})
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0);
    const QRgb middle = icon.pixel(15, 15);
    EXPECT_EQ(qAlpha(middle), 255);
    int blue = 0, green = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const QRgb p = icon.pixel(x, y);
            // Only fully opaque pixels are counted, so nothing in the transparent ground adds to
            // either total; each bool adds 0 or 1.
            blue += qAlpha(p) == 255 && qBlue(p) > qRed(p) + 40 && qBlue(p) > qGreen(p);
            green += qAlpha(p) == 255 && qGreen(p) > qRed(p) + 20 && qGreen(p) > qBlue(p);
        }
    EXPECT_GT(blue, 60);  // oceans
    EXPECT_GT(green, 20); // land
}

TEST_F(PictureFiles, DrawingAgainGivesTheSameFiles)
{
    QTemporaryDir again;
    // Drawing everything again into a fresh folder and comparing raw bytes catches any drawing or
    // encoding that varies between runs.
    ASSERT_TRUE(art::writePictures(art::allPictures(), again.path()).isEmpty());
    for (const auto& entry : expectedFiles()) {
        QFile first(path(entry.first)), second(QDir(again.path()).filePath(entry.first));
        ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
        EXPECT_EQ(first.readAll(), second.readAll()) << entry.first.toStdString();
    }
}

TEST_F(PictureFiles, AMissingFolderIsReported)
{
    const QString missing = path("no-such-folder");
    // An empty picture list is enough here, because the check is only that the returned report
    // names the missing path.
    EXPECT_TRUE(art::writePictures({}, missing).contains(missing));
}

} // namespace
