#include "app/Window5.h"

#include "forms/Canvas.h"
#include "data/Version.h"

#include <QLabel>

namespace {

QPointer<Window5> g_open; // the INFO dialog now open, if any

struct LabelRow {
    const char *name;
    int left, top, width, height;
    QString text;
    int textSize;
    bool bold;
};

} // namespace

Window5::Window5(QWidget *tabPanel, QWidget *parent) : QDialog(parent), m_tabPanel(tabPanel)
{
    Layout();
    CreateControls();
    // Every way of closing a QDialog (close box, Escape) ends in finished().
    connect(this, &QDialog::finished, this, &Window5::Event_Close);
    Event_Open();
}

void Window5::Layout()
{
    setObjectName(QStringLiteral("Window5"));
    setWindowTitle(QStringLiteral("INFO"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(400, 180);
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
}

void Window5::CreateControls()
{
    const LabelRow labels[] = {
        {"Label1", 175, 25, 199, 31, QStringLiteral("VARLOX  EDITOR"), 20, true},
        {"Label2", 200, 60, 147, 23, QStringLiteral("Version : ") + QLatin1String(varlox::kEditorVersion), 13, true},
        {"Label3", 150, 95, 240, 20, QStringLiteral("Edit here, then DUMP it to the unit."), 12, false},
        {"Label4", 58, 137, 340, 20, QStringLiteral("Copyright \u00A9 2026 VARLOX. All rights reserved."), 14, false},
    };
    for (const LabelRow &row : labels) {
        auto *l = new QLabel(row.text, this);
        l->setObjectName(QString::fromLatin1(row.name));
        l->setGeometry(row.left, row.top, row.width, row.height);
        QFont f = l->font();
        f.setPixelSize(row.textSize); // text sizes in pixels, as in the main window
        f.setBold(row.bold);
        l->setFont(f);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    auto *logo = new forms::Canvas(this);
    logo->setObjectName(QStringLiteral("Canvas1"));
    logo->setGeometry(58, 36, 80, 80);
}

void Window5::Event_Open()
{
    findChild<forms::Canvas *>(QStringLiteral("Canvas1"))->setPicture(QStringLiteral("VxLogo"));
}

void Window5::Event_Close()
{
    if (g_open == this)
        g_open = nullptr;
    if (m_tabPanel)
        m_tabPanel->setEnabled(true);
}

Window5 *Window5::showInfo(QWidget *tabPanel, QWidget *parent)
{
    if (tabPanel)
        tabPanel->setEnabled(false);
    if (!g_open) {
        g_open = new Window5(tabPanel, parent);
        g_open->show();
    }
    g_open->raise();
    g_open->activateWindow();
    return g_open;
}
