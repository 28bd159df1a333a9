/*
 * Holds one catalogue picture and its id, repaints on every change, draws the pixmap unscaled at
 * the top-left corner, and hands mouse presses to the bound handler, or to QWidget when none is
 * bound.
 */
#include "forms/Canvas.h"

#include "forms/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

Canvas::Canvas(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

bool Canvas::setPicture(pictures::PictureId id)
{
    // Comparing the optional with an id is false while no picture is shown, so a first picture
    // always loads.
    if (m_id == id)
        return false;
    m_pixmap = pictures::get(id);
    m_id = id;
    update();
    return true;
}

void Canvas::clearPicture()
{
    if (!m_id)
        return;
    m_pixmap = QPixmap();
    m_id.reset();
    update();
}

QString Canvas::pictureName() const
{
    return m_id ? pictures::names().value(qsizetype(pictures::index(*m_id))) : QString();
}

void Canvas::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

void Canvas::mousePressEvent(QMouseEvent *event)
{
    if (m_mouseDown) {
        const QPoint at = event->position().toPoint();
        // The flag the handler returns is dropped here.
        m_mouseDown(at.x(), at.y());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace forms
