#include "assets/art/strip_pictures.h"

#include "assets/art/cell.h"
#include "assets/art/symbol_cell.h"
#include "reels/reel_strips.h"

#include <QPainter>

namespace art {

QImage stripPicture(int reel)
{
    QImage strip(CellSize, CellSize * reels::PictureCells, QImage::Format_RGB32);
    QPainter painter(&strip);
    for (int cell = 0; cell < reels::PictureCells; ++cell)
        painter.drawImage(0, cell * CellSize, symbolCell(reels::pictureCell(reel, cell)));
    return strip;
}

} // namespace art
