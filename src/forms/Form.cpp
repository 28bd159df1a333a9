/*
 * Builds the controls, then indexes them by object name for control<T>(); buildForm has already
 * rejected duplicate names.
 */
#include "forms/Form.h"

#include <QWidget>

namespace forms {

void Form::build(QWidget *content, std::span<const ControlRow> rows)
{
    m_built = buildForm(content, rows, m_events);
    m_controls.reserve(qsizetype(m_built.size()));
    for (const BuiltControl &control : m_built)
        m_controls.insert(control.widget->objectName(), control.widget);
}

} // namespace forms
