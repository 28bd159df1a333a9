#pragma once
// A user's choice of a row of a pop-up menu with the keyboard: the list
// opened with Space, the arrow keys moved to the row, the row taken with
// Return.

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

// Opens the menu's list and moves to `row` from the menu's chosen row (with
// no row chosen, the first Down reaches row 0). Nothing is chosen yet.
inline void openPopupAt(QComboBox *menu, int row)
{
    const int from = menu->currentIndex();
    QTest::keyClick(menu, Qt::Key_Space);
    for (int at = from; at < row; ++at)
        QTest::keyClick(menu->view(), Qt::Key_Down);
    for (int at = from; at > row; --at)
        QTest::keyClick(menu->view(), Qt::Key_Up);
}

// Opens the menu's list, moves to `row` and takes it with Return.
inline void choosePopupRow(QComboBox *menu, int row)
{
    openPopupAt(menu, row);
    QTest::keyClick(menu->view(), Qt::Key_Return);
}
