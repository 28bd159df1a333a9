#pragma once
// The INFO dialog: the editor's name and version, a usage hint, a rights
// notice and the unit's logo. Shown without blocking; while it is open the
// main window's tab panel is disabled, and closing it by any route (close
// box, Escape) enables the tab panel again.

#include "forms/Form.h"

#include <QDialog>
#include <QPointer>

class Window5 : public QDialog {
    Q_OBJECT
public:
    // tabPanel: the main window's tab panel, enabled again when this closes.
    Window5(QWidget *tabPanel, QWidget *parent);

    // Shows the dialog: brings the open one to the front, or builds a new
    // one. Disables tabPanel first. Returns the dialog shown.
    static Window5 *showInfo(QWidget *tabPanel, QWidget *parent);

private:
    void Layout();
    void Event_Open();
    void Event_Close();

    forms::Form m_form;
    QPointer<QWidget> m_tabPanel;
};
