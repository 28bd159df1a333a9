#pragma once
// Helpers shared by the form tests.

#include "forms/Window1.h"

#include <QApplication>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QTabWidget>
#include <QTest>

namespace formtest {

// A control's box in window content coordinates.
inline QRect windowRect(const Window1 &window, const QWidget *control)
{
    return QRect(control->mapTo(window.content(), QPoint(0, 0)), control->size());
}

// Shows the window, makes it active and lets the layouts settle.
inline void showActive(Window1 &window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowExposed(&window);
    QApplication::processEvents();
}

// The named control that holds `w` (itself, or the control it is part of);
// empty when there is none.
inline QString controlHolding(const Window1 &window, QWidget *w)
{
    for (; w; w = w->parentWidget())
        if (window.hasControl(w->objectName()) && window.control<QWidget>(w->objectName()) == w)
            return w->objectName();
    return QString();
}

// Focuses `start` and presses Tab until `count` controls have been visited;
// returns the controls that held the focus, `start` first.
inline QStringList tabWalk(Window1 &window, const QString &start, int count)
{
    window.control<QWidget>(start)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QStringList visited{controlHolding(window, QApplication::focusWidget())};
    while (visited.size() < count) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << controlHolding(window, QApplication::focusWidget());
    }
    return visited;
}

// Records every dispatched handler name.
struct Spy {
    QStringList seen;
    void attach(EventRouter &router)
    {
        router.setObserver([this](const QString &name) { seen << name; });
    }
};

} // namespace formtest
