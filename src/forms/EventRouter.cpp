/*
 * Stores handlers under names the form builder declared, rejecting unknown or repeated names, so
 * each declared event has at most one handler.
 */
#include "forms/EventRouter.h"

#include "forms/FormBuilder.h"

#include <QWidget>

#include <stdexcept>

void EventRouter::bind(const QString &handlerName, Handler handler)
{
    // Declaration is checked first, so a misspelt name is reported as unraised, not as a
    // duplicate.
    if (!m_declared.contains(handlerName))
        throw std::logic_error("event handler " + handlerName.toStdString() + ": no control raises this event");
    if (m_handlers.contains(handlerName))
        throw std::logic_error("event handler " + handlerName.toStdString() + " is bound twice");
    m_handlers.insert(handlerName, std::move(handler));
}

void EventRouter::bind(const QWidget *control, forms::Event event, Handler handler)
{
    if (!control)
        throw std::logic_error("event handler for a missing control");
    bind(forms::handlerName(control->objectName(), event), std::move(handler));
}

void EventRouter::bindAction(const QWidget *control, forms::Event event, std::function<void()> action)
{
    // The wrapper always returns false, so dispatch yields no flag for these events.
    bind(control, event, [action = std::move(action)](const EventArgs &) {
        action();
        return false;
    });
}
