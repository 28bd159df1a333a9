// The routing panel over any loop order from outside and any sequence of
// clicks and button presses: the order's 16 bytes, the three return settings
// and then the user's actions all come from the input.
// Checked: every cell shows a picture of its kind; an edit writes only
// bytes 8-15 and 20-27, each below 128, and keeps every loop in them as often
// as it was; an order that was well formed stays well formed; a refusal
// leaves the record and the selection as they were, and an accepted edit
// leaves the selection on a loop of the order. The model reads its arrays
// with bounds checks, so a step outside them ends the run.
#include "FuzzSupport.h"

#include "data/Records.h"
#include "editors/routing/core/LoopOrder.h"

#include <array>
#include <cstdint>

using fuzz::require;
using Bytes = std::array<std::uint8_t, varlox::kDataBytes>;
using pictures::PictureId;

namespace {

bool orderPicture(PictureId id)
{
    return pictures::index(id) < pictures::index(PictureId::MIX00) || id == PictureId::DryM ||
           id == PictureId::DryS || id == PictureId::LpBlank1;
}

bool connectorPicture(PictureId id)
{
    return (id >= PictureId::MIX00 && id <= PictureId::MIX49) || id == PictureId::Mono0 || id == PictureId::Stereo0 ||
           id == PictureId::SignalBlank;
}

void requireCellsOfTheirKind(const routing::Panel &p)
{
    for (int k = 0; k < routing::kCells; ++k)
        require(orderPicture(p.order[k]) && connectorPicture(p.connector[k]));
}

bool orderByte(int n)
{
    return (n >= varlox::kPresetOrderRow0 && n < varlox::kPresetOrderRow0 + 8)
           || (n >= varlox::kPresetOrderRow1 && n < varlox::kPresetOrderRow1 + 8);
}

// How often each element (a byte's low four bits, 0-7) occurs in the order bytes.
std::array<int, 8> loopCounts(const Bytes &record)
{
    std::array<int, 8> counts{};
    for (int n = 0; n < varlox::kDataBytes; ++n)
        if (orderByte(n) && (record[n] & 15) < 8)
            ++counts[record[n] & 15];
    return counts;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input in(data, size);
    Bytes record;
    record.fill(0x55);
    for (int c = 0; c < 8; ++c)
        record[varlox::kPresetOrderRow0 + c] = in.byte();
    for (int c = 0; c < 8; ++c)
        record[varlox::kPresetOrderRow1 + c] = in.byte();
    const routing::ReturnSettings settings{in.byte(), in.byte(), in.byte()};

    routing::LoopOrder model;
    requireCellsOfTheirKind(model.show(record, settings));
    const bool wellFormedAtFirst = model.wellFormed();

    while (!in.empty()) {
        const Bytes before = record;
        const std::uint8_t action = in.byte();
        if (action < 128) {
            // A click on a cell (every number, the 18 order cells and beyond).
            model.ChangeLpImg(std::int64_t(action) - 8);
            requireCellsOfTheirKind(model.panel());
            continue;
        }
        const auto selectionBefore = model.selectedCell();
        const routing::Message message = model.OrderChange((action - 128) % 5, settings, record);
        requireCellsOfTheirKind(model.panel());
        for (int n = 0; n < varlox::kDataBytes; ++n)
            require(orderByte(n) ? record[n] < 128 || record[n] == before[n] : record[n] == before[n]);
        require(loopCounts(record) == loopCounts(before));
        if (message != routing::Message::None) {
            require(record == before);
            require(model.selectedCell() == selectionBefore);
        } else if (model.SelectBit == 1) {
            require(model.selectedCell().has_value());
            require(routing::holdsLoop(model.LoopOrderBf1[model.SelectAddress.row][model.SelectAddress.column]));
        }
        if (wellFormedAtFirst && record != before)
            require(model.wellFormed());
    }
    return 0;
}
