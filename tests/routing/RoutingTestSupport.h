#pragma once
// Loop orders, preset records and panels as the routing tests write them.

#include "editors/routing/core/LoopOrder.h"
#include "support/RecordBytes.h"

#include <array>
#include <cstdint>
#include <sstream>
#include <string>

namespace routingtest {

using routing::LoopOrder;
using routing::Message;
using routing::Panel;
using routing::ReturnSettings;

// A loop order by display column: row 0 (bytes 8-15) and row 1 (bytes 20-27).
struct Order {
    std::array<int, 8> row0;
    std::array<int, 8> row1{15, 15, 15, 15, 15, 15, 15, 15};
    friend bool operator==(const Order &, const Order &) = default;
};

inline constexpr Order kBuiltIn{{0, 1, 2, 3, 7, 6, 4, 5}};

inline std::ostream &operator<<(std::ostream &os, const Order &o)
{
    for (int v : o.row0)
        os << v << ' ';
    os << "/";
    for (int v : o.row1)
        os << ' ' << v;
    return os;
}

// The four stereo-return modes of "LP5 RETURN" / "LP6 RETURN".
inline constexpr ReturnSettings kMono{0, 0, 0};
inline constexpr ReturnSettings kLp5Stereo{1, 0, 0};
inline constexpr ReturnSettings kLp6Stereo{0, 1, 0};
inline constexpr ReturnSettings kBothStereo{1, 1, 0};

using recordbytes::Bytes;

// A preset record holding `o`; every other byte is the sentinel 0x55, so a
// test sees any write outside the order.
inline Bytes presetRecord(const Order &o)
{
    Bytes b = recordbytes::sentinelRecord();
    for (int c = 0; c < 8; ++c) {
        b[8 + c] = static_cast<std::uint8_t>(o.row0[c]);
        b[20 + c] = static_cast<std::uint8_t>(o.row1[c]);
    }
    return b;
}

inline Order storedOrder(const Bytes &b)
{
    Order o;
    for (int c = 0; c < 8; ++c) {
        o.row0[c] = b[8 + c];
        o.row1[c] = b[20 + c];
    }
    return o;
}

inline std::string pictureText(routing::PictureId id, routing::PictureId blank)
{
    return id == blank ? "." : std::string(pictures::name(id));
}

// Panel row `row` (0 bottom, 2 top) as 18 words: for each display column
// its connector cell, then its order cell; "." for a blank cell.
inline std::string rowText(const Panel &p, int row)
{
    std::ostringstream os;
    for (int col = 0; col < 9; ++col) {
        const int n = 9 * row + col;
        os << (col ? " " : "") << pictureText(p.connector[n], routing::PictureId::SignalBlank) << ' '
           << pictureText(p.order[n], routing::PictureId::LpBlank1);
    }
    return os.str();
}

inline const std::string kBlankRow = ". . . . . . . . . . . . . . . . . .";

// A model showing `o` with `settings`, nothing selected.
inline LoopOrder shown(const Order &o, const ReturnSettings &settings = kMono)
{
    LoopOrder m;
    const Bytes rec = presetRecord(o);
    m.show(rec, settings);
    return m;
}

} // namespace routingtest
