/*
 * Gathers the main window's controls into fixed-size arrays by building each control's name from a
 * pattern and looking it up through the caller's Lookup. Every lookup must find a control of the
 * expected class, or build() throws std::logic_error naming it, so a renamed or retyped control
 * stops start-up at once. It also fills four parallel arrays of loop-element picture names, one
 * entry per element state.
 */
#include "app/ControlArrays.h"

#include "data/ValueLists.h"
#include "forms/Canvas.h"

#include <QCheckBox>
#include <QComboBox>

#include <array>
#include <stdexcept>

namespace {

// qobject_cast yields null both when the name is absent and when the control is of another class,
// so either case throws.
template <typename T>
T *need(const ControlArrays::Lookup &find, const QString &name)
{
    T *w = qobject_cast<T *>(find(name));
    if (!w)
        throw std::logic_error("control array: no control " + name.toStdString() + " of the expected class");
    return w;
}

QString twoDigits(int n)
{
    // Zero-pads to two digits: 3 gives "03", 12 gives "12".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Fills `out` with the controls named prefix + parts[i] + suffix.
template <typename T, std::size_t N>
void named(std::array<T *, N> &out, const ControlArrays::Lookup &find, const char *prefix,
           const std::array<const char *, N> &parts, const char *suffix)
{
    // For example, prefix "XpdlP", part "Sel" and suffix "_CmbBox" give "XpdlPSel_CmbBox" at index
    // 0.
    for (std::size_t i = 0; i < N; ++i)
        out[i] = need<T>(find, QLatin1String(prefix) + QLatin1String(parts[i]) + QLatin1String(suffix));
}

// Fills `out` with Prefix<n>Suffix for n = 1..size (PC/CC rows).
template <std::size_t N>
void rows(std::array<QComboBox *, N> &out, const ControlArrays::Lookup &find, const char *prefix, const char *suffix)
{
    // Index i holds row i + 1, with no padding: out[0] is "Pc1Ch_CmbBox" and out[9] would be
    // "Pc10Ch_CmbBox".
    for (std::size_t i = 0; i < N; ++i)
        out[i] = need<QComboBox>(find, QLatin1String(prefix) + QString::number(i + 1) + QLatin1String(suffix));
}

// Routing panel cells <kind><cc><rr>_PB at index 9 * rr + cc.
void cells(std::array<forms::Canvas *, 27> &out, const ControlArrays::Lookup &find, const char *kind)
{
    // The name puts the column before the row, but the index is row-major: cc = 4, rr = 2 looks up
    // "Order0402_PB" and stores it at 22.
    for (int rr = 0; rr < 3; ++rr)
        for (int cc = 0; cc < 9; ++cc)
            out[9 * rr + cc] = need<forms::Canvas>(find, QLatin1String(kind) + twoDigits(cc) + twoDigits(rr) + QStringLiteral("_PB"));
}

} // namespace

void ControlArrays::build(const Lookup &find)
{
    // Both cell arrays share one index layout, so one index names the same panel position in each.
    cells(SelectLp_PicBox, find, "Order");
    cells(SelectSg_PicBox, find, "Signal");

    named(SelectIa_ChkBox, find, "",
          {"L1", "L2", "L3", "L4", "L5", "L6", "OL", "OR", "F1", "F2", "B1", "B2", "C1", "C2", "C3", "C4", "C5", "VL"},
          "ChkBox");

    rows(SelectPcCh_CmbBox, find, "Pc", "Ch_CmbBox");
    rows(SelectPcMsb_CmbBox, find, "Pc", "Msb_CmbBox");
    rows(SelectPcLsb_CmbBox, find, "Pc", "Lsb_CmbBox");
    rows(SelectPcNum_CmbBox, find, "Pc", "Num_CmbBox");
    rows(SelectCcCh_CmbBox, find, "Cc", "Ch_CmbBox");
    rows(SelectCcNum_CmbBox, find, "Cc", "Num_CmbBox");
    rows(SelectCcVal_CmbBox, find, "Cc", "Val_CmbBox");

    named(SelectXpdlP_CmbBox, find, "XpdlP", {"Sel", "Ch", "Num", "Beg", "Max", "Min"}, "_CmbBox");
    named(SelectBpmP_CmbBox, find, "BpmP", {"Sel", "Bpm"}, "_CmbBox");

    // All four global arrays take their middle parts from globalTargets, so one index means the
    // same target in each; N is deduced from both arrays, so a size mismatch does not compile.
    named(SelectGCcCh_CmbBox, find, "Cc", valuelists::globalTargets, "Ch_CmbBox");
    named(SelectGCcNum_CmbBox, find, "Cc", valuelists::globalTargets, "Num_CmbBox");
    named(SelectGCcVOn_CmbBox, find, "Cc", valuelists::globalTargets, "VOn_CmbBox");
    named(SelectGCcVOff_CmbBox, find, "Cc", valuelists::globalTargets, "VOff_CmbBox");

    named(SelectUtilMenu_CmbBox, find, "Util",
          {"OpMode", "Clickless", "HoldBankDown", "MutePosition", "MaxBankNum", "DupPcSend", "TempoSyncWith",
           "TempoSyncTime", "XpdlRate", "Fs1", "Fs2", "IsoOutSource", "Lp8Return", "Lp9Return", "Lp9SendSprit",
           "GlobalPreset", "LpOnMute", "BpmDisplay", "Groupselect"},
          "_CmbBox");

    // For element e = 6 the four names are "VL", "VLS", "VLD" and "VLSD".
    static const char *const elements[8] = {"L1", "L2", "L3", "L4", "L5", "L6", "VL", "BM"};
    for (int e = 0; e < 8; ++e) {
        const QString base = QLatin1String(elements[e]);
        SelectLp_Image[e] = base;
        SelectLpS_Image[e] = base + QLatin1Char('S');
        SelectLpD_Image[e] = base + QLatin1Char('D');
        SelectLpSD_Image[e] = base + QStringLiteral("SD");
    }
}
