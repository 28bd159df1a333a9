#pragma once
// Routes the events of a window's controls to handlers registered by name.
// A handler is named after its control and event, "<Control>_<Event>"
// (e.g. "Pc1Ch_CmbBox_TextChanged", "Order0701_PB_MouseDown"). The form
// builder declares every event its controls raise and binds them to
// dispatch(); editors register their handlers with bind(). An event with no
// registered handler does nothing.
//
// Binding is checked: a name that no control of the form raises, or a name
// bound a second time, throws std::logic_error, so a misspelt handler name
// stops the program at start-up instead of leaving a control that does
// nothing.

#include "forms/ControlRow.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

struct EventArgs {
    QWidget *sender = nullptr; // the control the event happened on
    QString key;               // KeyUp: the released key as text
    int x = 0, y = 0;          // MouseDown: position inside the canvas
    int row = -1, column = -1; // CellBackgroundPaint: the cell
    QPainter *painter = nullptr; // CellBackgroundPaint: paints the cell background
    int width = 0, height = 0; // CellBackgroundPaint: the cell's size (the painter's origin is its top-left corner)
};

class EventRouter {
public:
    // Returns the handler's flag (CellBackgroundPaint, MouseDown); other kinds return false.
    using Handler = std::function<bool(const EventArgs &)>;

    // A control raises this event (the form builder calls it).
    void declare(const QString &handlerName) { m_declared.insert(handlerName); }

    // Binds the handler of a declared event; throws std::logic_error for an
    // undeclared name or one already bound.
    void bind(const QString &handlerName, Handler handler);
    // The same by the control and its event: "<objectName>_<Event>".
    void bind(const QWidget *control, forms::Event event, Handler handler);
    // bind() for a handler that has no flag to return.
    void bindAction(const QWidget *control, forms::Event event, std::function<void()> action);

    bool dispatch(const QString &handlerName, const EventArgs &args) const
    {
        if (m_observer)
            m_observer(handlerName);
        const auto it = m_handlers.constFind(handlerName);
        return it == m_handlers.constEnd() ? false : (*it)(args);
    }

    // Sees every dispatched event, bound or not (tests use it as a spy).
    void setObserver(std::function<void(const QString &)> observer) { m_observer = std::move(observer); }

private:
    QSet<QString> m_declared;
    QHash<QString, Handler> m_handlers;
    std::function<void(const QString &)> m_observer;
};
