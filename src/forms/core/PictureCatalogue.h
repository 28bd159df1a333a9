#pragma once
// The catalogue of the program's named pictures: every picture with its typed
// id, its name and its size in pixels. The picture generator (tools/picgen)
// draws exactly these, the loader (forms/Pictures.h) knows exactly these, and
// the routing panel asks for them by id, so a picture that does not exist
// cannot be asked for. Plain C++, no Qt.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace pictures {

// The routing panel's cells: order cells hold loops, connector cells the lines.
inline constexpr int OrderCellWidth = 32;
inline constexpr int ConnectorCellWidth = 18;
inline constexpr int CellHeight = 46;

// Every picture once: X(id, width, height). The order is the ids' order.
// Loop elements come in element order (L1..L6, VL, BM), each as normal,
// selected, spill-over, selected with spill-over; then line picture set 0
// (14 pictures), sets 1 to 4 (10 each), the dry paths, plain lines and
// blanks, and the three pictures of the windows.
#define VARLOX_LOOP_PICTURES(X, e)                                                                                   \
    X(e, OrderCellWidth, CellHeight) X(e##S, OrderCellWidth, CellHeight) X(e##D, OrderCellWidth, CellHeight)         \
        X(e##SD, OrderCellWidth, CellHeight)
#define VARLOX_LINE_PICTURES(X, a, b, c, d, e, f, g, h, i, j)                                                        \
    X(a, ConnectorCellWidth, CellHeight) X(b, ConnectorCellWidth, CellHeight) X(c, ConnectorCellWidth, CellHeight)  \
        X(d, ConnectorCellWidth, CellHeight) X(e, ConnectorCellWidth, CellHeight)                                    \
            X(f, ConnectorCellWidth, CellHeight) X(g, ConnectorCellWidth, CellHeight)                                \
                X(h, ConnectorCellWidth, CellHeight) X(i, ConnectorCellWidth, CellHeight)                            \
                    X(j, ConnectorCellWidth, CellHeight)
#define VARLOX_PICTURES(X)                                                                                           \
    VARLOX_LOOP_PICTURES(X, L1) VARLOX_LOOP_PICTURES(X, L2) VARLOX_LOOP_PICTURES(X, L3)                              \
    VARLOX_LOOP_PICTURES(X, L4) VARLOX_LOOP_PICTURES(X, L5) VARLOX_LOOP_PICTURES(X, L6)                              \
    VARLOX_LOOP_PICTURES(X, VL) VARLOX_LOOP_PICTURES(X, BM)                                                          \
    VARLOX_LINE_PICTURES(X, MIX00, MIX01, MIX02, MIX03, MIX04, MIX05, MIX06, MIX07, MIX08, MIX09)                   \
    X(MIX0A, ConnectorCellWidth, CellHeight) X(MIX0B, ConnectorCellWidth, CellHeight)                                \
    X(MIX0C, ConnectorCellWidth, CellHeight) X(MIX0D, ConnectorCellWidth, CellHeight)                                \
    VARLOX_LINE_PICTURES(X, MIX10, MIX11, MIX12, MIX13, MIX14, MIX15, MIX16, MIX17, MIX18, MIX19)                   \
    VARLOX_LINE_PICTURES(X, MIX20, MIX21, MIX22, MIX23, MIX24, MIX25, MIX26, MIX27, MIX28, MIX29)                   \
    VARLOX_LINE_PICTURES(X, MIX30, MIX31, MIX32, MIX33, MIX34, MIX35, MIX36, MIX37, MIX38, MIX39)                   \
    VARLOX_LINE_PICTURES(X, MIX40, MIX41, MIX42, MIX43, MIX44, MIX45, MIX46, MIX47, MIX48, MIX49)                   \
    X(DryS, OrderCellWidth, CellHeight) X(DryM, OrderCellWidth, CellHeight)                                          \
    X(Mono0, ConnectorCellWidth, CellHeight) X(Stereo0, ConnectorCellWidth, CellHeight)                              \
    X(SignalBlank, ConnectorCellWidth, CellHeight) X(LpBlank1, OrderCellWidth, CellHeight)                           \
    X(Editor, 250, 45) X(Guitar, 47, 138) X(VxLogo, 80, 80)

enum class PictureId : std::uint8_t {
#define VARLOX_PICTURE_ID(id, w, h) id,
    VARLOX_PICTURES(VARLOX_PICTURE_ID)
#undef VARLOX_PICTURE_ID
};

struct PictureEntry {
    PictureId id;
    std::string_view name;
    int width;
    int height;
};

inline constexpr std::array catalogue{
#define VARLOX_PICTURE_ENTRY(id, w, h) PictureEntry{PictureId::id, #id, w, h},
    VARLOX_PICTURES(VARLOX_PICTURE_ENTRY)
#undef VARLOX_PICTURE_ENTRY
};
inline constexpr std::size_t kPictureCount = catalogue.size();
static_assert(kPictureCount == 95);

constexpr std::size_t index(PictureId id) { return static_cast<std::size_t>(id); }
constexpr const PictureEntry &entry(PictureId id) { return catalogue[index(id)]; }
constexpr std::string_view name(PictureId id) { return entry(id).name; }

// ---- The routing panel's pictures by number ----------------------------------

inline constexpr int kElementCount = 8;  // L1..L6, VL, BM
inline constexpr int kLineSetCount = 5;  // set 0, sets 1..4
inline constexpr int kLineSet0Size = 14; // MIX00..MIX09, MIX0A..MIX0D
inline constexpr int kLineSetSize = 10;  // MIX<s>0..MIX<s>9

// The picture of element `element` (0..7), or nothing for any other number.
constexpr std::optional<PictureId> elementPicture(int element, bool selected, bool spillOver)
{
    if (element < 0 || element >= kElementCount)
        return std::nullopt;
    const int variant = (selected ? 1 : 0) + (spillOver ? 2 : 0);
    return static_cast<PictureId>(4 * element + variant);
}

// Pictures in line set `set` (0..4); 0 for any other set.
constexpr int lineSetSize(int set)
{
    return set == 0 ? kLineSet0Size : (set > 0 && set < kLineSetCount ? kLineSetSize : 0);
}

// Picture `picture` of line set `set`, or nothing when the set has no such picture.
constexpr std::optional<PictureId> linePicture(int set, int picture)
{
    if (picture < 0 || picture >= lineSetSize(set))
        return std::nullopt;
    const int first = set == 0 ? index(PictureId::MIX00) : index(PictureId::MIX10) + kLineSetSize * (set - 1);
    return static_cast<PictureId>(first + picture);
}

static_assert(name(*elementPicture(7, true, true)) == "BMSD");
static_assert(name(*elementPicture(2, false, true)) == "L3D");
static_assert(name(*linePicture(0, 13)) == "MIX0D");
static_assert(name(*linePicture(1, 0)) == "MIX10");
static_assert(name(*linePicture(4, 9)) == "MIX49");
static_assert(!linePicture(1, 10) && !linePicture(5, 0) && !elementPicture(8, false, false));

} // namespace pictures
