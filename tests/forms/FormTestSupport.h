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

// Records every dispatched handler name.
struct Spy {
    QStringList seen;
    void attach(EventRouter &router)
    {
        router.setObserver([this](const QString &name) { seen << name; });
    }
};

} // namespace formtest
