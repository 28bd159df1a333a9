#pragma once
// The loop order of the shown preset as the routing panel shows and edits it.
// Plain C++, no Qt: it reads the preset record and the stereo-return
// settings, and produces the picture of every cell of the panel, the
// message of an edit and the order bytes written back into the record.
//
// Element codes (one byte per cell of the order):
//   0..7     the element L1, L2, L3, L4, L5, L6, VL, BM (its element index)
//   16..23   the element with spill-over (index + 16)
//   96..103  the element as a mix point, with a parallel branch under it (index + 96)
//   11       free mixer input: the branch cell under a mix point that holds no loop
//   12       chain end marker: the main-chain cell after the last element
//   15       empty branch cell: no branch in this column
// A preset stores its order in record bytes 8..15 (row 0, the main chain)
// and 20..27 (row 1, the branch cell under each main-chain cell).
//
// A well-formed order holds each of the eight elements exactly once: row 0
// the main chain from the left without gaps, then chain end markers; under
// every mix point 11 or one plain element, under every other cell 15. Edits
// keep an order well-formed. An order read from a file or from the unit may
// hold anything; it is shown as far as it can be read (a cell whose code
// names no element stays blank) and edited by the same rules, its mixers
// counted the same way. An edit is refused with "This Loop can't be
// mixed !!!", the record left as it is, only where those rules can't be
// followed on it: the chain holds fewer than eight elements (the walk would
// run past the order), a branch loop leaves a mix point whose code names no
// element, or the edit would leave the selection on a cell without a loop,
// a code outside 0..127 in the order, or any element in it more or less
// often than before (a loop pushed out of the record).
//
// The working order is indexed by working column = display column + 1:
// columns 0 and 9 hold sentinels (12 over 15) on both sides of the eight
// cells, column 10 is scratch room for the gap operations.

#include "data/Packet.h"
#include "data/Records.h"
#include "forms/core/PictureCatalogue.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace routing {

using Record = std::span<std::uint8_t, varlox::kDataBytes>;
using ConstRecord = std::span<const std::uint8_t, varlox::kDataBytes>;
using pictures::PictureId;

// ---- Element codes -----------------------------------------------------------

inline constexpr int kElements = 8;
inline constexpr std::int64_t kL5 = 4, kL6 = 5, kVL = 6, kBM = 7; // element indexes
inline constexpr std::int64_t kSpillOverFlag = 16;
inline constexpr std::int64_t kMixFlag = 96;
inline constexpr std::int64_t kFreeInput = 11;
inline constexpr std::int64_t kChainEnd = 12;
inline constexpr std::int64_t kNoBranch = 15;

// A code of 32 or more reads as a mix point, 16..31 as spill-over.
constexpr bool isMixCode(std::int64_t code) { return code >= 32; }
constexpr bool isSpillOverCode(std::int64_t code) { return code >= 16 && code <= 31; }
constexpr std::int64_t elementIndex(std::int64_t code) { return code & 15; }
// A cell holds a loop when its low nibble is an element index (0..7).
constexpr bool holdsLoop(std::int64_t code) { return elementIndex(code) < kElements; }
// A record byte holds a code below 128.
constexpr bool storable(std::int64_t code) { return code >= 0 && code < 128; }

// ---- The grid ------------------------------------------------------------------

inline constexpr int kOrderColumns = varlox::kPresetOrderColumns; // display columns 0..7 hold the order
inline constexpr int kWorkColumns = 11;  // working columns 0..10
inline constexpr int kLastWorkColumn = 9; // the right sentinel column
inline constexpr int kGridColumns = 9;   // display columns 0..8 (8 is the output end)
inline constexpr int kCells = 27;        // cell index 9 * row + display column, rows 0..2
inline constexpr int kSelectableCells = 18; // order cells of rows 0 and 1 take clicks

// A place in the working order: row 0 or 1 and a working column.
struct Place {
    std::int64_t row = 0;
    std::int64_t column = 0;
    friend bool operator==(const Place &, const Place &) = default;
};

// What the panel shows: one picture per order cell and per connector cell
// (the narrow cell left of it), by cell index. A blank cell shows LpBlank1
// or SignalBlank.
struct Panel {
    std::array<PictureId, kCells> order;
    std::array<PictureId, kCells> connector;
    Panel();
    friend bool operator==(const Panel &, const Panel &) = default;
};

// ---- Settings and results ------------------------------------------------------

// The utility settings the routing reads, as stored (utility record bytes 12,
// 13, 14): "LP5 RETURN" and "LP6 RETURN" (0 "MONO", 1 "STEREO"), "LP6 SEND.R
// SPLIT" (0 "OFF", 1 "ON"; kept, but no rule reads it).
struct ReturnSettings {
    std::int64_t lp5Return = 0;
    std::int64_t lp6Return = 0;
    std::int64_t lp6SendSplit = 0;
};
ReturnSettings returnSettings(ConstRecord utilityRecord);

enum class EditKind : int { MoveLeft = 0, MoveRight = 1, SpillOver = 2, Mix = 3 };

enum class Message { None, SelectALoop, NoMoreMixers, NoMoreMixerInputs, CantBeMixed };
// The exact text of a message box ("" for None).
std::string_view messageText(Message message);

// ---- The routing state -----------------------------------------------------------

class LoopOrder {
public:
    using Row = std::array<std::int64_t, kWorkColumns>;
    using Grid = std::array<Row, 2>;

    LoopOrder();

    // ---- Display steps ----

    // Takes the order stored in a preset record (bytes 8..15 and 20..27).
    void LoopOrderRead(ConstRecord preset);
    // While nothing is selected, loads the stored order into the working
    // order; then works out the stereo flags and the line picture set.
    void LoopOrderLineCheck(const ReturnSettings &settings);
    // Draws the working order (loaded from the stored one while nothing is
    // selected), with every loop unselected. Run LoopOrderLineCheck first.
    const Panel &DisplayLoopOrder();
    // Marks the selected loop on the panel (nothing when no loop is selected
    // or its cell shows none).
    void SelectCursor();
    // The repaint the "LP5 RETURN" / "LP6 RETURN" settings ask for: line
    // check, display, and the selection marked again while a loop is selected.
    const Panel &redraw(const ReturnSettings &settings);
    // A preset is shown: no loop selected, the stored order read and drawn.
    const Panel &show(ConstRecord preset, const ReturnSettings &settings);

    // ---- Selection and edits ----

    // A click on order cell k (0..17): selects the loop the cell shows.
    // Returns false (and changes nothing) when the cell shows none.
    bool ChangeLpImg(std::int64_t k);
    // Edits the order at the selected loop, repaints and writes the working
    // order into bytes 8..15 and 20..27 of `preset` (not when no loop is
    // selected; never a code outside 0..127). Returns the message to show,
    // once.
    Message OrderChange(std::int64_t kind, const ReturnSettings &settings, Record preset);

    // The panel as it stands (the last display with the selection marked).
    const Panel &panel() const { return m_panel; }
    // The cell index of the selected loop, if any.
    std::optional<int> selectedCell() const;

    // ---- Steps of the model (public for their tests) ----

    // Splits a code into SpillOver, RtnBf1 (mix point) and RtnBf2 (low nibble).
    void LoopOrderConvert(std::int64_t code);
    // The place of the n-th element in signal order (the main chain from the
    // left, each mix point followed by the loop in its branch). When the
    // order holds fewer than n elements the place is (0, 9), the sentinel
    // after the chain, whose chain end marker matches no rule.
    Place RowLineCheck(std::int64_t n);
    // The neighbourhood of working column col (1..8): columns col - 1, col,
    // col + 1, row 0 then row 1, into BfType, BfNumber and BfSpill.
    void BfCheck(std::int64_t col);
    // Closes / opens a gap at working column `start`, up to one past the
    // last element (RowLineEnd).
    void BfFillDec(std::int64_t start);
    void BfFillInc(std::int64_t start);
    // Sets ErrorCode to 1 when the working order needs three or more mixers
    // with the current stereo flags.
    void LoopOrderCheck();
    // Mixers the working order needs: one per spill-over and mix point of the
    // main chain, plus the extra of a stereo-returned L5 / L6 near the end.
    std::int64_t mixerCount();
    // True when the working order is well-formed (see the top of this file):
    // an edit of such an order keeps it so.
    bool wellFormed() const;

    // ---- State (all numbers as the unit's codes and flags) ----

    std::array<std::array<std::int64_t, kOrderColumns>, 2> LoopOrderOrigin{}; // the stored order
    Grid LoopOrderBf1{};   // the working order, by working column
    std::int64_t SpillOver = 0, RtnBf1 = 0, RtnBf2 = 0; // the last code split
    Place RowLine{};       // result of the last chain walk
    Place RowLineEnd{};    // the last element, for the gap operations
    std::int64_t SelectBit = 0; // 1 while a loop is selected
    Place SelectAddress{}; // the selected loop
    std::array<std::int64_t, 6> BfType{}, BfNumber{}, BfSpill{}; // entry 2k + row
    std::int64_t ErrorCode = 0; // 1 no more mixers, 2 no more mixer inputs, else can't be mixed
    std::array<std::int64_t, 3> LpStereo1{}; // the three settings as stored
    std::array<std::int64_t, 3> LpStereo2{}; // L5 stereo, L6 stereo, both (for the pictures)
    std::int64_t LineStatus = 0; // the line picture set 0..4
    std::vector<PictureId> SelectLine_Image; // the pictures of that set, by index

private:
    struct Tail; // the 6th, 7th and 8th element
    Tail tail();
    std::int64_t &cell(std::int64_t row, std::int64_t column);
    std::int64_t cell(std::int64_t row, std::int64_t column) const;
    void loadWorkingOrder();
    void setSentinels();
    void decideLineStatus(int mode, const Tail &t);
    void clearCrowdedStereo();
    bool selectionOnALoop() const;
    bool canBeKept(const Grid &before) const;
    void applyEdit(EditKind kind);
    void moveOut(std::int64_t loopColumn, std::int64_t mixColumn);
    // The line picture at index i of the current set; SignalBlank when the set has none.
    PictureId lineOrBlank(std::int64_t i) const;
    void mainChainStep(std::int64_t c, Panel &p, bool &branch, bool &end);
    void branchStep(std::int64_t c, Panel &p);
    void writeBack(Record preset) const;

    Panel m_display; // the last display, nothing marked
    Panel m_panel;   // what the panel shows
};

} // namespace routing
