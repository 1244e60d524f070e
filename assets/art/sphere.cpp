/*
 * Renders a lit, shaded sphere into a premultiplied ARGB image, one pixel at a time. Each pixel
 * averages a grid of samples: 2 x 2 normally, and 5 x 5 where the sphere's edge crosses it. A
 * sample inside the disc becomes a surface normal. onPlanet turns the normal into planet
 * coordinates for the caller's Surface, and shade lights the colour and adds a rim tint. A sample
 * outside the disc adds halo colour and alpha. Light and HalfWay are fixed, so every sphere is lit
 * from the same side.
 */
#include "assets/art/sphere.h"

#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr int SamplesPerSide = 2;     // inside and outside the sphere
constexpr int EdgeSamplesPerSide = 5; // across its edge

struct Vec {
    double x, y, z;
};

Vec normalised(Vec v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / length, v.y / length, v.z / length};
}

double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Light from the upper left and a little in front; y points up on the screen.
const Vec Light = normalised({-0.55, 0.5, 0.68});
// This is the vector halfway between the light and the viewer at (0, 0, 1). A normal near it gives
// the specular highlight.
const Vec HalfWay = normalised({Light.x, Light.y, Light.z + 1.0});

SpherePoint onPlanet(Vec normal, const SphereView& view)
{
    const double tilt = radians(view.tiltDegrees);
    SpherePoint p;
    p.x = normal.x;
    // These lines rotate the normal about the x axis by the tilt. The point facing the viewer, (0,
    // 0, 1), lands at latitude equal to the tilt, so a positive tilt shows more of the north.
    p.y = normal.y * std::cos(tilt) + normal.z * std::sin(tilt);
    p.z = -normal.y * std::sin(tilt) + normal.z * std::cos(tilt);
    p.latitude = std::asin(std::clamp(p.y, -1.0, 1.0)) * 180.0 / std::numbers::pi;
    const double longitude = view.centreLongitude + std::atan2(p.x, p.z) * 180.0 / std::numbers::pi;
    // This wraps the longitude into [-180, 180). For example, 190 becomes 190 - 360 * floor(370 /
    // 360) = -170.
    p.longitude = longitude - 360.0 * std::floor((longitude + 180.0) / 360.0);
    // Express the point in the planet's own frame, so that textures keyed to x, y, z turn with it.
    const double across = std::sqrt(std::max(0.0, 1.0 - p.y * p.y));
    p.x = across * std::sin(radians(p.longitude));
    p.z = across * std::cos(radians(p.longitude));
    return p;
}

Rgb shade(Vec normal, const SphereView& view, const SurfacePoint& surface)
{
    const double lit = clamp01(dot(normal, Light));
    // The power 0.75 softens the fall-off toward the terminator. Ambient sets a floor: with
    // ambient 0.13 and lit 0, light is 0.13.
    const double light = view.ambient + (1.0 - view.ambient) * std::pow(lit, 0.75);
    // The exponent 36 keeps the highlight small. A surface with shine 0 has none.
    const double highlight = std::pow(std::max(0.0, dot(normal, HalfWay)), 36.0) * surface.shine * 0.75;
    Rgb colour = surface.colour * light + Rgb{highlight, highlight, highlight};
    // The term grows toward the limb, where normal.z goes to 0. On the unlit side it is cut to
    // 35%.
    const double fresnel = std::pow(1.0 - normal.z, 2.2) * view.rimStrength * (0.35 + 0.65 * lit);
    return blend(colour, view.atmosphere, clamp01(fresnel));
}

} // namespace

QImage renderSphere(QSize size, QPointF centre, double radius, const SphereView& view, const Surface& surface)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int py = 0; py < size.height(); ++py) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(py));
        for (int px = 0; px < size.width(); ++px) {
            // Only pixels on the edge need many samples; elsewhere the picture is smooth.
            const double nearX = std::clamp(centre.x(), double(px), px + 1.0) - centre.x();
            const double nearY = std::clamp(centre.y(), double(py), py + 1.0) - centre.y();
            const double farX = std::max(std::abs(px - centre.x()), std::abs(px + 1.0 - centre.x()));
            const double farY = std::max(std::abs(py - centre.y()), std::abs(py + 1.0 - centre.y()));
            const bool onEdge = std::hypot(nearX, nearY) <= radius && std::hypot(farX, farY) >= radius;
            const int perSide = onEdge ? EdgeSamplesPerSide : SamplesPerSide;
            // Each sample weighs 0.25 on a 2 x 2 grid and 0.04 on a 5 x 5 grid.
            const double weight = 1.0 / (perSide * perSide);
            Rgb sum;
            double alpha = 0.0;
            for (int sy = 0; sy < perSide; ++sy) {
                for (int sx = 0; sx < perSide; ++sx) {
                    const double dx = (px + (sx + 0.5) / perSide - centre.x()) / radius;
                    // y is negated so it points up, matching the Light vector.
                    const double dy = -(py + (sy + 0.5) / perSide - centre.y()) / radius;
                    const double d2 = dx * dx + dy * dy;
                    if (d2 <= 1.0) {
                        const Vec normal{dx, dy, std::sqrt(1.0 - d2)};
                        sum = sum + shade(normal, view, surface(onPlanet(normal, view))) * weight;
                        alpha += weight;
                    } else {
                        // The halo fades with the distance past the edge in pixels, over
                        // haloWidth. It is up to 1.0x bright on the side toward the light and
                        // 0.55x on the side away from it.
                        const double outside = (std::sqrt(d2) - 1.0) * radius;
                        const double towardLight = 0.55 + 0.45 * clamp01((dx * Light.x + dy * Light.y) / std::sqrt(d2));
                        const double halo = view.haloStrength * towardLight * std::exp(-outside / view.haloWidth);
                        sum = sum + view.atmosphere * (halo * weight);
                        // Colour and alpha both grow by the same halo factor, so the halo is
                        // already premultiplied.
                        alpha += halo * weight;
                    }
                }
            }
            // Premultiplied channels may not exceed alpha, and the highlight can push them past
            // it, so each channel is capped at alpha.
            line[px] = qRgba(toByte(std::min(sum.r, alpha)), toByte(std::min(sum.g, alpha)), toByte(std::min(sum.b, alpha)),
                             toByte(alpha));
        }
    }
    return image;
}

} // namespace art
