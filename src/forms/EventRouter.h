#pragma once
// Routes the events of a window's controls to handlers registered by name.
// A handler is named after its control and event, "<Control>_<Event>"
// (e.g. "Pc1Ch_CmbBox_TextChanged", "Order0701_PB_MouseDown"). The form
// builder binds each control's events to dispatch(); editors register their
// handlers with bind(). An event with no registered handler does nothing.

#include <QHash>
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

    void bind(const QString &handlerName, Handler handler) { m_handlers.insert(handlerName, std::move(handler)); }
    bool has(const QString &handlerName) const { return m_handlers.contains(handlerName); }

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
    QHash<QString, Handler> m_handlers;
    std::function<void(const QString &)> m_observer;
};
