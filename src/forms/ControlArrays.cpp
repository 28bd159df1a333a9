#include "forms/ControlArrays.h"

#include "forms/Canvas.h"
#include "forms/Window1.h"
#include "forms/core/ControlNames.h"

#include <QCheckBox>
#include <QComboBox>

#include <stdexcept>

using namespace controlnames;

namespace {

template <typename T>
T *need(const Window1 &window, const QString &name)
{
    T *w = window.hasControl(name) ? qobject_cast<T *>(window.control<QWidget>(name)) : nullptr;
    if (!w)
        throw std::logic_error("control array: no control " + name.toStdString() + " of the expected class");
    return w;
}

// Fills `out` with the controls named prefix + parts[i] + suffix.
template <typename T, std::size_t N>
void named(std::array<T *, N> &out, const Window1 &window, const QString &prefix,
           const std::array<const char *, N> &parts, const char *suffix)
{
    for (std::size_t i = 0; i < N; ++i)
        out[i] = need<T>(window, prefix + QLatin1String(parts[i]) + QLatin1String(suffix));
}

// Fills `out` with Prefix<n>Suffix for n = 1..size (PC/CC rows).
template <std::size_t N>
void rows(std::array<QComboBox *, N> &out, const Window1 &window, const char *prefix, const char *suffix)
{
    for (std::size_t i = 0; i < N; ++i)
        out[i] = need<QComboBox>(window, QLatin1String(prefix) + QString::number(i + 1) + QLatin1String(suffix));
}

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Routing panel cells <kind><cc><rr>_PB at index 9 * rr + cc.
void cells(std::array<forms::Canvas *, 27> &out, const Window1 &window, const char *kind)
{
    for (int rr = 0; rr < 3; ++rr)
        for (int cc = 0; cc < 9; ++cc)
            out[9 * rr + cc] = need<forms::Canvas>(window, QLatin1String(kind) + twoDigits(cc) + twoDigits(rr) + QStringLiteral("_PB"));
}

// Each column's array of the global MIDI selectors: Cc<target><column>_CmbBox.
void globalColumn(std::array<QComboBox *, 20> &out, const Window1 &window, int column)
{
    const QString suffix = QLatin1String(kGlobalColumns[column]) + QLatin1String("_CmbBox");
    for (std::size_t t = 0; t < out.size(); ++t)
        out[t] = need<QComboBox>(window, QLatin1String("Cc") + QLatin1String(kGlobalTargets[t]) + suffix);
}

} // namespace

ControlArrays::ControlArrays(const Window1 &window)
{
    cells(SelectLp_PicBox, window, "Order");
    cells(SelectSg_PicBox, window, "Signal");

    named(SelectIa_ChkBox, window, QString(), kCombinationItems, "ChkBox");

    rows(SelectPcCh_CmbBox, window, "Pc", "Ch_CmbBox");
    rows(SelectPcMsb_CmbBox, window, "Pc", "Msb_CmbBox");
    rows(SelectPcLsb_CmbBox, window, "Pc", "Lsb_CmbBox");
    rows(SelectPcNum_CmbBox, window, "Pc", "Num_CmbBox");
    rows(SelectCcCh_CmbBox, window, "Cc", "Ch_CmbBox");
    rows(SelectCcNum_CmbBox, window, "Cc", "Num_CmbBox");
    rows(SelectCcVal_CmbBox, window, "Cc", "Val_CmbBox");

    named(SelectXpdlP_CmbBox, window, QStringLiteral("XpdlP"), kXpdlFields, "_CmbBox");
    named(SelectBpmP_CmbBox, window, QStringLiteral("BpmP"), kTempoFields, "_CmbBox");

    globalColumn(SelectGCcCh_CmbBox, window, 0);
    globalColumn(SelectGCcNum_CmbBox, window, 1);
    globalColumn(SelectGCcVOn_CmbBox, window, 2);
    globalColumn(SelectGCcVOff_CmbBox, window, 3);

    named(SelectUtilMenu_CmbBox, window, QStringLiteral("Util"), kUtilitySettings, "_CmbBox");
}

QComboBox *ControlArrays::pcSelector(int i, int f) const
{
    const std::array<const std::array<QComboBox *, 8> *, 4> columns{&SelectPcCh_CmbBox, &SelectPcNum_CmbBox,
                                                                    &SelectPcMsb_CmbBox, &SelectPcLsb_CmbBox};
    return (*columns.at(f)).at(i);
}

QComboBox *ControlArrays::ccSelector(int i, int f) const
{
    const std::array<const std::array<QComboBox *, 8> *, 3> columns{&SelectCcCh_CmbBox, &SelectCcNum_CmbBox,
                                                                    &SelectCcVal_CmbBox};
    return (*columns.at(f)).at(i);
}

QComboBox *ControlArrays::globalSelector(int t, int c) const
{
    const std::array<const std::array<QComboBox *, 20> *, 4> columns{&SelectGCcCh_CmbBox, &SelectGCcNum_CmbBox,
                                                                     &SelectGCcVOn_CmbBox, &SelectGCcVOff_CmbBox};
    return (*columns.at(c)).at(t);
}
