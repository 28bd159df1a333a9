#pragma once
// The controls of one window or dialog, built from its form rows, reached by
// name, with the event router their events go through. The main window and
// every dialog hold one.

#include "forms/EventRouter.h"
#include "forms/FormBuilder.h"

#include <QHash>
#include <QString>

#include <span>
#include <stdexcept>
#include <vector>

class QWidget;

namespace forms {

class Form {
public:
    // Builds the rows into `content` (see buildForm).
    void build(QWidget *content, std::span<const ControlRow> rows);

    // The control of that name as its class. Throws std::out_of_range when no
    // control has the name, std::logic_error when it is of another class.
    template <class T>
    T *control(const QString &name) const
    {
        QWidget *widget = m_controls.value(name);
        if (!widget)
            throw std::out_of_range("no control named " + name.toStdString());
        T *typed = qobject_cast<T *>(widget);
        if (!typed)
            throw std::logic_error("control " + name.toStdString() + " is not a " + T::staticMetaObject.className());
        return typed;
    }
    bool hasControl(const QString &name) const { return m_controls.contains(name); }

    EventRouter &events() { return m_events; }
    // Every control with its row, in design order.
    const std::vector<BuiltControl> &controls() const { return m_built; }

    // Drops every handler: controls that signal while they are torn down
    // (focus, selection) then run none.
    void dropHandlers() { m_events = EventRouter(); }

private:
    EventRouter m_events;
    std::vector<BuiltControl> m_built;
    QHash<QString, QWidget *> m_controls;
};

} // namespace forms
