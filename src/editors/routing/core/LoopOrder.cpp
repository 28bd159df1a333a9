#include "editors/routing/core/LoopOrder.h"

#include "data/Records.h"

#include <utility>

namespace routing {

namespace {

// The four loop pictures of each element come first in the catalogue.
constexpr bool isElementPicture(PictureId id) { return pictures::index(id) < 4u * pictures::kElementCount; }
constexpr PictureId selectedVariant(PictureId id)
{
    const auto i = static_cast<int>(pictures::index(id));
    return *pictures::elementPicture(i / 4, true, (i % 4) >= 2);
}

// How often each element occurs in the eight columns of both rows: the
// cells the record holds.
std::array<int, kElements> loopCounts(const LoopOrder::Grid &order)
{
    std::array<int, kElements> counts{};
    for (const LoopOrder::Row &row : order)
        for (int c = 1; c <= kOrderColumns; ++c)
            if (holdsLoop(row[c]))
                ++counts[static_cast<std::size_t>(elementIndex(row[c]))];
    return counts;
}

} // namespace

Panel::Panel()
{
    order.fill(PictureId::LpBlank1);
    connector.fill(PictureId::SignalBlank);
}

ReturnSettings returnSettings(ConstRecord utilityRecord)
{
    return {utilityRecord[varlox::kUtilityLp5Return], utilityRecord[varlox::kUtilityLp6Return],
            utilityRecord[varlox::kUtilityLp6SendSplit]};
}

std::string_view messageText(Message message)
{
    switch (message) {
    case Message::None: return "";
    case Message::SelectALoop: return "Select a loop !!!";
    case Message::NoMoreMixers: return "No more mixers !!!";
    case Message::NoMoreMixerInputs: return "No more mixer inputs !!!";
    case Message::CantBeMixed: return "This Loop can't be mixed !!!";
    }
    return "";
}

LoopOrder::LoopOrder() { setSentinels(); }

std::int64_t &LoopOrder::cell(std::int64_t row, std::int64_t column)
{
    return LoopOrderBf1.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

std::int64_t LoopOrder::cell(std::int64_t row, std::int64_t column) const
{
    return LoopOrderBf1.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

// ---- Reading -------------------------------------------------------------------

void LoopOrder::LoopOrderRead(ConstRecord preset)
{
    for (int c = 0; c < kOrderColumns; ++c) {
        LoopOrderOrigin[0][c] = preset[varlox::kPresetOrderRow0 + c];
        LoopOrderOrigin[1][c] = preset[varlox::kPresetOrderRow1 + c];
    }
}

void LoopOrder::loadWorkingOrder()
{
    if (SelectBit == 0)
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < kOrderColumns; ++c)
                LoopOrderBf1[r][c + 1] = LoopOrderOrigin[r][c];
}

void LoopOrder::setSentinels()
{
    LoopOrderBf1[0][0] = kChainEnd;
    LoopOrderBf1[0][kLastWorkColumn] = kChainEnd;
    LoopOrderBf1[1][0] = kNoBranch;
    LoopOrderBf1[1][kLastWorkColumn] = kNoBranch;
}

void LoopOrder::LoopOrderConvert(std::int64_t code)
{
    SpillOver = isSpillOverCode(code) ? 1 : 0;
    RtnBf1 = isMixCode(code) ? 1 : 0;
    RtnBf2 = elementIndex(code);
}

// ---- The chain walk and the gap operations --------------------------------------

Place LoopOrder::RowLineCheck(std::int64_t n)
{
    std::int64_t count = 0;
    // Column 9 holds the chain end sentinel, so the walk never needs column 10.
    for (std::int64_t c = 1; c <= kLastWorkColumn; ++c) {
        LoopOrderConvert(cell(0, c));
        if (RtnBf2 <= 10 && ++count == n)
            return RowLine = {0, c};
        if (RtnBf1 == 1) {
            LoopOrderConvert(cell(1, c));
            if (RtnBf2 <= 10 && ++count == n)
                return RowLine = {1, c};
        }
    }
    return RowLine = {0, kLastWorkColumn};
}

void LoopOrder::BfCheck(std::int64_t col)
{
    for (int k = 0; k < 3; ++k)
        for (int r = 0; r < 2; ++r) {
            LoopOrderConvert(cell(r, col - 1 + k));
            BfType[2 * k + r] = RtnBf1;
            BfNumber[2 * k + r] = RtnBf2;
            BfSpill[2 * k + r] = SpillOver;
        }
}

void LoopOrder::BfFillDec(std::int64_t start)
{
    const std::int64_t e = RowLineEnd.column + 1;
    for (int r = 0; r < 2; ++r)
        for (std::int64_t c = start; c <= e; ++c)
            cell(r, c) = cell(r, c + 1);
    cell(0, e) = kChainEnd;
    cell(1, e) = kNoBranch;
}

void LoopOrder::BfFillInc(std::int64_t start)
{
    const std::int64_t e = RowLineEnd.column + 1;
    for (int r = 0; r < 2; ++r)
        for (std::int64_t c = e; c >= start; --c)
            cell(r, c + 1) = cell(r, c);
}

bool LoopOrder::wellFormed() const
{
    if (cell(0, 0) != kChainEnd || cell(1, 0) != kNoBranch || cell(0, kLastWorkColumn) != kChainEnd ||
        cell(1, kLastWorkColumn) != kNoBranch)
        return false;
    std::array<int, kElements> seen{};
    std::int64_t c = 1;
    for (; c <= kOrderColumns && cell(0, c) != kChainEnd; ++c) {
        const std::int64_t code = cell(0, c), under = cell(1, c);
        const bool plain = code < kElements;
        const bool spill = code >= kSpillOverFlag && code < kSpillOverFlag + kElements;
        const bool mix = code >= kMixFlag && code < kMixFlag + kElements;
        if (!plain && !spill && !mix)
            return false;
        ++seen[elementIndex(code)];
        if (mix && under < kElements)
            ++seen[under];
        else if (mix ? under != kFreeInput : under != kNoBranch)
            return false;
    }
    for (; c <= kOrderColumns; ++c)
        if (cell(0, c) != kChainEnd || cell(1, c) != kNoBranch)
            return false;
    for (int n : seen)
        if (n != 1)
            return false;
    return true;
}

// ---- Selection -----------------------------------------------------------------------

std::optional<int> LoopOrder::selectedCell() const
{
    if (SelectBit == 0 || SelectAddress.row < 0 || SelectAddress.row > 1 || SelectAddress.column < 1 ||
        SelectAddress.column > kOrderColumns)
        return std::nullopt;
    return static_cast<int>(kGridColumns * SelectAddress.row + SelectAddress.column - 1);
}

bool LoopOrder::ChangeLpImg(std::int64_t k)
{
    // Display column 8 is the output end; row 2 takes no clicks.
    if (k < 0 || k >= kSelectableCells || k % kGridColumns == kGridColumns - 1)
        return false;
    if (!isElementPicture(m_display.order[static_cast<std::size_t>(k)]))
        return false;
    SelectBit = 1;
    SelectAddress = k < kGridColumns ? Place{0, k + 1} : Place{1, k - kGridColumns + 1};
    m_panel = m_display;
    SelectCursor();
    return true;
}

void LoopOrder::SelectCursor()
{
    const std::optional<int> k = selectedCell();
    if (!k)
        return;
    const PictureId shown = m_display.order[static_cast<std::size_t>(*k)];
    if (isElementPicture(shown))
        m_panel.order[static_cast<std::size_t>(*k)] = selectedVariant(shown);
}

const Panel &LoopOrder::redraw(const ReturnSettings &settings)
{
    LoopOrderLineCheck(settings);
    DisplayLoopOrder();
    SelectCursor();
    return m_panel;
}

const Panel &LoopOrder::show(ConstRecord preset, const ReturnSettings &settings)
{
    SelectBit = 0;
    LoopOrderRead(preset);
    LoopOrderLineCheck(settings);
    return DisplayLoopOrder();
}

// ---- Edits ------------------------------------------------------------------------------

Message LoopOrder::OrderChange(std::int64_t kind, const ReturnSettings &settings, Record preset)
{
    if (SelectBit == 0)
        return Message::SelectALoop;

    ErrorCode = 0;
    setSentinels();
    const Grid saved = LoopOrderBf1; // put back when the edit is refused
    const Place before = SelectAddress;

    // Every order is edited by the same rules, also one from a file or the
    // unit that no edit could have built. They need the last (eighth)
    // element of the chain: an order with fewer elements than that gives the
    // walk nothing to stop at inside the order, so it is refused.
    RowLineEnd = RowLineCheck(8);
    if (!selectionOnALoop() || RowLineEnd.column > kOrderColumns) {
        ErrorCode = 3;
    } else {
        BfCheck(SelectAddress.column);
        if (kind >= 0 && kind <= 3)
            applyEdit(static_cast<EditKind>(kind));
    }

    // The mixer limit is judged with the stereo flags of the order as it
    // was shown before the edit: a stereo return in use keeps its mixer.
    if (ErrorCode == 0)
        LoopOrderCheck();
    if (ErrorCode == 0 && !canBeKept(saved))
        ErrorCode = 3;
    Message message = Message::None;
    if (ErrorCode != 0) {
        message = ErrorCode == 1 ? Message::NoMoreMixers
                  : ErrorCode == 2 ? Message::NoMoreMixerInputs
                                   : Message::CantBeMixed;
        LoopOrderBf1 = saved;
        SelectAddress = before;
    }
    ErrorCode = 0;

    redraw(settings);
    writeBack(preset);
    return message;
}

bool LoopOrder::selectionOnALoop() const
{
    return selectedCell() && holdsLoop(cell(SelectAddress.row, SelectAddress.column));
}

// An edit the rules allowed on an order from outside can still end where
// the panel can't follow it: the selection on a cell that holds no loop (a
// marker, or the sentinel column past the order, whose loop the record
// would lose), a code the record can't hold (MIX adds or takes 96 by the
// cell under the loop, whatever the loop's own code is), or a loop dropped
// from the record (a loop taken out of a branch opens a gap in the chain;
// when the chain already fills the order, the shift pushes its last cell
// out of it or over it). Such an edit is refused like a forbidden one. An
// edit of a well-formed order always passes.
bool LoopOrder::canBeKept(const Grid &before) const
{
    if (!selectionOnALoop())
        return false;
    for (int r = 0; r < 2; ++r)
        for (int c = 1; c <= kOrderColumns; ++c) {
            const std::int64_t code = LoopOrderBf1[r][c];
            if (code != before[r][c] && !storable(code))
                return false;
        }
    return loopCounts(LoopOrderBf1) == loopCounts(before);
}

// A code outside 0..127 is never written: it can only be a stored byte
// that no edit touched.
void LoopOrder::writeBack(Record preset) const
{
    for (int r = 0; r < 2; ++r)
        for (int c = 1; c <= kOrderColumns; ++c) {
            const std::int64_t code = LoopOrderBf1[r][c];
            if (storable(code))
                preset[(r == 0 ? varlox::kPresetOrderRow0 : varlox::kPresetOrderRow1) + c - 1] =
                    static_cast<std::uint8_t>(code);
        }
}

// A branch loop leaves its mix point: a gap opens at loopColumn, the loop
// goes there as a plain loop and the mix point, at mixColumn, becomes one.
// The mix point must name an element: a marker code over a branch (from
// outside) has no plain loop to become, and the move is refused.
void LoopOrder::moveOut(std::int64_t loopColumn, std::int64_t mixColumn)
{
    const std::int64_t loop = elementIndex(cell(1, SelectAddress.column));
    const std::int64_t mix = elementIndex(cell(0, SelectAddress.column));
    if (!holdsLoop(mix)) {
        ErrorCode = 3;
        return;
    }
    BfFillInc(loopColumn);
    cell(0, loopColumn) = loop;
    cell(1, loopColumn) = kNoBranch;
    cell(0, mixColumn) = mix;
    cell(1, mixColumn) = kNoBranch;
    SelectAddress = {0, loopColumn};
}

// The rules of the four edits. Entries of the neighbourhood: 0/1 the left
// column (row 0, row 1), 2/3 the selected column, 4/5 the right column.
void LoopOrder::applyEdit(EditKind kind)
{
    const std::int64_t c = SelectAddress.column;
    const bool branchLoop = SelectAddress.row == 1;
    const std::int64_t s = cell(SelectAddress.row, c);
    const bool ownMix = BfType[2] == 1;
    const bool ownSpill = BfSpill[2] == 1;
    const bool neverMixed = BfNumber[2] == kVL || BfNumber[2] == kBM || ownSpill;

    // A plain or spill-over loop of the main chain moves towards `side`
    // (0 left, 4 right): past a plain neighbour, or into a free mixer input.
    auto move = [&](int side, std::int64_t to) {
        if (BfType[side] == 0) {
            std::swap(cell(0, c), cell(0, to));
            SelectAddress = {0, to};
        } else if (neverMixed) {
            ErrorCode = 3;
        } else if (BfNumber[side + 1] < kElements) {
            ErrorCode = 2;
        } else if (BfNumber[side + 1] == kFreeInput) {
            cell(1, to) = s;
            BfFillDec(c);
            SelectAddress = {1, std::min(c, to)};
        }
    };

    switch (kind) {
    case EditKind::MoveLeft:
        if (branchLoop)
            moveOut(c, c + 1);
        else if (c != 1 && !ownMix)
            move(0, c - 1);
        break;
    case EditKind::MoveRight:
        if (SelectAddress == RowLineEnd)
            break;
        if (branchLoop)
            moveOut(c + 1, c);
        else if (!ownMix)
            move(4, c + 1);
        break;
    case EditKind::SpillOver:
        if (branchLoop || ownMix || BfNumber[2] == kVL || BfNumber[2] == kBM)
            ErrorCode = 3;
        else
            cell(0, c) = (s & kSpillOverFlag) ? s - kSpillOverFlag : s + kSpillOverFlag;
        break;
    case EditKind::Mix:
        if (branchLoop) {
            ErrorCode = 2;
        } else if (neverMixed) {
            ErrorCode = 3;
        } else if (BfNumber[3] == kNoBranch) {
            cell(0, c) = s + kMixFlag;
            cell(1, c) = kFreeInput;
        } else if (BfNumber[3] == kFreeInput) {
            cell(0, c) = s - kMixFlag;
            cell(1, c) = kNoBranch;
        }
        break;
    }
}

} // namespace routing
