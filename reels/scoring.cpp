#include "reels/scoring.h"

#include "reels/paylines.h"

#include <cstring>

namespace reels {

namespace {

constexpr std::size_t Rows = 3;
constexpr std::size_t RowSets = 1 << Rows;
constexpr std::size_t LineSymbols = SymbolTables.size();

// Codes to add to a symbol table's lanes (its entries by payline and the padding behind
// them), aligned as a whole vector so that each step of the addition reads them in one.
struct alignas(sizeof(TableVector)) Lanes {
    std::array<std::int16_t, LineTables::TableLanes> code{};
};

// For each reel and each set of its rows (bit r for row r), the reel's code on the
// paylines through any of those rows and 0 on the others (index 0 unused). Every
// payline crosses a reel in one row, so adding the codes of the rows that show a
// symbol or the substitute to the symbol's table scores each payline once.
constexpr std::array<std::array<Lanes, RowSets>, ReelCount> makeRowSetCodes()
{
    std::array<std::array<Lanes, RowSets>, ReelCount> codes{};
    for (std::size_t reel = 0; reel < ReelCount; ++reel)
        for (std::size_t rows = 0; rows < RowSets; ++rows)
            for (int line = 1; line <= PaylineCount; ++line)
                if ((rows >> static_cast<unsigned>(payline(line).rows[reel])) & 1)
                    codes[reel][rows].code[static_cast<std::size_t>(line)] = reelcode[reel];
    return codes;
}

constexpr auto RowSetCodes = makeRowSetCodes();

constexpr std::uint16_t tableOffset(std::size_t symbol)
{
    return static_cast<std::uint16_t>(SymbolTablesOffset + symbol * LineTables::TableStride);
}

// An addition of codes to the symbol table at a byte offset of the tables.
struct TableAddition {
    std::uint16_t table = tableOffset(0);
    const Lanes* codes = &RowSetCodes[0][0];
};

// What scoring a reel at a stop does to the tables, worked out once for every reel and
// stop so that a game neither looks at the strips nor branches on what each row shows.
// Without the substitute, the rows' symbols are added to at most three tables: the
// additions name three different tables (any not shown get no codes), so that none
// waits on another. With it, every table gets the substitute's row and its own rows.
struct ReelFace {
    std::array<TableAddition, Rows> additions{};
    std::array<std::uint8_t, LineSymbols> rowsShowing{}; // per line symbol, its rows
    std::uint8_t substituteRows = 0;                      // the substitute's row, as a set
    std::int16_t substituteCell = 0;                      // its cell 1..15, 0 for none
    std::int16_t scatterCell = 0;                         // the scatter's cell, 0 for none
    std::int16_t keepScatterCell = -1;                    // all bits when there is none, else 0
    std::int16_t scatters = 0;
};

// Stop 0, which is no stop, gets a face that adds nothing.
constexpr ReelFace makeFace(int reel, int stop)
{
    const auto r = static_cast<std::size_t>(reel - 1);
    ReelFace face;
    for (std::size_t row = 0; row < Rows && stop > 0; ++row) {
        const Symbol symbol = shownSymbol(reel, stop, static_cast<int>(row));
        const auto cell = static_cast<std::int16_t>(cellNumber(reel, static_cast<Row>(row)));
        if (isLineSymbol(symbol)) {
            face.rowsShowing[static_cast<std::size_t>(symbol)] |= static_cast<std::uint8_t>(1u << row);
        } else if (symbol == Symbol::substitute) {
            face.substituteRows = static_cast<std::uint8_t>(1u << row);
            face.substituteCell = cell;
        } else {
            ++face.scatters;
            face.scatterCell = cell;
            face.keepScatterCell = 0;
        }
    }
    std::size_t n = 0;
    for (std::size_t symbol = 0; symbol < LineSymbols; ++symbol)
        if (face.rowsShowing[symbol] != 0)
            face.additions[n++] = {tableOffset(symbol), &RowSetCodes[r][face.rowsShowing[symbol]]};
    for (std::size_t symbol = 0; n < Rows; ++symbol)
        if (face.rowsShowing[symbol] == 0)
            face.additions[n++] = {tableOffset(symbol), &RowSetCodes[r][0]};
    return face;
}

constexpr std::array<std::array<ReelFace, StopCount + 1>, ReelCount> makeFaces()
{
    std::array<std::array<ReelFace, StopCount + 1>, ReelCount> faces{};
    for (int reel = 1; reel <= ReelCount; ++reel)
        for (int stop = 0; stop <= StopCount; ++stop)
            faces[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(stop)] = makeFace(reel, stop);
    return faces;
}

constexpr auto Faces = makeFaces();

constexpr bool additionsNameDifferentTables()
{
    for (const auto& reel : Faces)
        for (const ReelFace& face : reel)
            for (std::size_t a = 0; a < Rows; ++a)
                for (std::size_t b = a + 1; b < Rows; ++b)
                    if (face.additions[a].table == face.additions[b].table)
                        return false;
    return true;
}
static_assert(additionsNameDifferentTables());

// Adds codes to the table at `offset` of the tables' bytes, lanes of padding included,
// a vector of lanes at a time.
void addLanes(std::byte* tables, std::size_t offset, const Lanes& codes)
{
    for (std::size_t lane = 0; lane < codes.code.size(); lane += TableVectorLanes) {
        TableVector sums;
        TableVector add;
        std::memcpy(&sums, tables + offset + lane * sizeof(std::int16_t), sizeof sums);
        std::memcpy(&add, __builtin_assume_aligned(&codes.code[lane], sizeof add), sizeof add);
        sums += add;
        std::memcpy(tables + offset + lane * sizeof(std::int16_t), &sums, sizeof sums);
    }
}

} // namespace

// The tables start the game at 0, so reel 1's setting is an addition too.
void scoreReel(LineTables& tables, int reel, int stop)
{
    const auto r = static_cast<std::size_t>(reel - 1);
    const ReelFace& face = Faces[r][static_cast<std::size_t>(stop)];
    auto* const bytes = reinterpret_cast<std::byte*>(&tables);
    if (face.substituteRows == 0) {
        for (const TableAddition& addition : face.additions)
            addLanes(bytes, addition.table, *addition.codes);
    } else {
        for (std::size_t symbol = 0; symbol < LineSymbols; ++symbol)
            addLanes(bytes, tableOffset(symbol), RowSetCodes[r][face.rowsShowing[symbol] | face.substituteRows]);
        const Lanes& codes = RowSetCodes[r][face.substituteRows];
        for (std::size_t line = 0; line < tables.subsline.size(); ++line)
            tables.subsline[line] = codes.code[line] != 0 ? codes.code[line] : tables.subsline[line];
        tables.subspos[static_cast<std::size_t>(reel)] = face.substituteCell;
    }
    // A scatter gives its paylines nothing. Its cell is set by masks rather than a
    // branch, which would guess wrong at every scatter.
    tables.scattercount = static_cast<std::int16_t>(tables.scattercount + face.scatters);
    std::int16_t& scatterpos = tables.scatterpos[static_cast<std::size_t>(reel)];
    scatterpos = static_cast<std::int16_t>((scatterpos & face.keepScatterCell) | face.scatterCell);
}

} // namespace reels
