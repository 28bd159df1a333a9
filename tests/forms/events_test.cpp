// Events reach the handler named after the control and the event, only when
// the user acts, never while the window is built or when code sets a value.
#include "FormTestSupport.h"

#include "app/App.h"
#include "forms/SelectorText.h"
#include "support/FakeMidi.h"
#include "support/PopupChoice.h"
#include "support/ScriptedPrompts.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using formtest::Spy;

class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override { spy.attach(window.events()); }

    QComboBox *selectorWithRows(const char *name, const QStringList &rows)
    {
        auto *box = window.control<QComboBox>(name);
        box->addItems(rows); // as the start-up fills the value lists
        return box;
    }

    Window1 window;
    Spy spy;
};

TEST(BuildingTheForm, DispatchesNoEvent)
{
    // Every row of every unit, built into a fresh area with a spy watching
    // from the start.
    EventRouter router;
    Spy spy;
    spy.attach(router);
    QWidget area;
    area.resize(1150, 770);
    const auto built = forms::buildForm(&area, forms::mainWindowRows(), router);
    EXPECT_EQ(built.size(), 402u);
    area.show();
    QApplication::processEvents();
    EXPECT_TRUE(spy.seen.isEmpty()) << spy.seen.join(", ").toStdString();
}

TEST_F(WindowEvents, ShowingTheWindowDispatchesNoEvent)
{
    formtest::showActive(window);
    EXPECT_TRUE(spy.seen.isEmpty()) << spy.seen.join(", ").toStdString();
    window.control<QTabWidget>("TabPanel2")->setCurrentIndex(1);
    window.control<QTabWidget>("TabPanel1")->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_TRUE(spy.seen.isEmpty()) << spy.seen.join(", ").toStdString();
}

// Every selector of the program-change and control-change grids has its own
// handler, whatever its place in the design order.
TEST_F(WindowEvents, EachGridSelectorDispatchesItsOwnTextChanged)
{
    QStringList names;
    for (int n = 1; n <= 8; ++n) {
        for (const char *field : {"Ch", "Num", "Msb", "Lsb"})
            names << QStringLiteral("Pc%1%2_CmbBox").arg(n).arg(field);
        for (const char *field : {"Ch", "Num", "Val"})
            names << QStringLiteral("Cc%1%2_CmbBox").arg(n).arg(field);
    }
    ASSERT_EQ(names.size(), 56);
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        auto *box = window.control<QComboBox>(name);
        box->addItems({"0", "1", "2"});
        spy.seen.clear();
        QTest::keyClicks(box->lineEdit(), "2");
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(spy.seen, QStringList{name + "_TextChanged"});
    }
}

// Every selector of the window, those of the other pages included.
TEST_F(WindowEvents, EverySelectorCommitsToItsOwnHandler)
{
    for (const auto &control : window.controls()) {
        if (control.row.kind != forms::Kind::ComboBox)
            continue;
        SCOPED_TRACE(control.row.name);
        auto *box = qobject_cast<QComboBox *>(control.widget);
        spy.seen.clear();
        QTest::keyClicks(box->lineEdit(), "X");
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(spy.seen, QStringList{QString::fromUtf8(control.row.name) + "_TextChanged"});
    }
}

TEST_F(WindowEvents, SelectorCommitsOnReturnFocusOutOrChosenRowOnly)
{
    formtest::showActive(window);
    QComboBox *box = selectorWithRows("BpmPBpm_CmbBox", {"40", "120", "250"});
    const QString handler = "BpmPBpm_CmbBox_TextChanged";
    const int rows = box->count();
    QLineEdit *edit = box->lineEdit();

    // Typing alone commits nothing, so "120" can be typed whole.
    QTest::keyClicks(edit, "120");
    EXPECT_TRUE(spy.seen.isEmpty());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(spy.seen, QStringList{handler});

    // Return again without an edit, and leaving the field, commit nothing more.
    box->setFocus();
    QApplication::processEvents();
    QTest::keyClick(edit, Qt::Key_Return);
    window.control<QWidget>("BpmPSel_CmbBox")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(spy.seen, QStringList{handler});

    // An edit committed by leaving the field.
    spy.seen.clear();
    box->setFocus();
    QApplication::processEvents();
    edit->selectAll();
    QTest::keyClicks(edit, "77");
    window.control<QWidget>("BpmPSel_CmbBox")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(spy.seen, QStringList{handler});

    // Choosing a row with the arrow keys commits at once.
    spy.seen.clear();
    box->setCurrentIndex(0);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(spy.seen, QStringList{handler});

    // A typed text that is a row commits once, not once per signal.
    spy.seen.clear();
    edit->selectAll();
    QTest::keyClicks(edit, "250");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(spy.seen, QStringList{handler});

    // Return never adds the typed text as a row.
    edit->selectAll();
    QTest::keyClicks(edit, "999");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(box->count(), rows);
    EXPECT_EQ(box->findText("999"), -1);
}

TEST_F(WindowEvents, SelectorChosenFromItsListCommitsOnce)
{
    formtest::showActive(window);
    QComboBox *box = selectorWithRows("XpdlPCh_CmbBox", {"1", "2", "3"});
    box->showPopup();
    QApplication::processEvents();
    QAbstractItemView *view = box->view();
    const QRect row = view->visualRect(view->model()->index(2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
    QApplication::processEvents();
    EXPECT_EQ(box->currentText(), "3");
    EXPECT_EQ(spy.seen, QStringList{"XpdlPCh_CmbBox_TextChanged"});
}

// Opening a selector's own list moves the focus into the list, and closing
// it again without a choice brings the focus back: neither commits, whether
// the typed text is part of a row or a whole row. The text stays as typed;
// the user types on or not, and Return or the focus moving to another
// control commits it.
TEST_F(WindowEvents, ASelectorsOwnListCommitsOnlyAChosenRow)
{
    formtest::showActive(window);
    QComboBox *box = selectorWithRows("BpmPBpm_CmbBox", {"40", "120", "250"});
    QComboBox *other = window.control<QComboBox>("BpmPSel_CmbBox");
    const QString handler = "BpmPBpm_CmbBox_TextChanged";
    const auto pressReturn = [](QComboBox *b) { QTest::keyClick(b->lineEdit(), Qt::Key_Return); };
    const auto pressTab = [](QComboBox *b) { QTest::keyClick(b->lineEdit(), Qt::Key_Tab); };
    const auto clickOther = [&](QComboBox *b) {
        clickInWindow(b, other->mapTo(b->window(), other->rect().center()));
        EXPECT_TRUE(other->hasFocus());
    };
    const struct {
        const char *what;
        const char *typed, *more;
        void (*open)(QComboBox *);
        void (*close)(QComboBox *);
        std::function<void(QComboBox *)> commit;
    } cases[] = {
        {"part of a row, arrow, Escape, typed on, Return", "12", "0", openListByArrow, closeListByEscape, pressReturn},
        {"part of a row, Alt+Down, click outside, Tab", "12", "", openListByAltDown, closeListByClickOutside, pressTab},
        {"a whole row, arrow, click outside, click on another control", "120", "", openListByArrow,
         closeListByClickOutside, clickOther},
        {"a whole row, Alt+Down, Escape, Return", "120", "", openListByAltDown, closeListByEscape, pressReturn},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        box->setCurrentIndex(0);
        box->setFocus();
        QApplication::processEvents();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), c.typed);
        spy.seen.clear();
        c.open(box);
        EXPECT_TRUE(listOpen(box));
        c.close(box);
        EXPECT_FALSE(listOpen(box));
        EXPECT_TRUE(box->hasFocus());
        EXPECT_TRUE(spy.seen.isEmpty()) << spy.seen.join(", ").toStdString();
        EXPECT_EQ(box->lineEdit()->text(), c.typed);

        QTest::keyClicks(box->lineEdit(), c.more);
        c.commit(box);
        EXPECT_EQ(box->currentText(), QString::fromLatin1(c.typed) + c.more); // no handler bound here
        EXPECT_EQ(spy.seen, QStringList{handler}) << spy.seen.join(", ").toStdString();
    }

    // Nor does the context menu of the field, opened and closed.
    box->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(box->lineEdit(), "7");
    spy.seen.clear();
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                      box->lineEdit()->mapTo(&window, box->lineEdit()->rect().center()));
    QWidget *menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->parentWidget(), box->lineEdit());
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(spy.seen.isEmpty()) << spy.seen.join(", ").toStdString();

    // A row chosen from the list after typing commits at once, once: by mouse
    // and by keyboard.
    for (const bool mouse : {true, false}) {
        SCOPED_TRACE(mouse ? "mouse" : "keyboard");
        box->setCurrentIndex(0);
        box->setFocus();
        QApplication::processEvents();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), "12");
        spy.seen.clear();
        if (mouse) {
            chooseListRowByMouse(box, 2);
        } else {
            openListByAltDown(box);
            QTest::keyClick(box->view(), Qt::Key_Down);
            QTest::keyClick(box->view(), Qt::Key_Down);
            QTest::keyClick(box->view(), Qt::Key_Return);
        }
        EXPECT_FALSE(listOpen(box));
        EXPECT_EQ(box->currentText(), "250");
        EXPECT_EQ(spy.seen, QStringList{handler}) << spy.seen.join(", ").toStdString();
    }
}

TEST_F(WindowEvents, ValuesSetFromCodeDispatchNothing)
{
    QComboBox *box = selectorWithRows("Pc1Ch_CmbBox", {"1", "2", "3"});
    box->setCurrentIndex(2);
    box->setEditText("7");
    box->setCurrentIndex(-1);
    box->clearEditText();
    box->setEditText("zz");
    EXPECT_EQ(forms::matchSelectorText(box), 0);
    window.control<QLineEdit>("TxtPresetTitle")->setText("FROM CODE");
    window.control<QCheckBox>("L1ChkBox")->setChecked(true);
    EXPECT_TRUE(spy.seen.isEmpty()) << spy.seen.join(", ").toStdString();
}

TEST_F(WindowEvents, TitleFieldReportsKeysAndEveryUserEdit)
{
    auto *field = window.control<QLineEdit>("TxtPresetTitle");
    QStringList keys, texts;
    window.events().bind("TxtPresetTitle_KeyUp", [&](const EventArgs &args) {
        EXPECT_EQ(args.sender, field);
        keys << args.key;
        texts << field->text();
        return false;
    });

    QTest::keyClick(field, 'A');
    EXPECT_TRUE(keys.contains("A")) << keys.join("|").toStdString();
    EXPECT_EQ(texts.last(), "A");
    for (const QString &name : spy.seen)
        EXPECT_EQ(name, "TxtPresetTitle_KeyUp");

    // Pasted text reaches the handler without any key.
    keys.clear();
    texts.clear();
    QApplication::clipboard()->setText("PASTED");
    field->selectAll();
    field->paste();
    EXPECT_EQ(texts, QStringList{"PASTED"});

    // The field holds at most 12 characters.
    field->clear();
    QTest::keyClicks(field, "ABCDEFGHIJKLM");
    EXPECT_EQ(field->text(), "ABCDEFGHIJKL");
}

TEST_F(WindowEvents, ButtonsAndCheckBoxesReportClicks)
{
    formtest::showActive(window);
    QTest::mouseClick(window.control<QCheckBox>("OLChkBox"), Qt::LeftButton);
    QTest::mouseClick(window.control<QPushButton>("PresetCopy_Btn"), Qt::LeftButton);
    EXPECT_EQ(spy.seen, (QStringList{"OLChkBox_Action", "PresetCopy_Btn_Action"}));
    EXPECT_TRUE(window.control<QCheckBox>("OLChkBox")->isChecked());
}

// The port pop-up menus report the user's choice of a row, never rows or
// choices made by code.
TEST_F(WindowEvents, PopupMenusReportOnlyTheUsersChoice)
{
    formtest::showActive(window);
    int menus = 0;
    for (const auto &control : window.controls()) {
        if (control.row.kind != forms::Kind::PopupMenu)
            continue;
        ++menus;
        SCOPED_TRACE(control.row.name);
        auto *menu = qobject_cast<QComboBox *>(control.widget);
        spy.seen.clear();
        menu->addItems({"Port A", "Port B"}); // the first row gets selected here
        menu->setCurrentIndex(-1);
        menu->setCurrentIndex(0);
        EXPECT_TRUE(spy.seen.isEmpty());
        // The user opens the list and chooses the next row.
        menu->setFocus();
        choosePopupRow(menu, 1);
        EXPECT_EQ(menu->currentIndex(), 1);
        EXPECT_EQ(spy.seen, QStringList{QString::fromUtf8(control.row.name) + "_Change"});
    }
    EXPECT_EQ(menus, 2);
}

TEST_F(WindowEvents, ClickOnACaptionReachesTheBoxBeneath)
{
    formtest::showActive(window);
    // "L1" stands 14 points above its box and is 20 high: it covers the box's top.
    auto *box = window.control<QCheckBox>("L1ChkBox");
    QWidget *group = box->parentWidget();
    const QPoint top = box->mapTo(group, QPoint(10, 2));
    EXPECT_EQ(group->childAt(top), box);
}

TEST_F(WindowEvents, ListReportsSelectionAndLetsHandlerPaintRowBackgrounds)
{
    formtest::showActive(window);
    auto *list = window.control<QListWidget>("List_Preset");
    for (int i = 0; i < 5; ++i)
        list->addItem(QString());
    struct Cell {
        int row, column, width, height;
    };
    std::vector<Cell> cells;
    window.events().bind("List_Preset_CellBackgroundPaint", [&](const EventArgs &args) {
        EXPECT_EQ(args.sender, list);
        cells.push_back({args.row, args.column, args.width, args.height});
        args.painter->fillRect(0, 0, args.width, args.height, QColor(235, 235, 235));
        return false;
    });
    QApplication::processEvents();
    spy.seen.clear();

    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(spy.seen.count("List_Preset_Change"), 1);

    cells.clear();
    const QImage image = list->viewport()->grab().toImage();
    ASSERT_FALSE(cells.empty());
    for (const Cell &cell : cells) {
        EXPECT_EQ(cell.column, 0);
        EXPECT_GT(cell.width, 200);
        EXPECT_GT(cell.height, 0);
    }
    const QRect first = list->visualItemRect(list->item(0));
    EXPECT_EQ(image.pixelColor(first.center()), QColor(235, 235, 235));
    // The handler returns false: the selection highlight is still drawn over it.
    EXPECT_NE(image.pixelColor(second.center()), QColor(235, 235, 235));
}

} // namespace

// A handler is bound only by a name some control of the form raises, and only
// once: a misspelt name or a second binding stops start-up with the name.
TEST(BindingHandlers, RefusesUnknownNamesAndSecondBindingsNamingThem)
{
    Window1 window;
    EventRouter &events = window.events();
    auto throwsNaming = [](const std::function<void()> &bind, const std::string &name) {
        try {
            bind();
            ADD_FAILURE() << "no exception for " << name;
        } catch (const std::logic_error &e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    };
    const EventRouter::Handler none = [](const EventArgs &) { return false; };

    // Names no control raises: a misspelt control, an event of another kind.
    throwsNaming([&] { events.bind("Pc1Chx_CmbBox_TextChanged", none); }, "Pc1Chx_CmbBox_TextChanged");
    throwsNaming([&] { events.bind("Pc1Ch_CmbBox_Action", none); }, "Pc1Ch_CmbBox_Action");
    throwsNaming([&] { events.bind(window.control<QWidget>("Label1"), forms::Action, none); }, "Label1_Action");

    // By name or by control, the first binding holds and a second is refused.
    int calls = 0;
    events.bindAction(window.control<QWidget>("PresetCopy_Btn"), forms::Action, [&] { ++calls; });
    throwsNaming([&] { events.bind("PresetCopy_Btn_Action", none); }, "PresetCopy_Btn_Action");
    QTest::mouseClick(window.control<QPushButton>("PresetCopy_Btn"), Qt::LeftButton);
    EXPECT_EQ(calls, 1);
}

// The program's own bindings all name controls of the form: building the
// application binds every editor's handlers without a refusal.
TEST(BindingHandlers, TheProgramsBindingsAreAllAccepted)
{
    EXPECT_NO_THROW({
        App app(std::make_unique<FakeMidiBackend>(std::vector<std::optional<FakeDevice>>{}),
                std::make_unique<ScriptedPrompts>());
    });
}
