#include "app/ControlArrays.h"

#include "forms/Canvas.h"

#include <QCheckBox>
#include <QComboBox>

#include <stdexcept>

namespace {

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
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Fills `out` with Prefix<n>Suffix for n = 1..size (PC/CC rows).
template <std::size_t N>
void rows(std::array<QComboBox *, N> &out, const ControlArrays::Lookup &find, const char *prefix, const char *suffix)
{
    for (std::size_t i = 0; i < N; ++i)
        out[i] = need<QComboBox>(find, QLatin1String(prefix) + QString::number(i + 1) + QLatin1String(suffix));
}

// Routing panel cells <kind><cc><rr>_PB at index 9 * rr + cc.
void cells(std::array<forms::Canvas *, 27> &out, const ControlArrays::Lookup &find, const char *kind)
{
    for (int rr = 0; rr < 3; ++rr)
        for (int cc = 0; cc < 9; ++cc)
            out[9 * rr + cc] = need<forms::Canvas>(find, QLatin1String(kind) + twoDigits(cc) + twoDigits(rr) + QStringLiteral("_PB"));
}

} // namespace

void ControlArrays::build(const Lookup &find)
{
    cells(SelectLp_PicBox, find, "Order");
    cells(SelectSg_PicBox, find, "Signal");

    static const char *const ia[18] = {"L1", "L2", "L3", "L4", "L5", "L6", "OL", "OR", "F1",
                                       "F2", "B1", "B2", "C1", "C2", "C3", "C4", "C5", "VL"};
    for (int i = 0; i < 18; ++i)
        SelectIa_ChkBox[i] = need<QCheckBox>(find, QLatin1String(ia[i]) + QStringLiteral("ChkBox"));

    rows(SelectPcCh_CmbBox, find, "Pc", "Ch_CmbBox");
    rows(SelectPcMsb_CmbBox, find, "Pc", "Msb_CmbBox");
    rows(SelectPcLsb_CmbBox, find, "Pc", "Lsb_CmbBox");
    rows(SelectPcNum_CmbBox, find, "Pc", "Num_CmbBox");
    rows(SelectCcCh_CmbBox, find, "Cc", "Ch_CmbBox");
    rows(SelectCcNum_CmbBox, find, "Cc", "Num_CmbBox");
    rows(SelectCcVal_CmbBox, find, "Cc", "Val_CmbBox");

    static const char *const xpdl[6] = {"Sel", "Ch", "Num", "Beg", "Max", "Min"};
    for (int i = 0; i < 6; ++i)
        SelectXpdlP_CmbBox[i] = need<QComboBox>(find, QStringLiteral("XpdlP") + QLatin1String(xpdl[i]) + QStringLiteral("_CmbBox"));
    SelectBpmP_CmbBox = {need<QComboBox>(find, QStringLiteral("BpmPSel_CmbBox")),
                         need<QComboBox>(find, QStringLiteral("BpmPBpm_CmbBox"))};

    static const char *const targets[20] = {"L1", "L2", "L3", "L4", "L5", "L6", "VL", "OL", "OR", "F1",
                                            "F2", "B1", "B2", "C1", "C2", "C3", "C4", "C5", "Xpdl", "MT"};
    const std::pair<std::array<QComboBox *, 20> *, const char *> global[] = {
        {&SelectGCcCh_CmbBox, "Ch_CmbBox"},
        {&SelectGCcNum_CmbBox, "Num_CmbBox"},
        {&SelectGCcVOn_CmbBox, "VOn_CmbBox"},
        {&SelectGCcVOff_CmbBox, "VOff_CmbBox"},
    };
    for (const auto &[array, suffix] : global)
        for (int t = 0; t < 20; ++t)
            (*array)[t] = need<QComboBox>(find, QStringLiteral("Cc") + QLatin1String(targets[t]) + QLatin1String(suffix));

    static const char *const util[19] = {
        "OpMode", "Clickless", "HoldBankDown", "MutePosition", "MaxBankNum", "DupPcSend", "TempoSyncWith",
        "TempoSyncTime", "XpdlRate", "Fs1", "Fs2", "IsoOutSource", "Lp8Return", "Lp9Return", "Lp9SendSprit",
        "GlobalPreset", "LpOnMute", "BpmDisplay", "Groupselect"};
    for (int k = 0; k < 19; ++k)
        SelectUtilMenu_CmbBox[k] = need<QComboBox>(find, QStringLiteral("Util") + QLatin1String(util[k]) + QStringLiteral("_CmbBox"));

    static const char *const elements[8] = {"L1", "L2", "L3", "L4", "L5", "L6", "VL", "BM"};
    for (int e = 0; e < 8; ++e) {
        const QString base = QLatin1String(elements[e]);
        SelectLp_Image[e] = base;
        SelectLpS_Image[e] = base + QLatin1Char('S');
        SelectLpD_Image[e] = base + QLatin1Char('D');
        SelectLpSD_Image[e] = base + QStringLiteral("SD");
    }
}
