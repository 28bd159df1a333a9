// A firmware file from outside: any bytes through the splitter that fills the
// firmware buffers. Checked: a refusal carries a reason and no message; an
// accepted split holds only whole messages within the buffers' bounds, each
// from its F0 through its F7 with only data bytes between them, as the MIDI
// output sends them unchanged, with zero bytes after it, and the end message
// (if any) last.
#include "FuzzSupport.h"

#include "transfers/core/FirmwareSplitter.h"

#include <algorithm>
#include <cstdint>
#include <span>

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const transfers::FirmwareSplit split = transfers::splitFirmware(std::span<const std::uint8_t>(data, size));
    const auto &msgs = split.messages;
    if (!split.ok()) {
        require(!split.error.empty() && msgs.rows.empty() && msgs.ends.empty());
        return 0;
    }
    require(!msgs.rows.empty() && msgs.rows.size() == msgs.ends.size());
    require(msgs.rows.size() <= std::size_t(transfers::kFirmwareMaxMessages));
    std::size_t sent = 0;
    for (std::size_t k = 0; k < msgs.rows.size(); ++k) {
        const auto &row = msgs.rows[k];
        const std::int64_t end = msgs.ends[k];
        require(end >= 1 && end < std::int64_t(row.size()));
        require(row[0] == 0xF0 && row[std::size_t(end)] == 0xF7);
        require(std::all_of(row.begin() + 1, row.begin() + end, [](std::uint8_t b) { return b < 0x80; }));
        require(std::all_of(row.begin() + end + 1, row.end(), [](std::uint8_t b) { return b == 0; }));
        sent += std::size_t(end) + 1;
    }
    require(sent + split.strayBytes + split.trailingBytes <= size);
    if (split.endMessage) {
        const auto &last = msgs.rows.back();
        require(msgs.ends.back() >= 14 && last[13] == 0x30 && last[14] == 0x31);
    }
    return 0;
}
