#include "reels/scoring.h"

#include "reels/paylines.h"

#include <cstring>

namespace reels {

namespace {

constexpr std::size_t Rows = 3;

// Codes to add to a symbol table's lanes (its entries by payline and the padding behind
// them), aligned as a whole vector so that each step of the addition reads them in one.
struct alignas(sizeof(TableVector)) Lanes {
    std::array<std::int16_t, LineTables::TableLanes> code{};
};

// For each row of each reel, the reel's code on the paylines through that row and 0
// on the others (index 0 unused); row 3 is all 0. Every payline crosses a reel in one
// row, so adding the row codes of the row that shows a symbol scores each payline once.
using ReelRowCodes = std::array<Lanes, Rows + 1>;
constexpr std::size_t NoCodes = Rows;

constexpr std::array<ReelRowCodes, ReelCount> makeRowCodes()
{
    std::array<ReelRowCodes, ReelCount> codes{};
    for (int line = 1; line <= PaylineCount; ++line)
        for (std::size_t reel = 0; reel < ReelCount; ++reel)
            codes[reel][static_cast<std::size_t>(payline(line).rows[reel])].code[static_cast<std::size_t>(line)] =
                reelcode[reel];
    return codes;
}

constexpr auto RowCodes = makeRowCodes();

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

constexpr std::uint16_t tableOffset(std::size_t symbol)
{
    return static_cast<std::uint16_t>(SymbolTablesOffset + symbol * LineTables::TableStride);
}

// What scoring a reel at a stop does to the tables, worked out once for every reel and
// stop so that a game neither looks at the strips nor branches on what each row shows.
// Each row adds codes to one symbol table: its row codes to the table of the line
// symbol it shows, none (to the first table) for a scatter or the substitute; the
// substitute's row codes go to all eight tables apart.
struct RowAddition {
    std::uint16_t table = tableOffset(0); // byte offset of the table
    const Lanes* codes = &RowCodes[0][NoCodes];
};

struct ReelFace {
    std::array<RowAddition, Rows> rows{};
    const Lanes* substituteCodes = nullptr; // the substitute row's codes, null for none
    std::int16_t substituteCell = 0;        // its cell 1..15, 0 for none
    std::int16_t scatterCell = 0;           // the cell of the scatter, 0 for none
    std::int16_t scatters = 0;
};

constexpr std::array<std::array<ReelFace, StopCount + 1>, ReelCount> makeFaces()
{
    std::array<std::array<ReelFace, StopCount + 1>, ReelCount> faces{};
    for (int reel = 1; reel <= ReelCount; ++reel)
        for (int stop = 1; stop <= StopCount; ++stop) {
            const ReelRowCodes& codes = RowCodes[static_cast<std::size_t>(reel - 1)];
            ReelFace& face = faces[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(stop)];
            for (std::size_t row = 0; row < Rows; ++row) {
                const Symbol symbol = shownSymbol(reel, stop, static_cast<int>(row));
                const auto cell = static_cast<std::int16_t>(cellNumber(reel, static_cast<Row>(row)));
                if (isLineSymbol(symbol))
                    face.rows[row] = {tableOffset(static_cast<std::size_t>(symbol)), &codes[row]};
                if (symbol == Symbol::substitute) {
                    face.substituteCodes = &codes[row];
                    face.substituteCell = cell;
                } else if (symbol == Symbol::scatter) {
                    ++face.scatters;
                    face.scatterCell = cell;
                }
            }
        }
    return faces;
}

constexpr auto Faces = makeFaces();

} // namespace

// The tables start the game at 0, so reel 1's setting is an addition too.
void scoreReel(LineTables& tables, int reel, int stop)
{
    const ReelFace& face = Faces[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(stop)];
    auto* const bytes = reinterpret_cast<std::byte*>(&tables);
    for (const RowAddition& row : face.rows)
        addLanes(bytes, row.table, *row.codes);
    if (face.substituteCodes) {
        const Lanes& codes = *face.substituteCodes;
        for (std::size_t symbol = 0; symbol < SymbolTables.size(); ++symbol)
            addLanes(bytes, tableOffset(symbol), codes);
        for (std::size_t line = 0; line < tables.subsline.size(); ++line)
            tables.subsline[line] = codes.code[line] != 0 ? codes.code[line] : tables.subsline[line];
        tables.subspos[static_cast<std::size_t>(reel)] = face.substituteCell;
    }
    // A scatter gives its paylines nothing.
    tables.scattercount = static_cast<std::int16_t>(tables.scattercount + face.scatters);
    std::int16_t& scatterpos = tables.scatterpos[static_cast<std::size_t>(reel)];
    scatterpos = face.scatterCell != 0 ? face.scatterCell : scatterpos;
}

} // namespace reels
