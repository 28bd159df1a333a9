// The whole main window built from all its rows: classes, names, containers,
// pages, placement, keyboard order, event dispatch and the state after building.
#include "FormTestSupport.h"

#include "forms/Canvas.h"
#include "forms/Window1.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using forms::Kind;
using formtest::controlHolding;
using formtest::tabWalk;
using formtest::windowRect;

namespace {

// Each test gets a freshly built Window1. Every handler name the window dispatches is appended to
// dispatched in arrival order, so tests can compare the exact list and count of dispatches.
class WholeWindowForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<Window1>();
        // The observer receives names of the form control name, underscore, event, such as
        // "MixBtn_Action" or "CcL1Ch_CmbBox_TextChanged".
        window->events().setObserver([this](const QString &name) { dispatched << name; });
    }

    // Looks a control up by its row name; an unknown name throws std::out_of_range, as the lookup
    // test in window_test shows.
    QWidget *control(const QString &name) const { return window->control<QWidget>(name); }

    QTabWidget *tabPanel() const { return window->control<QTabWidget>(QStringLiteral("TabPanel1")); }

    // Focus and visibility checks need a shown window that is also the active one; the wait fails
    // the test if activation does not happen.
    void showActive()
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    std::unique_ptr<Window1> window;
    QStringList dispatched;
};

// The controls must be stored in design order 1 to 402 with unique names, and each must be the
// widget the name lookup returns.
TEST_F(WholeWindowForm, HoldsFourHundredAndTwoUniquelyNamedControlsOfTheTenClasses)
{
    const auto &controls = window->controls();
    ASSERT_EQ(controls.size(), 402u);
    std::map<Kind, int> byKind;
    std::set<QString> names;
    int bindings = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto &c = controls[i];
        EXPECT_EQ(c.row.order, int(i) + 1) << c.row.name;
        ++byKind[c.row.kind];
        // Counts the set flag bits from 1 up to and including MouseDown. A list bound to Change
        // and CellBackgroundPaint therefore adds 2 to bindings, and the whole window must total
        // 230.
        for (unsigned bit = 1; bit <= forms::MouseDown; bit <<= 1)
            bindings += (c.row.events & bit) ? 1 : 0;
        // std::set::insert returns false in .second when the name is already present, which flags
        // a duplicate.
        EXPECT_TRUE(names.insert(QString::fromUtf8(c.row.name)).second) << "duplicate " << c.row.name;
        EXPECT_EQ(control(QString::fromUtf8(c.row.name)), c.widget);
    }
    // The ten class counts add up to 402, the full control count, so no row may have a kind
    // outside these ten.
    EXPECT_EQ(byKind[Kind::ComboBox], 169);
    EXPECT_EQ(byKind[Kind::Label], 124);
    EXPECT_EQ(byKind[Kind::Canvas], 56);
    EXPECT_EQ(byKind[Kind::CheckBox], 18);
    EXPECT_EQ(byKind[Kind::GroupBox], 15);
    EXPECT_EQ(byKind[Kind::ListBox], 7);
    EXPECT_EQ(byKind[Kind::PushButton], 7);
    EXPECT_EQ(byKind[Kind::TabPanel], 2);
    EXPECT_EQ(byKind[Kind::TextField], 2);
    EXPECT_EQ(byKind[Kind::PopupMenu], 2);
    EXPECT_EQ(bindings, 230);

    // Selectors are editable, the port menus are not; canvases are picture cells.
    for (const auto &c : controls) {
        // Both selector kinds are built as QComboBox. Editability is the only difference checked
        // here: ComboBox rows are editable, PopupMenu rows are not.
        if (c.row.kind == Kind::ComboBox || c.row.kind == Kind::PopupMenu) {
            auto *box = qobject_cast<QComboBox *>(c.widget);
            ASSERT_NE(box, nullptr) << c.row.name;
            EXPECT_EQ(box->isEditable(), c.row.kind == Kind::ComboBox) << c.row.name;
        }
        if (c.row.kind == Kind::Canvas) {
            EXPECT_NE(qobject_cast<forms::Canvas *>(c.widget), nullptr) << c.row.name;
        }
    }
}

// Each control must lie inside its container's widget and box, and on exactly the main-panel page
// its design order implies.
TEST_F(WholeWindowForm, EveryControlLiesInsideItsContainerOnItsPage)
{
    // Pages of the main tab panel by design order.
    const auto pageOf = [](int order) {
        // Design order decides the page. Order 1 and orders from 398 up are on no page (0); up to
        // 148 and 338 to 397 are page 1; 149 to 307 are page 2; 308 to 337 are page 3. For
        // example, order 320 gives page 3 and order 350 gives page 1.
        if (order == 1 || order >= 398)
            return 0;
        if (order <= 148 || (order >= 338 && order <= 397))
            return 1;
        return order <= 307 ? 2 : 3;
    };
    QTabWidget *tabs = tabPanel();
    for (const auto &c : window->controls()) {
        SCOPED_TRACE(c.row.name);
        const QRect box = windowRect(*window, c.widget);
        if (c.row.container) {
            QWidget *container = control(QString::fromUtf8(c.row.container));
            EXPECT_TRUE(container->isAncestorOf(c.widget));
            // A nested tab panel, and any control whose row names the main tab panel, is checked
            // against the main panel's window box instead of its own container's box.
            const QRect outer = c.row.kind == Kind::TabPanel || container == tabs
                                    ? windowRect(*window, tabs)
                                    : windowRect(*window, container);
            EXPECT_TRUE(outer.contains(box)) << "box outside its container";
        } else {
            // A row without a container sits directly on the content widget, inside the
            // DesignWidth by DesignHeight area from the origin.
            EXPECT_EQ(c.widget->parentWidget(), window->content());
            EXPECT_TRUE(QRect(0, 0, Window1::DesignWidth, Window1::DesignHeight).contains(box));
        }
        const int page = pageOf(c.row.order);
        // Page p is tab index p - 1. The control must lie under exactly the page pageOf gives, and
        // under no page when that is 0.
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(tabs->widget(p - 1)->isAncestorOf(c.widget), p == page) << "page " << p;
    }
}

// Sample boxes in window content coordinates, taken from each page and the top strip, including a
// box nested two group boxes deep.
TEST_F(WholeWindowForm, ControlsStandAtTheirWindowCoordinates)
{
    struct Case {
        const char *name;
        QRect box;
    };
    const Case cases[] = {
        // routing panel
        {"GroupBox5", {310, 542, 800, 188}},
        {"Order0000_PB", {468, 666, 32, 46}},
        {"Order0801_PB", {900, 618, 18, 46}},
        {"Signal0302_PB", {610, 570, 18, 46}},
        {"Signal0000_PB", {448, 666, 18, 46}},
        {"Canvas1", {399, 579, 47, 138}},
        {"MixBtn", {1020, 615, 70, 30}},
        {"LeftShiftBtn", {945, 673, 70, 30}},
        // GLOBAL MIDI, with the box nested two groups deep
        {"GroupBox7", {40, 110, 738, 605}},
        {"CcL1Ch_CmbBox", {104, 167, 62, 23}},
        {"CcF2VOff_CmbBox", {326, 657, 62, 23}},
        {"CcMTVOff_CmbBox", {696, 510, 62, 23}},
        {"CcXpdlVOn_CmbBox", {622, 569, 62, 23}},
        {"Label85", {417, 572, 45, 20}},
        {"Label120", {620, 551, 45, 20}},
        {"GroupBox9", {429, 607, 329, 73}},
        {"MidiInCh_CmbBox", {511, 637, 71, 23}},
        {"Label91", {594, 647, 70, 20}},
        // UTILITY
        {"GroupBox8", {797, 110, 313, 605}},
        {"UtilClickless_CmbBox", {959, 167, 130, 23}},
        {"UtilGroupselect_CmbBox", {817, 644, 130, 23}},
        {"Label110", {978, 573, 100, 20}},
        // SONG / SET
        {"GroupBox10", {40, 110, 1070, 332}},
        {"GroupBox11", {40, 462, 1070, 268}},
        {"List_AvPreset", {609, 158, 246, 263}},
        {"List_AvSong", {608, 511, 246, 199}},
        {"TxtSongTitle", {912, 172, 140, 22}},
        {"SongTitleNumber", {966, 196, 82, 20}},
        {"BpmSBpm_CmbBox", {978, 275, 70, 23}},
        {"SetCopy_Btn", {1016, 538, 60, 22}},
        // top strip
        {"Label132", {830, 13, 80, 20}},
        {"Canvas2", {50, 22, 250, 45}},
        {"ChooseMidiIn_PopMenu", {920, 10, 186, 22}},
        {"ChooseMidiOut_PopMenu", {920, 39, 186, 22}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(windowRect(*window, control(QString::fromUtf8(c.name))), c.box) << c.name;
}

// One control stands for each page and must be visible only while its page is current. The five
// top-strip controls above the panel must stay visible on every page.
TEST_F(WholeWindowForm, OnlyTheShownPageIsVisibleTheTopStripAlways)
{
    showActive();
    QTabWidget *tabs = tabPanel();
    for (int page = 0; page < 3; ++page) {
        tabs->setCurrentIndex(page);
        EXPECT_EQ(control("Order0000_PB")->isVisible(), page == 0);
        EXPECT_EQ(control("MidiInCh_CmbBox")->isVisible(), page == 1);
        EXPECT_EQ(control("TxtSongTitle")->isVisible(), page == 2);
        for (const char *name : {"Label132", "Label133", "Canvas2", "ChooseMidiIn_PopMenu", "ChooseMidiOut_PopMenu"})
            EXPECT_TRUE(control(name)->isVisible()) << name;
    }
}

// The Tab chain on GLOBAL SETTING must visit 82 MIDI selectors, then the 19 UTILITY selectors. The
// row helper expands a prefix and its columns into names; for example, row("B1", {"Ch", "VOn",
// "VOff"}) adds CcB1Ch_CmbBox, CcB1VOn_CmbBox and CcB1VOff_CmbBox.
TEST_F(WholeWindowForm, TabKeyFollowsTheGlobalPagesKeyboardOrder)
{
    showActive();
    tabPanel()->setCurrentIndex(1);
    QStringList expected;
    const auto row = [&](const char *t, std::initializer_list<const char *> columns) {
        for (const char *c : columns)
            expected << QStringLiteral("Cc%1%2_CmbBox").arg(QLatin1String(t), QLatin1String(c));
    };
    const auto whole = {"Ch", "Num", "VOn", "VOff"};
    row("L1", whole);
    row("OR", whole);
    row("L2", whole);
    row("B1", {"Ch", "VOn", "VOff"});
    for (const char *t : {"L3", "B2", "L4", "L5", "C1", "L6", "C2", "C3", "C4", "C5"})
        row(t, whole);
    row("VL", {"Num", "VOn", "VOff"});
    row("F1", {"Ch", "Num", "VOn"});
    row("F2", {"Ch", "Num", "VOn"});
    row("Xpdl", whole);
    row("OL", whole);
    // After the OL row, the chain visits the two MIDI channel selectors, then four cells skipped
    // earlier in their rows, then the MT row last.
    expected << "MidiInCh_CmbBox" << "MidiOutThru_CmbBox";
    expected << "CcF2VOff_CmbBox" << "CcVLCh_CmbBox" << "CcB1Num_CmbBox" << "CcF1VOff_CmbBox";
    row("MT", whole);
    // then the UTILITY group: settings k = 0, 2, 3, ..., 17, 1, 18
    expected << "UtilOpMode_CmbBox" << "UtilHoldBankDown_CmbBox" << "UtilMutePosition_CmbBox"
             << "UtilMaxBankNum_CmbBox" << "UtilDupPcSend_CmbBox" << "UtilTempoSyncWith_CmbBox"
             << "UtilTempoSyncTime_CmbBox" << "UtilXpdlRate_CmbBox" << "UtilFs1_CmbBox" << "UtilFs2_CmbBox"
             << "UtilIsoOutSource_CmbBox" << "UtilLp8Return_CmbBox" << "UtilLp9Return_CmbBox"
             << "UtilLp9SendSprit_CmbBox" << "UtilGlobalPreset_CmbBox" << "UtilLpOnMute_CmbBox"
             << "UtilBpmDisplay_CmbBox" << "UtilClickless_CmbBox" << "UtilGroupselect_CmbBox";
    // Count check for the list itself: 72 from the prefix rows, 2 channel selectors, 4 skipped
    // cells and 4 MT cells make 82, plus 19 UTILITY selectors.
    ASSERT_EQ(expected.size(), 82 + 19);
    // Starting from the first name, tabWalk must produce this exact sequence for the list's
    // length.
    EXPECT_EQ(tabWalk(*window, expected.front(), int(expected.size())), expected);
}

// On SONG / SET, Tab runs through each group in turn: its three lists, then its field and
// selectors, then its COPY button.
TEST_F(WholeWindowForm, TabKeyFollowsTheSongSetPagesListFieldSelectorButtonOrder)
{
    showActive();
    tabPanel()->setCurrentIndex(2);
    const QStringList expected = {"List_Song",      "List_PresetInSong", "List_AvPreset",  "TxtSongTitle",
                                  "BpmSBpm_CmbBox", "SongCopy_CmbBox",   "SongCopy_Btn",   "List_Set",
                                  "List_SongInSet", "List_AvSong",       "SetCopy_CmbBox", "SetCopy_Btn"};
    EXPECT_EQ(tabWalk(*window, expected.front(), int(expected.size())), expected);
}

// On the routing page, only the four buttons take Tab focus. Labels, canvases and group boxes must
// have NoFocus.
TEST_F(WholeWindowForm, TabKeyMovesAmongTheRoutingButtonsOnlyAndCanvasesNeverTakeFocus)
{
    showActive();
    tabPanel()->setCurrentIndex(0);
    const QStringList expected = {"MixBtn", "SpillOverBtn", "RightShiftBtn", "LeftShiftBtn"};
    EXPECT_EQ(tabWalk(*window, expected.front(), int(expected.size())), expected);

    for (const auto &c : window->controls()) {
        if (c.row.kind == Kind::Label || c.row.kind == Kind::Canvas || c.row.kind == Kind::GroupBox) {
            EXPECT_EQ(c.widget->focusPolicy(), Qt::NoFocus) << c.row.name;
        }
    }

    // Clicking a routing cell and a canvas must not take focus. Focus has to stay on LeftShiftBtn,
    // the last name in the Tab sequence.
    QTest::mouseClick(control("Order0301_PB"), Qt::LeftButton);
    QTest::mouseClick(control("Canvas1"), Qt::LeftButton);
    EXPECT_EQ(controlHolding(*window, QApplication::focusWidget()), QStringLiteral("LeftShiftBtn"));
}

// A press and release at (3, 40), in the lower part of a cell, must yield exactly one
// "<name>_MouseDown" for the pressed cell. The release adds no further entry.
TEST_F(WholeWindowForm, PressOnALowerOrderCellDispatchesItsOwnHandlerOnce)
{
    for (const char *name : {"Order0701_PB", "Order0000_PB", "Order0801_PB", "Order0400_PB"}) {
        dispatched.clear();
        QTest::mousePress(control(name), Qt::LeftButton, {}, QPoint(3, 40));
        QTest::mouseRelease(control(name), Qt::LeftButton, {}, QPoint(3, 40));
        EXPECT_EQ(dispatched, QStringList{QStringLiteral("%1_MouseDown").arg(QLatin1String(name))});
    }
}

// Clicks at (5, 5) on top-row order cells, signal cells, both canvases and the routing group box
// must dispatch nothing.
TEST_F(WholeWindowForm, PressOnTopRowConnectorCellOrPictureDispatchesNothing)
{
    for (const char *name : {"Order0002_PB", "Order0802_PB", "Signal0000_PB", "Signal0501_PB", "Signal0802_PB",
                             "Canvas1", "Canvas2", "GroupBox5"})
        QTest::mouseClick(control(name), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(dispatched.isEmpty()) << dispatched.join(' ').toStdString();
}

// Every ComboBox with design order 150 to 307 is on the global page. Typing "7" and Return into
// its line edit must dispatch exactly one "<name>_TextChanged".
TEST_F(WholeWindowForm, EachGlobalPageSelectorDispatchesItsOwnTextChanged)
{
    int selectors = 0;
    for (const auto &c : window->controls()) {
        if (c.row.kind != Kind::ComboBox || c.row.order < 150 || c.row.order > 307)
            continue;
        ++selectors;
        // static_cast relies on each ComboBox row being an editable QComboBox, as the first test
        // checks, so lineEdit() is present.
        auto *box = static_cast<QComboBox *>(c.widget);
        dispatched.clear();
        QTest::keyClicks(box->lineEdit(), "7");
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(dispatched, QStringList{QString::fromUtf8(c.row.name) + "_TextChanged"});
    }
    // There are 101 such selectors: the 19 UTILITY selectors, 80 MIDI cell selectors and the 2
    // MIDI channel selectors.
    EXPECT_EQ(selectors, 19 + 80 + 2);
}

TEST_F(WholeWindowForm, ButtonsAndTheSongTitleDispatchTheirOwnHandlers)
{
    showActive();
    const struct {
        int page;
        const char *button;
    } buttons[] = {{0, "MixBtn"},       {0, "SpillOverBtn"}, {0, "RightShiftBtn"},
                   {0, "LeftShiftBtn"}, {2, "SongCopy_Btn"}, {2, "SetCopy_Btn"}};
    for (const auto &b : buttons) {
        // Each button's page is made current first, so the button is shown and can take the click.
        tabPanel()->setCurrentIndex(b.page);
        dispatched.clear();
        QTest::mouseClick(control(b.button), Qt::LeftButton);
        EXPECT_EQ(dispatched, QStringList{QLatin1String(b.button) + QLatin1String("_Action")});
    }
    dispatched.clear();
    control("TxtSongTitle")->setFocus();
    QTest::keyClick(control("TxtSongTitle"), Qt::Key_A);
    // A key press in the song title must dispatch at least one entry, and every entry must be
    // TxtSongTitle_KeyUp.
    ASSERT_FALSE(dispatched.isEmpty());
    for (const QString &name : dispatched)
        EXPECT_EQ(name, QStringLiteral("TxtSongTitle_KeyUp"));
}

// The two port menus start empty with no current item (index -1). Disabling TabPanel1 disables
// everything on its pages, while the top strip stays enabled.
TEST_F(WholeWindowForm, PortMenusStartUnselectedAndStayEnabledWithTheTabPanelDisabled)
{
    for (const char *name : {"ChooseMidiIn_PopMenu", "ChooseMidiOut_PopMenu"}) {
        auto *menu = window->control<QComboBox>(name);
        EXPECT_EQ(menu->currentIndex(), -1) << name;
        EXPECT_EQ(menu->count(), 0) << name;
    }
    tabPanel()->setEnabled(false);
    for (const char *name : {"Label132", "Label133", "Canvas2", "ChooseMidiIn_PopMenu", "ChooseMidiOut_PopMenu"})
        EXPECT_TRUE(control(name)->isEnabled()) << name;
    for (const char *name : {"Order0000_PB", "MixBtn", "CcL1Ch_CmbBox", "MidiInCh_CmbBox", "List_Song"})
        EXPECT_FALSE(control(name)->isEnabled()) << name;
}

} // namespace
