#pragma once
// A picture cell: a transparent rectangle that shows one named picture as its
// backdrop, drawn unscaled from its top-left corner. It never takes the focus.

#include "forms/core/PictureCatalogue.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace forms {

class Canvas : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ pictureName)

public:
    // Receives the press position inside the canvas; the flag it returns
    // (whether to follow the drag) is not used.
    using MouseDownHandler = std::function<bool(int x, int y)>;

    explicit Canvas(QWidget *parent = nullptr);

    // Shows the picture. Returns false (and does nothing) when it is shown already.
    bool setPicture(pictures::PictureId id);
    // Shows no picture.
    void clearPicture();
    // The name of the picture shown, empty when none.
    QString pictureName() const;

    void setMouseDownHandler(MouseDownHandler handler) { m_mouseDown = std::move(handler); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::optional<pictures::PictureId> m_id;
    QPixmap m_pixmap;
    MouseDownHandler m_mouseDown;
};

} // namespace forms
