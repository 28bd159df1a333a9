// Stereo returns of L5 and L6: which line picture set the panel uses, which
// connectors are drawn stereo, and how many mixers an order needs.
#include "editors/routing/core/LoopOrder.h"

namespace routing {

namespace {

// The stereo-return mode of a pair of settings or flags: 0 only L5 stereo,
// 1 only L6 stereo, 3 both mono, 2 both stereo (or any value other than 0/1).
int returnMode(std::int64_t l5, std::int64_t l6)
{
    if (l5 == 1 && l6 == 0)
        return 0;
    if (l5 == 0 && l6 == 1)
        return 1;
    if (l5 == 0 && l6 == 0)
        return 3;
    return 2;
}

constexpr std::int64_t kL5Mix = kMixFlag + kL5, kL6Mix = kMixFlag + kL6;
constexpr std::int64_t kL5Spill = kSpillOverFlag + kL5, kL6Spill = kSpillOverFlag + kL6;

} // namespace

// The 6th, 7th and 8th element of the chain: their codes, rows and element indexes.
struct LoopOrder::Tail {
    std::int64_t c6, c7, c8;
    std::int64_t r7, r8;
    std::int64_t e7, e8;
    bool sameColumn; // the 8th is the loop in the branch of the 7th
};

LoopOrder::Tail LoopOrder::tail()
{
    const Place p6 = RowLineCheck(6);
    const Place p7 = RowLineCheck(7);
    const Place p8 = RowLineCheck(8);
    const std::int64_t c7 = cell(p7.row, p7.column), c8 = cell(p8.row, p8.column);
    return {cell(p6.row, p6.column), c7, c8, p7.row, p8.row, elementIndex(c7), elementIndex(c8),
            p7.column == p8.column};
}

void LoopOrder::LoopOrderLineCheck(const ReturnSettings &settings)
{
    loadWorkingOrder();
    setSentinels();
    LpStereo1 = {settings.lp5Return, settings.lp6Return, settings.lp6SendSplit};
    LpStereo2 = {LpStereo1[0], LpStereo1[1], 0};
    LineStatus = 0;
    const int mode = returnMode(LpStereo1[0], LpStereo1[1]);
    if (mode != 3)
        decideLineStatus(mode, tail());
    clearCrowdedStereo();

    const int set = LineStatus >= 0 && LineStatus <= 3 ? static_cast<int>(LineStatus) : 4;
    SelectLine_Image.clear();
    for (int i = 0; i < pictures::lineSetSize(set); ++i)
        SelectLine_Image.push_back(*pictures::linePicture(set, i));
}

void LoopOrder::decideLineStatus(int mode, const Tail &t)
{
    if (mode != 2) {
        const std::int64_t s = mode == 0 ? kL5 : kL6, m = mode == 0 ? kL5Mix : kL6Mix;
        if (t.e8 == s && t.r8 == 1)
            LineStatus = 3; // the stereo loop is the loop in the last branch
        else if (t.e8 == s && t.r8 == 0 && t.c8 == m)
            LineStatus = 2; // it ends the chain as a mix point
        else if (t.e8 == s)
            LineStatus = 0; // it ends the chain, plain or with spill-over
        else if (t.e7 == s && t.r7 == 0 && t.c7 == m && t.sameColumn)
            LineStatus = 2; // the last loop is in its branch
        else
            LpStereo2[mode] = 0;
        return;
    }
    // Both stereo.
    auto set = [this](std::int64_t status, std::int64_t l5, std::int64_t l6, std::int64_t both) {
        LineStatus = status;
        if (l5 == 0)
            LpStereo2[0] = 0;
        if (l6 == 0)
            LpStereo2[1] = 0;
        if (both == 1)
            LpStereo2[2] = 1;
    };
    constexpr std::int64_t keep = -1;
    if (t.e8 == kL6 && t.e7 == kL5) {
        if (t.r8 == 1)
            set(1, keep, keep, keep);
        else if (t.r7 == 0 && (t.c7 == kL5 || t.c7 == kL5Spill) && (t.c8 == kL6 || t.c8 == kL6Spill))
            set(0, keep, keep, 1);
        else if (t.r7 == 0 && t.c7 == kL5 && t.c8 == kL6Mix)
            set(4, keep, keep, 1);
        else if (t.r7 == 0 && t.c7 == kL5Mix && t.c8 == kL6)
            set(2, keep, keep, 1);
        else if (t.r7 == 1 && t.c8 == kL6)
            set(3, keep, keep, 1);
        else
            set(0, 0, 0, keep);
    } else if (t.e8 == kL6) {
        if (t.r8 == 1)
            set(3, 0, keep, keep);
        else if (t.r7 == 0 && t.c8 == kL6Mix)
            set(2, 0, keep, keep);
        else if (t.r7 == 0 && t.c8 == kL6)
            set(0, 0, keep, keep);
        else if (t.r7 == 1 && t.c6 == kL5Mix)
            set(2, keep, keep, 1);
        else
            set(0, 0, 0, keep);
    } else if (t.e8 == kL5) {
        if (t.r8 == 1 && t.e7 == kL6)
            set(1, keep, keep, keep);
        else if (t.r8 == 1)
            set(3, keep, 0, keep);
        else if (t.r7 == 0 && (t.c8 == kL5 || t.c8 == kL5Spill))
            set(0, keep, 0, keep);
        else if (t.r7 == 0 && t.c8 == kL5Mix)
            set(2, keep, 0, keep);
        else
            set(0, 0, 0, keep);
    } else if (t.c7 == kL5Mix && t.sameColumn) {
        set(2, keep, 0, keep);
    } else if (t.c7 == kL6Mix && t.sameColumn) {
        set(2, 0, keep, keep);
    } else {
        set(0, 0, 0, keep);
    }
}

// A main chain with two or more spill-overs and mix points has no mixer left
// for a stereo return: line set 0, and L5 / L6 lose their stereo flag where
// they carry spill-over, are a mix point or sit in a branch.
void LoopOrder::clearCrowdedStereo()
{
    int crowded = 0;
    for (std::int64_t k = 1; k <= kLastWorkColumn && cell(0, k) != kChainEnd; ++k)
        if (cell(0, k) > 15)
            ++crowded;
    if (crowded < 2)
        return;
    LineStatus = 0;
    for (std::int64_t k = 1; k <= kLastWorkColumn && cell(0, k) != kChainEnd; ++k) {
        const std::int64_t code = cell(0, k), branch = elementIndex(cell(1, k));
        if (code == kL5Spill || code == kL5Mix || branch == kL5) {
            LpStereo2[0] = 0;
            LpStereo2[2] = 0;
        }
        if (code == kL6Spill || code == kL6Mix || branch == kL6) {
            LpStereo2[1] = 0;
            LpStereo2[2] = 0;
        }
    }
}

std::int64_t LoopOrder::mixerCount()
{
    std::int64_t count = 0;
    for (std::int64_t c = 1; c <= kOrderColumns; ++c) {
        LoopOrderConvert(cell(0, c));
        if (RtnBf1 == 1 || SpillOver == 1)
            ++count;
    }
    const int mode = returnMode(LpStereo2[0], LpStereo2[1]);
    if (mode == 3)
        return count;
    const Tail t = tail();
    if (mode != 2) {
        const std::int64_t s = mode == 0 ? kL5 : kL6, m = mode == 0 ? kL5Mix : kL6Mix, spill = s + kSpillOverFlag;
        if (t.e8 == s)
            return count + ((t.r8 == 0 && (t.c8 == m || t.c8 == spill)) || t.r8 == 1 ? 1 : 0);
        return count + (t.e7 == s && t.r7 == 0 && t.c7 == m && t.sameColumn ? 1 : 0);
    }
    const bool l6MixOrSpill = t.c8 == kL6Mix || t.c8 == kL6Spill;
    if (t.e8 == kL6 && t.e7 == kL5) {
        if (t.r8 == 1)
            return count + 1;
        if (t.r7 == 0)
            return count + (l6MixOrSpill || ((t.c7 == kL5Mix || t.c7 == kL5Spill) && t.c8 == kL6) ? 1 : 0);
        return count + (t.c8 == kL6 ? 1 : l6MixOrSpill ? 2 : 0);
    }
    if (t.e8 == kL6) {
        if (t.r8 == 1)
            return count + 1;
        if (t.r7 == 0)
            return count + (l6MixOrSpill ? 1 : 0);
        if (t.c6 == kL5Mix)
            return count + (t.c8 == kL6 ? 1 : l6MixOrSpill ? 2 : 0);
        return count;
    }
    if (t.e8 == kL5)
        return count + (t.r8 == 1 || (t.r7 == 0 && (t.c8 == kL5Mix || t.c8 == kL5Spill)) ? 1 : 0);
    return count + ((t.c7 == kL5Mix || t.c7 == kL6Mix) && t.sameColumn ? 1 : 0);
}

void LoopOrder::LoopOrderCheck()
{
    if (mixerCount() >= 3)
        ErrorCode = 1;
}

} // namespace routing
