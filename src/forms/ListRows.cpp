/*
 * Helpers on QListWidget list boxes: read the selected row, select a row from code with the list's
 * signals blocked, set the text of an existing row, and fill a painted cell with one shared light
 * grey.
 */
#include "forms/ListRows.h"

#include "forms/EventRouter.h"

#include <QColor>
#include <QListWidget>
#include <QPainter>
#include <QSignalBlocker>

namespace forms {

namespace {

const QColor kListCellGrey(235, 235, 235);

} // namespace

int selectedRow(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void selectRow(QListWidget *list, std::int64_t row)
{
    const QSignalBlocker block(list);
    if (row >= 0 && row < list->count())
        list->setCurrentRow(static_cast<int>(row), QItemSelectionModel::ClearAndSelect);
    else
        list->selectionModel()->clear();
}

int selectedOrLast(QListWidget *list)
{
    // With 5 rows and none selected, row 4 gets selected; with no rows, selectRow gets -1 and
    // clears the selection, so -1 is returned.
    if (selectedRow(list) < 0)
        selectRow(list, list->count() - 1);
    return selectedRow(list);
}

void setRowText(QListWidget *list, int row, const QString &text)
{
    if (QListWidgetItem *item = list->item(row))
        item->setText(text);
}

const QColor &listCellGrey() { return kListCellGrey; }

bool paintGreyCell(const EventArgs &args)
{
    if (args.painter)
        args.painter->fillRect(0, 0, args.width, args.height, kListCellGrey);
    return false;
}

} // namespace forms
