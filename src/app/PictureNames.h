#pragma once
// The catalogue of the program's named pictures: every name with its size in
// pixels. The picture generator (tools/picgen) draws exactly these, and the
// loader (Pictures.cpp) knows exactly these. Plain C++, no Qt.

#include <array>
#include <string_view>

namespace pictures {

struct PictureEntry {
    std::string_view name;
    int width;
    int height;
};

// The routing panel's cells: order cells hold loops, connector cells the lines.
inline constexpr int OrderCellWidth = 32;
inline constexpr int ConnectorCellWidth = 18;
inline constexpr int CellHeight = 46;

namespace detail {
inline constexpr int O = OrderCellWidth;
inline constexpr int C = ConnectorCellWidth;
inline constexpr int H = CellHeight;
} // namespace detail

inline constexpr std::array<PictureEntry, 95> catalogue{{
    // Loop elements in element order: normal, selected, spill-over, selected with spill-over.
    {"L1", detail::O, detail::H}, {"L1S", detail::O, detail::H}, {"L1D", detail::O, detail::H}, {"L1SD", detail::O, detail::H},
    {"L2", detail::O, detail::H}, {"L2S", detail::O, detail::H}, {"L2D", detail::O, detail::H}, {"L2SD", detail::O, detail::H},
    {"L3", detail::O, detail::H}, {"L3S", detail::O, detail::H}, {"L3D", detail::O, detail::H}, {"L3SD", detail::O, detail::H},
    {"L4", detail::O, detail::H}, {"L4S", detail::O, detail::H}, {"L4D", detail::O, detail::H}, {"L4SD", detail::O, detail::H},
    {"L5", detail::O, detail::H}, {"L5S", detail::O, detail::H}, {"L5D", detail::O, detail::H}, {"L5SD", detail::O, detail::H},
    {"L6", detail::O, detail::H}, {"L6S", detail::O, detail::H}, {"L6D", detail::O, detail::H}, {"L6SD", detail::O, detail::H},
    {"VL", detail::O, detail::H}, {"VLS", detail::O, detail::H}, {"VLD", detail::O, detail::H}, {"VLSD", detail::O, detail::H},
    {"BM", detail::O, detail::H}, {"BMS", detail::O, detail::H}, {"BMD", detail::O, detail::H}, {"BMSD", detail::O, detail::H},
    // Line picture set 0 (14 pictures), then sets 1 to 4 (10 each).
    {"MIX00", detail::C, detail::H}, {"MIX01", detail::C, detail::H}, {"MIX02", detail::C, detail::H},
    {"MIX03", detail::C, detail::H}, {"MIX04", detail::C, detail::H}, {"MIX05", detail::C, detail::H},
    {"MIX06", detail::C, detail::H}, {"MIX07", detail::C, detail::H}, {"MIX08", detail::C, detail::H},
    {"MIX09", detail::C, detail::H}, {"MIX0A", detail::C, detail::H}, {"MIX0B", detail::C, detail::H},
    {"MIX0C", detail::C, detail::H}, {"MIX0D", detail::C, detail::H},
    {"MIX10", detail::C, detail::H}, {"MIX11", detail::C, detail::H}, {"MIX12", detail::C, detail::H},
    {"MIX13", detail::C, detail::H}, {"MIX14", detail::C, detail::H}, {"MIX15", detail::C, detail::H},
    {"MIX16", detail::C, detail::H}, {"MIX17", detail::C, detail::H}, {"MIX18", detail::C, detail::H},
    {"MIX19", detail::C, detail::H},
    {"MIX20", detail::C, detail::H}, {"MIX21", detail::C, detail::H}, {"MIX22", detail::C, detail::H},
    {"MIX23", detail::C, detail::H}, {"MIX24", detail::C, detail::H}, {"MIX25", detail::C, detail::H},
    {"MIX26", detail::C, detail::H}, {"MIX27", detail::C, detail::H}, {"MIX28", detail::C, detail::H},
    {"MIX29", detail::C, detail::H},
    {"MIX30", detail::C, detail::H}, {"MIX31", detail::C, detail::H}, {"MIX32", detail::C, detail::H},
    {"MIX33", detail::C, detail::H}, {"MIX34", detail::C, detail::H}, {"MIX35", detail::C, detail::H},
    {"MIX36", detail::C, detail::H}, {"MIX37", detail::C, detail::H}, {"MIX38", detail::C, detail::H},
    {"MIX39", detail::C, detail::H},
    {"MIX40", detail::C, detail::H}, {"MIX41", detail::C, detail::H}, {"MIX42", detail::C, detail::H},
    {"MIX43", detail::C, detail::H}, {"MIX44", detail::C, detail::H}, {"MIX45", detail::C, detail::H},
    {"MIX46", detail::C, detail::H}, {"MIX47", detail::C, detail::H}, {"MIX48", detail::C, detail::H},
    {"MIX49", detail::C, detail::H},
    // Dry paths (order cells), plain lines and blanks.
    {"DryS", detail::O, detail::H}, {"DryM", detail::O, detail::H},
    {"Mono0", detail::C, detail::H}, {"Stereo0", detail::C, detail::H},
    {"SignalBlank", detail::C, detail::H}, {"LpBlank1", detail::O, detail::H},
    // Banner of the top strip, input picture of the routing panel, logo of the INFO dialog.
    {"Editor", 250, 45}, {"Guitar", 47, 138}, {"VxLogo", 80, 80},
}};

} // namespace pictures
