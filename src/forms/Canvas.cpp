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

void Canvas::setPicture(pictures::PictureId id)
{
    if (m_id == id)
        return;
    m_pixmap = pictures::get(id);
    m_id = id;
    const std::string_view name = pictures::name(id);
    m_name = QString::fromLatin1(name.data(), qsizetype(name.size()));
    update();
}

void Canvas::clearPicture()
{
    if (m_name.isEmpty())
        return;
    m_pixmap = QPixmap();
    m_name.clear();
    m_id.reset();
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
