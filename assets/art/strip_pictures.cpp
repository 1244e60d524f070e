/*
 * Builds a reel's tall strip picture. It stamps one cached symbol cell per strip position from the
 * top down, taking each position's symbol from reels::pictureCell.
 */
#include "assets/art/strip_pictures.h"

#include "assets/art/cell.h"
#include "assets/art/symbol_cell.h"
#include "reels/reel_strips.h"

#include <QPainter>
#include <array>

namespace art {

namespace {

// Each symbol is drawn once and stamped into every cell that shows it.
const QImage& cellOf(reels::Symbol symbol)
{
    // A static local is initialised once, on the first call, and that call draws every symbol's
    // cell. Later calls only index the array.
    static const std::array<QImage, reels::SymbolCount> cells = [] {
        std::array<QImage, reels::SymbolCount> drawn;
        for (int s = 0; s < reels::SymbolCount; ++s)
            drawn[static_cast<std::size_t>(s)] = symbolCell(static_cast<reels::Symbol>(s));
        return drawn;
    }();
    return cells[static_cast<std::size_t>(symbol)];
}

} // namespace

QImage stripPicture(int reel)
{
    // The image is not filled, because the drawn cells, each CellSize square, cover every row.
    QImage strip(CellSize, CellSize * reels::PictureCells, QImage::Format_RGB32);
    QPainter painter(&strip);
    for (int cell = 0; cell < reels::PictureCells; ++cell)
        painter.drawImage(0, cell * CellSize, cellOf(reels::pictureCell(reel, cell)));
    return strip;
}

} // namespace art
