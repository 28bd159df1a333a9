/*
 * Shows the non-modal INFO dialog. g_open keeps at most one open at a time. While it is open, the
 * tab panel passed in stays disabled; Event_Close enables it again, and WA_DeleteOnClose frees the
 * dialog afterwards.
 */
#include "app/Window5.h"

#include "data/Version.h"
#include "forms/Canvas.h"

#include <string>
#include <vector>

namespace {

// QPointer goes null by itself when the dialog is deleted.
QPointer<Window5> g_open; // the INFO dialog now open, if any

// The dialog's controls, in design order. Text sizes are in pixels, as in
// the main window.
const std::vector<forms::ControlRow> &infoRows()
{
    using forms::Kind;
    // Static, so the c_str() pointer stored in the rows stays valid as long as the rows do.
    static const std::string version = std::string("Version : ") + varlox::kEditorVersion;
    static const std::vector<forms::ControlRow> rows{
        {1, "Label1", Kind::Label, nullptr, 0, 175, 25, 199, 31, 0, "VARLOX  EDITOR", true, 20},
        {2, "Label2", Kind::Label, nullptr, 0, 200, 60, 147, 23, 0, version.c_str(), true, 13},
        {3, "Label3", Kind::Label, nullptr, 0, 150, 95, 240, 20, 0, "Edit here, then DUMP it to the unit.", false, 12},
        {4, "Label4", Kind::Label, nullptr, 0, 58, 137, 340, 20, 0, "Copyright \u00A9 2026 VARLOX. All rights reserved.",
         false, 14},
        {5, "Canvas1", Kind::Canvas, nullptr, 0, 58, 36, 80, 80, 0},
    };
    return rows;
}

} // namespace

Window5::Window5(QWidget *tabPanel, QWidget *parent) : QDialog(parent), m_tabPanel(tabPanel)
{
    // Window settings are applied first; the controls are built afterwards, and Event_Open then
    // sets the logo.
    Layout();
    m_form.build(this, infoRows());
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

void Window5::Event_Open()
{
    m_form.control<forms::Canvas>(QStringLiteral("Canvas1"))->setPicture(pictures::PictureId::VxLogo);
}

void Window5::Event_Close()
{
    // The pointer is cleared only when it still refers to this dialog.
    if (g_open == this)
        g_open = nullptr;
    if (m_tabPanel)
        m_tabPanel->setEnabled(true);
}

Window5 *Window5::showInfo(QWidget *tabPanel, QWidget *parent)
{
    if (tabPanel)
        tabPanel->setEnabled(false);
    // A second call reuses the open dialog and only raises and activates it.
    if (!g_open) {
        g_open = new Window5(tabPanel, parent);
        g_open->show();
    }
    g_open->raise();
    g_open->activateWindow();
    return g_open;
}
