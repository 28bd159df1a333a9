// Drawing the working order: element, dry-path and connector pictures of
// every cell of the routing panel.
#include "editors/routing/core/LoopOrder.h"

namespace routing {

namespace {

PictureId elementOrBlank(std::int64_t code, bool spillOver)
{
    return pictures::elementPicture(static_cast<int>(elementIndex(code)), false, spillOver)
        .value_or(PictureId::LpBlank1);
}

} // namespace

PictureId LoopOrder::lineOrBlank(std::int64_t i) const
{
    if (i < 0 || i >= static_cast<std::int64_t>(SelectLine_Image.size()))
        return PictureId::SignalBlank;
    return SelectLine_Image[static_cast<std::size_t>(i)];
}

const Panel &LoopOrder::DisplayLoopOrder()
{
    Panel p;
    loadWorkingOrder();
    setSentinels();
    // Column 9 holds a chain end marker, so the walk ends there at the latest.
    for (std::int64_t c = 1; c <= kLastWorkColumn; ++c) {
        bool branch = false, end = false;
        mainChainStep(c, p, branch, end);
        if (end)
            break;
        if (branch)
            branchStep(c, p);
    }
    m_display = p;
    m_panel = p;
    return m_panel;
}

// The main-chain cell at working column c (cell n = c - 1) and the lines
// left of it. Sets `branch` for a mix point and `end` at the chain end.
void LoopOrder::mainChainStep(std::int64_t c, Panel &p, bool &branch, bool &end)
{
    const auto n = static_cast<std::size_t>(c - 1);
    const std::int64_t under = cell(1, c - 1), left = cell(0, c - 1), code = cell(0, c);
    const std::int64_t element = elementIndex(code);

    if (isMixCode(code)) {
        p.connector[n] = lineOrBlank(isMixCode(left) ? 10 : 0);
        p.order[n] = elementOrBlank(code, false);
        branch = true;
        return;
    }
    if (isMixCode(left)) {
        // The branch of the mix point on the left merges back here.
        p.connector[n] = lineOrBlank(5);
        if (isMixCode(under)) {
            p.connector[n + 9] = lineOrBlank(3);
            p.connector[n + 18] = lineOrBlank(9);
        } else {
            p.connector[n + 9] = lineOrBlank(4);
        }
    } else if (element == kL6 && LpStereo2[2] == 1) {
        p.connector[n] = PictureId::Stereo0;
    } else if (element != kChainEnd) {
        p.connector[n] = PictureId::Mono0;
    } else {
        // The output end after a plain last element.
        const bool l5 = (left == kL5 || left == kL5 + kSpillOverFlag) && LpStereo2[0] == 1;
        const bool l6 = (left == kL6 || left == kL6 + kSpillOverFlag) && LpStereo2[1] == 1;
        p.connector[n] = l5 || l6 ? PictureId::Stereo0 : PictureId::Mono0;
    }
    if (element == kChainEnd) {
        end = true;
        return;
    }
    p.order[n] = elementOrBlank(code, isSpillOverCode(code));
}

// The branch under the mix point at working column c (cell n = c + 8, the
// middle row; n + 9 is the top row).
void LoopOrder::branchStep(std::int64_t c, Panel &p)
{
    const auto n = static_cast<std::size_t>(c + 8);
    const std::int64_t left = cell(0, c - 1), leftUnder = cell(1, c - 1);
    const std::int64_t branch = cell(1, c), mix = cell(0, c);
    const PictureId element = elementOrBlank(branch, false);
    const PictureId loopOrDry = elementIndex(branch) == kFreeInput ? PictureId::DryM : element;

    if (!isMixCode(left)) {
        if (elementIndex(branch) == kFreeInput) {
            p.connector[n] = lineOrBlank(1);
            p.order[n] = elementIndex(mix) == kL6 && LpStereo2[2] == 1 ? PictureId::DryS : PictureId::DryM;
        } else if (isMixCode(branch)) {
            p.connector[n] = lineOrBlank(2);
            p.order[n] = element;
            p.connector[n + 9] = lineOrBlank(8);
            p.order[n + 9] = PictureId::DryM;
        } else {
            p.connector[n] = lineOrBlank(1);
            p.order[n] = element;
        }
    } else if (!isMixCode(leftUnder)) {
        if (!isMixCode(branch)) {
            p.connector[n] = lineOrBlank(6);
            p.order[n] = loopOrDry;
        } else {
            p.connector[n] = lineOrBlank(13);
            p.order[n] = element;
            p.connector[n + 9] = lineOrBlank(8);
            p.order[n + 9] = PictureId::DryM;
        }
    } else if (!isMixCode(branch)) {
        p.connector[n] = lineOrBlank(12);
        p.order[n] = loopOrDry;
        p.connector[n + 9] = lineOrBlank(9);
    } else {
        p.connector[n] = lineOrBlank(7);
        p.order[n] = element;
        p.connector[n + 9] = lineOrBlank(6);
        p.order[n + 9] = PictureId::DryM;
    }
}

} // namespace routing
