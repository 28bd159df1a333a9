#include "forms/Canvas.h"

#include "app/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace forms {

Canvas::Canvas(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setPicture(const QString &name)
{
    if (name == m_name && !m_pixmap.isNull())
        return;
    m_pixmap = pictures::get(name); // throws before anything changes
    m_name = name;
    update();
}

void Canvas::clearPicture()
{
    if (m_name.isEmpty())
        return;
    m_pixmap = QPixmap();
    m_name.clear();
    update();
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
        m_mouseDown(at.x(), at.y());
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

} // namespace forms
