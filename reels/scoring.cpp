#include "reels/scoring.h"

#include "reels/paylines.h"

#include <cstring>

namespace reels {

namespace {

constexpr std::size_t Rows = 3;

// A symbol table's lanes (its entries by payline and the padding behind them), or the
// codes added to them.
using Lanes = std::array<std::int16_t, LineTables::TableLanes>;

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
            codes[reel][static_cast<std::size_t>(payline(line).rows[reel])][static_cast<std::size_t>(line)] =
                reelcode[reel];
    return codes;
}

alignas(LineTables::TableAlign) constexpr auto RowCodes = makeRowCodes();

// What scoring a reel at a stop does to the tables, worked out once for every reel and
// stop so that a game neither looks at the strips nor branches on what each row shows.
// Each row adds codes to one symbol table: its own row codes to the table of the line
// symbol it shows, none (to the first table) for a scatter or the substitute; the
// substitute's row codes go to all eight tables apart.
struct ReelFace {
    std::array<std::uint16_t, Rows> table{}; // byte offset of the table each row adds to
    std::array<std::uint8_t, Rows> codes{};  // the row codes it adds, NoCodes for none
    std::uint8_t substituteRow = NoCodes;    // the row showing the substitute, NoCodes for none
    std::int16_t substituteCell = 0;         // its cell 1..15, 0 for none
    std::int16_t scatterCell = 0;            // the cell of the scatter, 0 for none
    std::int16_t scatters = 0;
};

constexpr std::uint16_t tableOffset(std::size_t symbol)
{
    return static_cast<std::uint16_t>(SymbolTablesOffset + symbol * LineTables::TableStride);
}

constexpr std::array<std::array<ReelFace, StopCount + 1>, ReelCount> makeFaces()
{
    std::array<std::array<ReelFace, StopCount + 1>, ReelCount> faces{};
    for (int reel = 1; reel <= ReelCount; ++reel)
        for (int stop = 1; stop <= StopCount; ++stop) {
            ReelFace& face = faces[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(stop)];
            for (std::size_t row = 0; row < Rows; ++row) {
                const Symbol symbol = shownSymbol(reel, stop, static_cast<int>(row));
                const auto cell = static_cast<std::int16_t>(cellNumber(reel, static_cast<Row>(row)));
                face.table[row] = tableOffset(isLineSymbol(symbol) ? static_cast<std::size_t>(symbol) : 0);
                face.codes[row] = static_cast<std::uint8_t>(isLineSymbol(symbol) ? row : NoCodes);
                if (symbol == Symbol::substitute) {
                    face.substituteRow = static_cast<std::uint8_t>(row);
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

// Adds codes to the table at `offset` of the tables' bytes, lanes of padding included,
// a vector of lanes at a time.

void addLanes(std::byte* tables, std::size_t offset, const Lanes& codes)
{
    for (std::size_t lane = 0; lane < codes.size(); lane += TableVectorLanes) {
        TableVector sums;
        TableVector add;
        std::memcpy(&sums, tables + offset + lane * sizeof(std::int16_t), sizeof sums);
        std::memcpy(&add, &codes[lane], sizeof add);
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
    const ReelRowCodes& codes = RowCodes[r];
    auto* const bytes = reinterpret_cast<std::byte*>(&tables);
    for (std::size_t row = 0; row < Rows; ++row)
        addLanes(bytes, face.table[row], codes[face.codes[row]]);
    if (face.substituteRow != NoCodes) {
        const Lanes& substituteCodes = codes[face.substituteRow];
        for (std::size_t symbol = 0; symbol < SymbolTables.size(); ++symbol)
            addLanes(bytes, tableOffset(symbol), substituteCodes);
        for (std::size_t line = 0; line < tables.subsline.size(); ++line)
            tables.subsline[line] = substituteCodes[line] != 0 ? substituteCodes[line] : tables.subsline[line];
        tables.subspos[static_cast<std::size_t>(reel)] = face.substituteCell;
    }
    // A scatter gives its paylines nothing.
    tables.scattercount = static_cast<std::int16_t>(tables.scattercount + face.scatters);
    std::int16_t& scatterpos = tables.scatterpos[static_cast<std::size_t>(reel)];
    scatterpos = face.scatterCell != 0 ? face.scatterCell : scatterpos;
}

} // namespace reels
