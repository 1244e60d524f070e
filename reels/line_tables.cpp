#include "reels/line_tables.h"

#include <cstring>
#include <utility>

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

namespace {

// Zero vectors written one by one: as a loop, the compiler would turn them into a block
// fill whose narrower writes the vector reads of scoring cannot be served from.
template <std::size_t... Vector>
void clearVectors(std::byte* at, std::index_sequence<Vector...>)
{
    constexpr TableVector zero{};
    (std::memcpy(at + Vector * sizeof zero, &zero, sizeof zero), ...);
}

} // namespace

void LineTables::clearLines()
{
    // The symbol tables with their padding, in the whole vectors in which scoring reads
    // them back, so that its reads are served from these writes without waiting.
    clearVectors(reinterpret_cast<std::byte*>(this) + SymbolTablesOffset,
                 std::make_index_sequence<SymbolTables.size() * TableStride / sizeof(TableVector)>{});
    subsline.fill(0);
}

} // namespace reels
