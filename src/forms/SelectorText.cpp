/*
 * Matches a selector's text against its list rows, and shows stored list positions without running
 * handlers. matchSelectorText looks for the first row equal to the text, ignoring case and edge
 * blanks, and falls back to row 0. bindSelector runs that match before the bound action on every
 * text change. showSelectorRow sets a position while the selector's signals are blocked.
 */
#include "forms/SelectorText.h"

#include "forms/EventRouter.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace forms {

namespace {

void showRow(QComboBox *selector, int row)
{
    selector->setCurrentIndex(row);
    const QString text = selector->itemText(row);
    if (selector->isEditable() && selector->currentText() != text)
        selector->setEditText(text);
}

// The text without the blanks at its start and end: many rows begin with a
// blank that the user cannot see (" BK03 PRST1").
QStringView withoutEdgeBlanks(QStringView text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.sliced(from, to - from);
}

} // namespace

int matchSelectorText(QComboBox *selector)
{
    const QString typed = selector->currentText();
    const QStringView text = withoutEdgeBlanks(typed);
    const int rows = selector->count();
    for (int row = 0; row < rows; ++row) {
        const QString rowText = selector->itemText(row);
        // Both sides are trimmed before comparing, so typed "bk03 prst1" picks the row " BK03
        // PRST1". When rows are duplicated, the first one wins.
        if (withoutEdgeBlanks(rowText).compare(text, Qt::CaseInsensitive) == 0) {
            showRow(selector, row);
            return row;
        }
    }
    if (rows == 0) {
        if (selector->isEditable())
            selector->setEditText(QString());
        return 0;
    }
    showRow(selector, 0);
    return 0;
}

void bindSelector(EventRouter &events, QComboBox *selector, std::function<void()> action)
{
    events.bindAction(selector, TextChanged, [selector, action = std::move(action)] {
        if (selector->count() == 0)
            return;
        matchSelectorText(selector);
        action();
    });
}

void showSelectorRow(QComboBox *selector, std::int64_t row)
{
    const QSignalBlocker block(selector);
    // The range check comes before the cast, so a 64-bit value beyond the int range cannot wrap
    // into a valid row.
    selector->setCurrentIndex(row >= 0 && row < selector->count() ? static_cast<int>(row) : -1);
}

} // namespace forms
