#pragma once
// The main window's menus: File, Dump/Load and Help, built into the window's
// menu bar. Menus and items are found by name (their objectName); the window
// binds each item by name to one of its action methods. Nothing here is ever
// disabled, hidden or given a keyboard shortcut.

#include <QHash>
#include <QMenuBar>
#include <QString>

#include <functional>

class QAction;
class QMenu;

class MenuBar1 {
public:
    // Builds the three menus into `bar`, which owns them.
    explicit MenuBar1(QMenuBar *bar);

    QMenuBar *bar() const { return m_bar; }

    // An item (or separator) by name, or nullptr.
    QAction *item(const QString &name) const;
    // A menu by name ("FileMenu", "DataMenu", "HelpMenu"), or nullptr.
    QMenu *menu(const QString &name) const;

private:
    QMenuBar *m_bar;
    void Untitled0(); // File
    void Untitled1(); // Dump/Load
    void Untitled2(); // Help
};

// A menu item's action method; returns true when the choice was handled.
using MenuHandler = std::function<bool()>;

// Binds each named item to its handler. Items without a handler (the
// separators, the standard quit item) are left alone.
void AddMenuHandlers(MenuBar1 &bar, const QHash<QString, MenuHandler> &handlers);
