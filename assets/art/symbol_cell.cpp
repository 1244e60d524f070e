/*
 * Maps each reel symbol to the routine that paints it, and composes a full cell by painting that
 * symbol over the shared starry ground.
 */
#include "assets/art/symbol_cell.h"

#include "assets/art/card_symbols.h"
#include "assets/art/globe.h"
#include "assets/art/painting.h"
#include "assets/art/space_symbols.h"
#include "assets/art/starry_ground.h"

namespace art {

void paintSymbol(QPainter& painter, reels::Symbol symbol)
{
    using reels::Symbol;
    // The switch has no default, so a value outside the listed symbols paints nothing and leaves
    // the bare ground.
    switch (symbol) {
    case Symbol::ten: return paintTen(painter);
    case Symbol::jack: return paintJack(painter);
    case Symbol::queen: return paintQueen(painter);
    case Symbol::king: return paintKing(painter);
    case Symbol::rocket: return paintRocket(painter);
    case Symbol::dish: return paintDish(painter);
    case Symbol::planet: return paintBandedPlanet(painter);
    case Symbol::shuttle: return paintShuttle(painter);
    case Symbol::substitute: return paintBluePlanet(painter);
    case Symbol::scatter: return paintEarth(painter, 0.0);
    }
}

QImage symbolCell(reels::Symbol symbol)
{
    // The ground is painted first so the symbol lies over it. Every cell starts from the same
    // field.
    QImage cell = starryGround();
    QPainter painter(&cell);
    makeSmooth(painter);
    paintSymbol(painter, symbol);
    return cell;
}

} // namespace art
