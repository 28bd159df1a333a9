#pragma once
// A user's choice of a row of a pop-up menu with the keyboard: the list
// opened with Space, the arrow keys moved to the row, the row taken with
// Return. And an editable selector's own list opened and closed by mouse and
// keyboard as a user does it, the mouse through the window as the window
// system delivers it (so an open list takes the clicks outside it).

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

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

// A click at `at` (window coordinates) on the top-level window of `w`.
inline void clickInWindow(QWidget *w, QPoint at)
{
    QTest::mouseClick(w->window()->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

// True while the combo box's own list is open.
inline bool listOpen(const QComboBox *box)
{
    const QWidget *popup = QApplication::activePopupWidget();
    return popup && popup->parentWidget() == box;
}

// Opens an editable combo box's list with a click on its arrow.
inline void openListByArrow(QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    clickInWindow(box, box->mapTo(box->window(), arrow.center()));
}

// Opens the combo box's list with Alt+Down (the box has the focus).
inline void openListByAltDown(QComboBox *box)
{
    QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    QApplication::processEvents();
}

// Closes the open list without a choice with Escape.
inline void closeListByEscape(QComboBox *box)
{
    QTest::keyClick(box->view(), Qt::Key_Escape);
    QApplication::processEvents();
}

// Closes the open list without a choice by a click outside it, on the
// top-left corner of the box's container (a group box or a page: nothing
// there takes the focus).
inline void closeListByClickOutside(QComboBox *box)
{
    const QPoint at = box->parentWidget()->mapTo(box->window(), QPoint(2, 2));
    QWidget *popup = box->view()->window();
    if (popup->geometry().contains(box->window()->mapToGlobal(at)))
        ADD_FAILURE() << "the click outside the list would land on the list";
    clickInWindow(box, at);
}

// Opens the list with a click on its arrow and clicks `row` in it.
inline void chooseListRowByMouse(QComboBox *box, int row)
{
    openListByArrow(box);
    QAbstractItemView *view = box->view();
    view->scrollTo(view->model()->index(row, 0));
    const QPoint at = view->visualRect(view->model()->index(row, 0)).center();
    QTest::mouseMove(view->viewport(), at); // the pointer moves to the row before the click
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}
