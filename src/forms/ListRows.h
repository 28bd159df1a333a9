#pragma once
// The editors' list boxes from code: the selected row, a selection made
// without running a handler, a row's text, and the grey cells.

#include <cstdint>

class QColor;
class QListWidget;
class QString;
struct EventArgs;

namespace forms {

// The selected row of a list, -1 when none.
int selectedRow(const QListWidget *list);

// Selects one row from code, or none when `row` is not a row of the list;
// raises no handler.
void selectRow(QListWidget *list, std::int64_t row);

// A change handler's first step: a list left without a selection selects
// its last row. Returns the selected row (-1 only for a list without rows).
int selectedOrLast(QListWidget *list);

// Gives row `row` its text; a row the list does not have is left alone.
void setRowText(QListWidget *list, int row, const QString &text);

// The light grey of the list cells.
const QColor &listCellGrey();

// A list's CellBackgroundPaint handler: the whole cell in listCellGrey().
// Returns false.
bool paintGreyCell(const EventArgs &args);

} // namespace forms
