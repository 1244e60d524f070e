/*
 * Paints the four card symbols of the reel strips. Each function draws glossy letter shapes at
 * fixed positions inside a reel cell, using one of three colour schemes. Three of them then add a
 * small emblem, which is painted after the letter and so lies over it.
 */
#include "assets/art/card_symbols.h"

#include "assets/art/letter_shapes.h"
#include "assets/art/painting.h"
#include "assets/art/regalia.h"

namespace art {

namespace {

const QColor LightRim(255, 246, 214);

Glossy redLetter(const QRectF& box)
{
    return {verticalGradient(box, QColor(255, 120, 96), QColor(226, 16, 20), QColor(120, 0, 8)), LightRim, 2.0,
            QColor(50, 0, 0)};
}

Glossy blueLetter(const QRectF& box)
{
    return {verticalGradient(box, QColor(130, 190, 255), QColor(24, 84, 230), QColor(6, 20, 110)), LightRim, 2.0,
            QColor(0, 0, 40)};
}

Glossy goldLetter(const QRectF& box)
{
    return {verticalGradient(box, QColor(255, 246, 170), QColor(240, 170, 20), QColor(140, 76, 0)), QColor(255, 255, 240),
            2.0, QColor(60, 26, 0)};
}

} // namespace

void paintTen(QPainter& painter)
{
    const QRectF one(8, 8, 24, 74), zero(36, 8, 46, 74);
    // Both digits take their gradient from the union of their boxes, so the colour runs evenly
    // across "10" instead of restarting in each digit.
    paintGlossy(painter, digitOne(one), redLetter(one.united(zero)));
    paintGlossy(painter, digitZero(zero), redLetter(one.united(zero)));
}

void paintJack(QPainter& painter)
{
    const QRectF letter(30, 8, 50, 74);
    paintGlossy(painter, letterJ(letter), blueLetter(letter));
    // The shield's box overlaps the J's at x 30..35, and it is painted second, so it covers that
    // part of the letter.
    paintShield(painter, QRectF(7, 9, 28, 34));
}

void paintQueen(QPainter& painter)
{
    const QRectF letter(13, 25, 64, 61);
    paintGlossy(painter, letterQ(letter), goldLetter(letter));
    paintQueensCrown(painter, QRectF(24, 4, 42, 24));
}

void paintKing(QPainter& painter)
{
    const QRectF letter(17, 29, 58, 57);
    paintGlossy(painter, letterK(letter), redLetter(letter));
    paintKingsCrown(painter, QRectF(23, 2, 44, 25));
}

} // namespace art
