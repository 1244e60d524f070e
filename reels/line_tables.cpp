#include "reels/line_tables.h"

namespace reels {

PaylineTable& LineTables::table(Symbol lineSymbol)
{
    return const_cast<PaylineTable&>(static_cast<const LineTables&>(*this).table(lineSymbol));
}

const PaylineTable& LineTables::table(Symbol lineSymbol) const
{
    switch (lineSymbol) {
    case Symbol::ten: return tenline;
    case Symbol::jack: return jackline;
    case Symbol::queen: return queenline;
    case Symbol::king: return kingline;
    case Symbol::rocket: return rocketline;
    case Symbol::dish: return dishline;
    case Symbol::planet: return planetline;
    case Symbol::shuttle: return shuttleline;
    default: return subsline;
    }
}

void LineTables::clearLines()
{
    for (Symbol s : LineSymbols)
        table(s).fill(0);
    subsline.fill(0);
}

} // namespace reels
