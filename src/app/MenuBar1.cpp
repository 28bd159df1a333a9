/*
 * Builds the File, Dump/Load and Help menus into the given menu bar and sets an objectName on each
 * menu and item, so that item() and menu() can find them by name. AddMenuHandlers then connects
 * named items to their handlers; the quit item is connected here instead.
 */
#include "app/MenuBar1.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {

// One row of a menu: item name and text; the text "-" is a separator line.
struct ItemRow {
    const char *name;
    const char *text;
};

QMenu *newMenu(QMenuBar *bar, const char *name, const char *text)
{
    QMenu *m = bar->addMenu(QString::fromLatin1(text));
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

void addItems(QMenu *menu, std::initializer_list<ItemRow> rows)
{
    for (const ItemRow &row : rows) {
        // Separators are QActions too and get a name, so item() finds them as well.
        QAction *a = qstrcmp(row.text, "-") == 0 ? menu->addSeparator() : menu->addAction(QString::fromLatin1(row.text));
        a->setObjectName(QString::fromLatin1(row.name));
    }
}

} // namespace

MenuBar1::MenuBar1(QMenuBar *bar) : m_bar(bar)
{
    m_bar->setObjectName(QStringLiteral("MenuBar1"));
    // The call order sets the menus' left-to-right order in the bar.
    Untitled0();
    Untitled1();
    Untitled2();
}

void MenuBar1::Untitled0()
{
    QMenu *m = newMenu(m_bar, "FileMenu", "File");
    addItems(m, {{"FileNew", "New"},
                 {"FileOpen", "Open"},
                 {"UntitledSeparator0", "-"},
                 {"FileSaveAs", "Save As"},
                 {"UntitledSeparator1", "-"},
                 {"FileUpdate", "Update Firmware"},
                 {"UntitledSeparator2", "-"}});
    // The standard quit item: quits at once, no question, no shortcut.
    QAction *quit = m->addAction(QStringLiteral("E&xit"));
    quit->setObjectName(QStringLiteral("FileQuit"));
    // With QuitRole, Qt may move the item into the platform's application menu, for example on
    // macOS.
    quit->setMenuRole(QAction::QuitRole);
    QObject::connect(quit, &QAction::triggered, qApp, &QCoreApplication::quit);
}

void MenuBar1::Untitled1()
{
    QMenu *m = newMenu(m_bar, "DataMenu", "Dump/Load");
    addItems(m, {{"DataDump", "DUMP (To VARLOX)"}, {"UntitledSeparator", "-"}, {"DataLoad", "LOAD (From VARLOX)"}});
}

void MenuBar1::Untitled2()
{
    QMenu *m = newMenu(m_bar, "HelpMenu", "Help");
    addItems(m, {{"HelpInfo", "Info"}});
}

QAction *MenuBar1::item(const QString &name) const
{
    return m_bar->findChild<QAction *>(name);
}

QMenu *MenuBar1::menu(const QString &name) const
{
    return m_bar->findChild<QMenu *>(name);
}

void AddMenuHandlers(MenuBar1 &bar, const QHash<QString, MenuHandler> &handlers)
{
    for (auto it = handlers.cbegin(); it != handlers.cend(); ++it) {
        QAction *a = bar.item(it.key());
        // A missing name asserts in debug builds; in release builds it is skipped without notice.
        Q_ASSERT(a);
        if (!a)
            continue;
        // The handler is copied into the lambda and its result is dropped. The action is the
        // connection's context, so the connection ends when the action does.
        QObject::connect(a, &QAction::triggered, a, [h = it.value()] { h(); });
    }
}
