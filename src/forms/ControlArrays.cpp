/*
 * Fills the index-ordered control arrays by looking up each main window control under a composed
 * name. window.control<T> checks both the name and the class, so a misspelt or mistyped control
 * throws while this object is built. Member pointer tables tie each selector table column to its
 * array. The accessors use them to index a column and then a row.
 */
#include "forms/ControlArrays.h"

#include "data/Records.h"
#include "forms/Canvas.h"
#include "forms/Window1.h"
#include "forms/core/ControlNames.h"

#include <QCheckBox>
#include <QComboBox>

using namespace controlnames;

namespace {

// Fills `out` with the controls named prefix + parts[i] + suffix.
template <typename T, std::size_t N>
void named(std::array<T *, N> &out, const Window1 &window, const QString &prefix,
           const std::array<const char *, N> &parts, const QString &suffix)
{
    for (std::size_t i = 0; i < N; ++i)
        out[i] = window.control<T>(prefix + QLatin1String(parts[i]) + suffix);
}

QString twoDigits(int n)
{
    // Zero-pads to two digits: 7 becomes "07", so column 7 of row 1 reads "0701".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Routing panel cells <kind><cc><rr>_PB at index 9 * rr + cc.
void cells(std::array<forms::Canvas *, 27> &out, const Window1 &window, const char *kind)
{
    // Example: kind "Order", cc 7, rr 1 gives Order0701_PB, stored at index 9 * 1 + 7 = 16.
    for (int rr = 0; rr < 3; ++rr)
        for (int cc = 0; cc < 9; ++cc)
            out[9 * rr + cc] = window.control<forms::Canvas>(QLatin1String(kind) + twoDigits(cc) + twoDigits(rr) + QStringLiteral("_PB"));
}

// The arrays of a table of selectors by column, in the column order of its
// name list: PC rows (kPcColumns), CC rows (kCcColumns), global MIDI targets
// (kGlobalColumns).
using MessageColumn = std::array<QComboBox *, varlox::kPresetMessages> ControlArrays::*;
using GlobalColumn = std::array<QComboBox *, 20> ControlArrays::*;
// Entry order must follow kPcColumns, because messageRows pairs columns[c] with names[c].
constexpr std::array<MessageColumn, kPcColumns.size()> kPcArrays{
    &ControlArrays::SelectPcCh_CmbBox, &ControlArrays::SelectPcNum_CmbBox, &ControlArrays::SelectPcMsb_CmbBox,
    &ControlArrays::SelectPcLsb_CmbBox};
constexpr std::array<MessageColumn, kCcColumns.size()> kCcArrays{
    &ControlArrays::SelectCcCh_CmbBox, &ControlArrays::SelectCcNum_CmbBox, &ControlArrays::SelectCcVal_CmbBox};
constexpr std::array<GlobalColumn, kGlobalColumns.size()> kGlobalArrays{
    &ControlArrays::SelectGCcCh_CmbBox, &ControlArrays::SelectGCcNum_CmbBox, &ControlArrays::SelectGCcVOn_CmbBox,
    &ControlArrays::SelectGCcVOff_CmbBox};

// Fills each column array with <prefix><n><column>_CmbBox for rows n = 1..8.
template <std::size_t C>
void messageRows(ControlArrays &arrays, const std::array<MessageColumn, C> &columns, const Window1 &window,
                 const char *prefix, const std::array<const char *, C> &names)
{
    // Example: prefix "Pc", i = 0 and column c give Pc1 + names[c] + _CmbBox, stored in slot 0 of
    // that column's array.
    for (std::size_t c = 0; c < C; ++c)
        for (std::size_t i = 0; i < varlox::kPresetMessages; ++i)
            (arrays.*columns[c])[i] = window.control<QComboBox>(QLatin1String(prefix) + QString::number(i + 1) +
                                                                QLatin1String(names[c]) + QLatin1String("_CmbBox"));
}

} // namespace

ControlArrays::ControlArrays(const Window1 &window)
{
    cells(SelectLp_PicBox, window, "Order");
    cells(SelectSg_PicBox, window, "Signal");

    // The prefix is empty and the suffix has no underscore, so each name is the item followed
    // directly by "ChkBox".
    named(SelectIa_ChkBox, window, QString(), kCombinationItems, QStringLiteral("ChkBox"));

    messageRows(*this, kPcArrays, window, "Pc", kPcColumns);
    messageRows(*this, kCcArrays, window, "Cc", kCcColumns);

    named(SelectXpdlP_CmbBox, window, QStringLiteral("XpdlP"), kXpdlFields, QStringLiteral("_CmbBox"));
    named(SelectBpmP_CmbBox, window, QStringLiteral("BpmP"), kTempoFields, QStringLiteral("_CmbBox"));

    // Global MIDI selectors Cc<target><column>_CmbBox.
    for (std::size_t c = 0; c < kGlobalColumns.size(); ++c)
        named(this->*kGlobalArrays[c], window, QStringLiteral("Cc"), kGlobalTargets,
              QLatin1String(kGlobalColumns[c]) + QLatin1String("_CmbBox"));

    named(SelectUtilMenu_CmbBox, window, QStringLiteral("Util"), kUtilitySettings, QStringLiteral("_CmbBox"));
}

QComboBox *ControlArrays::pcSelector(int i, int f) const
{
    // at() on both the column table and the row array throws std::out_of_range for a bad f or i. A
    // negative int turns into a huge index and throws the same way.
    return (this->*kPcArrays.at(f)).at(i);
}

QComboBox *ControlArrays::ccSelector(int i, int f) const
{
    return (this->*kCcArrays.at(f)).at(i);
}

QComboBox *ControlArrays::globalSelector(int t, int c) const
{
    // Target t picks the row and column c picks the array, the reverse of the argument order.
    return (this->*kGlobalArrays.at(c)).at(t);
}
