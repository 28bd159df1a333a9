#include "forms/Window1.h"

#include "data/Version.h"

#include <QEvent>
#include <QMenuBar>
#include <QShowEvent>

Window1::Window1(QWidget *parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("VARLOX Editor ") + QLatin1String(varlox::kEditorVersion));

    // Its own background colour; text on it is black whatever the desktop theme.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xE1, 0xE1, 0xE1));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    menuBar(); // the menu bar exists from the start; the shell adds its menus
    menuBar()->installEventFilter(this);

    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("content"));
    setCentralWidget(m_content);

    m_form.build(m_content, forms::mainWindowRows());

    setMinimumSize(64, 64);
    fitFrame();
    resize(maximumSize());
}

Window1::~Window1()
{
    // Controls may signal while they are torn down (focus, selection): no
    // handler runs then.
    m_form.dropHandlers();
    delete takeCentralWidget();
}

// The content area is at most the design size; the menu bar comes on top of it.
void Window1::fitFrame()
{
    const int menuHeight = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    const QSize largest(DesignWidth, DesignHeight + menuHeight);
    if (largest == maximumSize())
        return;
    const bool atDesignSize = size() == maximumSize();
    setMaximumSize(largest);
    if (atDesignSize || !isVisible())
        resize(largest);
}

void Window1::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        fitFrame();
    QMainWindow::showEvent(event);
}

bool Window1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == menuBar()) {
        switch (event->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionRemoved:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            // The menu bar takes its new height once it has handled the event.
            QMetaObject::invokeMethod(this, &Window1::fitFrame, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
