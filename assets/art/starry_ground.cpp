/*
 * Builds the star field that every reel cell shares. It fills the cell with near-black, then draws
 * three groups of stars in order: faint tinted dots, a few bright stars with sparkle rays, and a
 * blue cluster around StarClusterCentre. Every position, size and tint comes from one RandomStream
 * started from a constant seed. Because of that, adding or reordering a draw shifts every star
 * drawn after it.
 */
#include "assets/art/starry_ground.h"

#include "assets/art/cell.h"
#include "assets/art/painting.h"
#include "assets/art/random_stream.h"

#include <QRadialGradient>

namespace art {

namespace {

constexpr QColor Night(2, 2, 8);
constexpr int FaintStars = 46;
constexpr int BrightStars = 5;
constexpr int ClusterStars = 8;

// A star as a soft dot: a solid core fading out to its glow radius.
void paintStar(QPainter& painter, QPointF at, qreal glowRadius, const QColor& colour)
{
    // The glow keeps the full colour at the centre and drops to two thirds of its alpha at 0.3 of
    // the radius (255 becomes 170). It then fades to fully transparent at the rim.
    QRadialGradient glow(at, glowRadius);
    glow.setColorAt(0.0, colour);
    glow.setColorAt(0.3, QColor(colour.red(), colour.green(), colour.blue(), colour.alpha() * 2 / 3));
    glow.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    // The disc is exactly the gradient's radius, so the glow ends on the disc's edge.
    painter.drawEllipse(at, glowRadius, glowRadius);
}

// Four thin rays make a star sparkle.
void paintSparkle(QPainter& painter, QPointF at, qreal length, const QColor& colour)
{
    // Each line runs both ways from the star, so two directions give four rays that fade at their
    // tips.
    for (const QPointF direction : {QPointF(1, 0), QPointF(0, 1)}) {
        QLinearGradient ray(at - direction * length, at + direction * length);
        ray.setColorAt(0.0, Qt::transparent);
        ray.setColorAt(0.5, colour);
        ray.setColorAt(1.0, Qt::transparent);
        painter.setPen(QPen(QBrush(ray), 0.7));
        painter.drawLine(at - direction * length, at + direction * length);
    }
}

// A shared warmth in -1..1 raises red and lowers blue by up to 25 each, or the reverse. For
// example, brightness 200 with warmth 0.6 gives red 215 and blue 185. At brightness 255 the clamp
// caps red at 255 while blue falls to 240.
QColor starTint(RandomStream& random, int brightness)
{
    const double warmth = random.uniform(-1.0, 1.0);
    const int red = std::clamp(brightness + static_cast<int>(warmth * 25), 0, 255);
    const int blue = std::clamp(brightness - static_cast<int>(warmth * 25), 0, 255);
    return QColor(red, brightness, blue);
}

} // namespace

QImage starryGround()
{
    QImage ground(CellSize, CellSize, QImage::Format_RGB32);
    ground.fill(Night);
    QPainter painter(&ground);
    makeSmooth(painter);
    RandomStream random(0x57A2F1E1DULL);

    for (int i = 0; i < FaintStars; ++i) {
        // The 1.5-pixel margin is at least the largest faint glow radius (1.3), so these dots fit
        // inside the cell.
        const QPointF at(random.uniform(1.5, CellSize - 1.5), random.uniform(1.5, CellSize - 1.5));
        const int brightness = static_cast<int>(random.uniform(70, 200));
        paintStar(painter, at, random.uniform(0.7, 1.3), starTint(random, brightness));
    }
    for (int i = 0; i < BrightStars; ++i) {
        const QPointF at(random.uniform(5, CellSize - 5), random.uniform(5, CellSize - 5));
        const QColor colour = starTint(random, 255);
        paintStar(painter, at, 2.2, colour);
        paintSparkle(painter, at, random.uniform(3.0, 4.5), colour);
    }
    for (int i = 0; i < ClusterStars; ++i) {
        const QPointF at = StarClusterCentre + QPointF(random.uniform(-9, 9), random.uniform(-6, 6));
        const qreal size = random.uniform(1.3, 2.6);
        // The wide translucent blue halo goes down first, and the smaller near-white core is drawn
        // over it.
        paintStar(painter, at, size * 1.8, QColor(70, 130, 255, 200));
        paintStar(painter, at, size * 0.7, QColor(215, 235, 255));
    }
    // One larger sparkle marks the cluster's middle, drawn last so it lies above every star.
    paintSparkle(painter, StarClusterCentre, 6.0, QColor(150, 195, 255));
    return ground;
}

} // namespace art
