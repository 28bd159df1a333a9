// The menu bar: menus, items, separators and their order; no shortcuts,
// nothing disabled; items call the handlers bound to their names.
#include "app/MenuBar1.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// One expected menu: the object name it is looked up by through bar.menu, the title shown on the
// bar, and its items in display order.
struct MenuExpect {
    const char *name;
    const char *title;
    std::vector<std::pair<const char *, const char *>> items; // name, text ("-" = separator)
};

// Separators also carry object names, so bar.item finds them like any other item; the ampersand in
// "E&xit" is kept, since it is part of the action's text.
const std::vector<MenuExpect> kMenus = {
    {"FileMenu", "File",
     {{"FileNew", "New"}, {"FileOpen", "Open"}, {"UntitledSeparator0", "-"}, {"FileSaveAs", "Save As"},
      {"UntitledSeparator1", "-"}, {"FileUpdate", "Update Firmware"}, {"UntitledSeparator2", "-"},
      {"FileQuit", "E&xit"}}},
    {"DataMenu", "Dump/Load",
     {{"DataDump", "DUMP (To VARLOX)"}, {"UntitledSeparator", "-"}, {"DataLoad", "LOAD (From VARLOX)"}}},
    {"HelpMenu", "Help", {{"HelpInfo", "Info"}}},
};

} // namespace

TEST(MenuBar, MenusItemsAndSeparatorsInOrder)
{
    QMenuBar menuBar;
    MenuBar1 bar(&menuBar);
    const QList<QAction *> top = menuBar.actions();
    // An exact count makes an extra or missing menu fail before top[m] is indexed.
    ASSERT_EQ(top.size(), static_cast<int>(kMenus.size()));
    for (std::size_t m = 0; m < kMenus.size(); ++m) {
        const MenuExpect &e = kMenus[m];
        SCOPED_TRACE(e.title);
        QMenu *menu = top[m]->menu();
        ASSERT_NE(menu, nullptr);
        // The menu at position m must be the very object MenuBar1 returns for that name, so
        // look-up by name and bar order agree.
        EXPECT_EQ(menu, bar.menu(e.name));
        EXPECT_EQ(top[m]->text(), e.title);
        EXPECT_TRUE(top[m]->isEnabled());
        EXPECT_TRUE(top[m]->shortcut().isEmpty());
        const QList<QAction *> items = menu->actions();
        ASSERT_EQ(items.size(), static_cast<int>(e.items.size()));
        for (std::size_t i = 0; i < e.items.size(); ++i) {
            const auto &[name, text] = e.items[i];
            SCOPED_TRACE(name);
            QAction *a = items[i];
            EXPECT_EQ(a->objectName(), name);
            EXPECT_EQ(a, bar.item(name));
            // Separators are checked only for being separators; their text is not compared.
            if (std::string_view(text) == "-") {
                EXPECT_TRUE(a->isSeparator());
            } else {
                EXPECT_FALSE(a->isSeparator());
                EXPECT_EQ(a->text(), text);
            }
            EXPECT_TRUE(a->isEnabled());
            EXPECT_TRUE(a->isVisible());
            EXPECT_TRUE(a->shortcut().isEmpty());
            // shortcut() gives only the first shortcut, so shortcuts() is checked too.
            EXPECT_TRUE(a->shortcuts().isEmpty());
        }
    }
    // QuitRole marks Exit as the application's quit item, so Qt can place it where the platform
    // puts quit.
    EXPECT_EQ(bar.item("FileQuit")->menuRole(), QAction::QuitRole);
}

TEST(MenuBar, ItemsCallTheHandlerBoundToTheirName)
{
    QMenuBar menuBar;
    MenuBar1 bar(&menuBar);
    QStringList called;
    // Every item that is neither a separator nor Exit gets a handler that records its name;
    // FileQuit gets none.
    QHash<QString, MenuHandler> handlers;
    for (const char *name : {"FileOpen", "FileSaveAs", "DataDump", "DataLoad", "FileNew", "FileUpdate", "HelpInfo"})
        handlers.insert(name, [&called, name] { called << name; return true; });
    AddMenuHandlers(bar, handlers);
    // The items are triggered in a different order from the one their handlers were inserted in.
    for (const char *name : {"FileNew", "HelpInfo", "DataLoad", "FileOpen", "FileSaveAs", "DataDump", "FileUpdate"})
        bar.item(name)->trigger();
    // Exactly these seven names in trigger order show each item called only the handler bound to
    // its own name.
    EXPECT_EQ(called, QStringList({"FileNew", "HelpInfo", "DataLoad", "FileOpen", "FileSaveAs", "DataDump", "FileUpdate"}));
}
