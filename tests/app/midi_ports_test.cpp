// The MIDI device lists of the port pop-ups and the choice of the ports.

#include "data/Module1.h"
#include "forms/EventRouter.h"
#include "forms/Window1.h"
#include "midi/MidiKit.h"
#include "app/MidiPorts.h"
#include "support/FakeMidi.h"
#include "support/PopupChoice.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using varlox::Module1;

// The pop-up's row texts, top to bottom; an empty pop-up gives an empty vector.
std::vector<QString> rowsOf(const QComboBox &menu)
{
    std::vector<QString> rows;
    for (int r = 0; r < menu.count(); ++r)
        rows.push_back(menu.itemText(r));
    return rows;
}

// The two pop-ups' change events, as the main window's form declares them.
void declarePortEvents(EventRouter &events)
{
    // Both uses here declare these names before BindMidiPortHandlers binds handlers to them.
    events.declare("ChooseMidiIn_PopMenu_Change");
    events.declare("ChooseMidiOut_PopMenu_Change");
}

// A copy of the first n entries of a device table such as MidiInCnt; n must not exceed the table's
// length.
template <class Table>
std::vector<std::int64_t> firstEntries(const Table &table, int n)
{
    return std::vector<std::int64_t>(table.begin(), table.begin() + n);
}

// The device at index 3 gives no information and appears in neither list, but it still holds an
// index.
struct PortsFixture : ::testing::Test {
    // 0: output only "A", 1: both "B", 2: input only "C", 3: no information
    FakeMidiBackend backend{{FakeDevice{"A", false, true}, FakeDevice{"B", true, true},
                             FakeDevice{"C", true, false}, std::nullopt}};
    MidiKit kit{backend};
    std::unique_ptr<Module1> m = std::make_unique<Module1>();
    QComboBox midiIn, midiOut;
    EventRouter events;

    void SetUp() override
    {
        // Lists the devices into both pop-ups and Module1's tables, then binds the change handlers
        // that choose() dispatches to.
        ListMidiDevices(kit, &midiIn, &midiOut, *m);
        declarePortEvents(events);
        BindMidiPortHandlers(events, *m);
    }

    // The user picks `row` of `menu`: the pop-up shows it, then its change event runs.
    void choose(QComboBox &menu, int row, const char *handler)
    {
        // The event carries only the pop-up as sender, so the row must already be current when it
        // is dispatched.
        menu.setCurrentIndex(row);
        EventArgs args;
        args.sender = &menu;
        events.dispatch(QString::fromLatin1(handler), args);
    }
};

TEST_F(PortsFixture, ListsEachDirectionWithItsDeviceIds)
{
    EXPECT_EQ(rowsOf(midiIn), (std::vector<QString>{"B", "C"}));
    // Ids are indices in the backend's list: input rows B and C hold 1 and 2, and the entry after
    // the last row stays 0. That is the same as device 0, so the row count comes from the pop-up,
    // not the table.
    EXPECT_EQ(firstEntries(m->MidiInCnt, 3), (std::vector<std::int64_t>{1, 2, 0}));
    EXPECT_EQ(rowsOf(midiOut), (std::vector<QString>{"A", "B"}));
    EXPECT_EQ(firstEntries(m->MidiOutCnt, 3), (std::vector<std::int64_t>{0, 1, 0}));
    // Nothing chosen, nothing locked, nothing opened.
    EXPECT_EQ(midiIn.currentIndex(), -1);
    EXPECT_EQ(midiOut.currentIndex(), -1);
    EXPECT_TRUE(midiIn.isEnabled());
    EXPECT_TRUE(midiOut.isEnabled());
    EXPECT_EQ(m->MidiInID, 0);
    EXPECT_EQ(m->MidiOutID, 0);
    EXPECT_TRUE(backend.openCalls.empty());
}

TEST_F(PortsFixture, ChoosingARowRecordsItsDeviceAndLocksOnlyThatPopup)
{
    // Row 1 of the input list is C, and MidiInCnt[1] is 2, so MidiInID becomes 2.
    choose(midiIn, 1, "ChooseMidiIn_PopMenu_Change");
    EXPECT_EQ(m->MidiInID, 2);
    EXPECT_FALSE(midiIn.isEnabled());
    EXPECT_TRUE(midiOut.isEnabled());
    EXPECT_EQ(m->MidiOutID, 0);

    m->MidiOutID = 77; // shows that choosing row 0 really stores device 0
    // Row 0 of the output list is A with table entry 0, so MidiOutID goes from 77 to 0.
    choose(midiOut, 0, "ChooseMidiOut_PopMenu_Change");
    EXPECT_EQ(m->MidiOutID, 0);
    EXPECT_FALSE(midiOut.isEnabled());
    EXPECT_EQ(m->MidiInID, 2);
    // Choosing records an id and locks a pop-up; it opens no port.
    EXPECT_TRUE(backend.openCalls.empty());
}

TEST_F(PortsFixture, AChangeWithNoRowChosenDoesNothing)
{
    m->MidiInID = 5;
    // With row -1 dispatched, both handlers leave the ids (5 and 0) and the enabled state as they
    // were.
    choose(midiIn, -1, "ChooseMidiIn_PopMenu_Change");
    choose(midiOut, -1, "ChooseMidiOut_PopMenu_Change");
    EXPECT_EQ(m->MidiInID, 5);
    EXPECT_EQ(m->MidiOutID, 0);
    EXPECT_TRUE(midiIn.isEnabled());
    EXPECT_TRUE(midiOut.isEnabled());
}

TEST(MidiDeviceLists, EdgeCases)
{
    struct Case {
        const char *what;
        std::vector<std::optional<FakeDevice>> devices;
        std::vector<QString> inRows;
        std::vector<std::int64_t> inIds;
        std::vector<QString> outRows;
        std::vector<std::int64_t> outIds;
    };
    // "missing information first" shows the skipped device still uses index 0, so In is 1; the
    // same names are told apart only by ids 0 and 1; a device with neither direction joins no list
    // but still uses index 0.
    const std::vector<Case> cases = {
        {"no device", {}, {}, {}, {}, {}},
        {"input only, output only, both",
         {FakeDevice{"In", true, false}, FakeDevice{"Out", false, true}, FakeDevice{"Both", true, true}},
         {"In", "Both"}, {0, 2}, {"Out", "Both"}, {1, 2}},
        {"missing information first", {std::nullopt, FakeDevice{"In", true, false}}, {"In"}, {1}, {}, {}},
        {"same names",
         {FakeDevice{"USB MIDI", true, true}, FakeDevice{"USB MIDI", true, true}},
         {"USB MIDI", "USB MIDI"}, {0, 1}, {"USB MIDI", "USB MIDI"}, {0, 1}},
        {"neither direction", {FakeDevice{"Odd", false, false}, FakeDevice{"Out", false, true}}, {}, {}, {"Out"}, {1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeMidiBackend backend(c.devices);
        MidiKit kit(backend);
        auto m = std::make_unique<Module1>();
        QComboBox midiIn, midiOut;
        ListMidiDevices(kit, &midiIn, &midiOut, *m);
        EXPECT_EQ(rowsOf(midiIn), c.inRows);
        EXPECT_EQ(firstEntries(m->MidiInCnt, int(c.inIds.size())), c.inIds);
        EXPECT_EQ(rowsOf(midiOut), c.outRows);
        EXPECT_EQ(firstEntries(m->MidiOutCnt, int(c.outIds.size())), c.outIds);
        EXPECT_EQ(midiIn.currentIndex(), -1);
        EXPECT_EQ(midiOut.currentIndex(), -1);
    }
}

TEST(MidiDeviceLists, MoreDevicesThanTheTableHoldsListsTheFirstOnes)
{
    std::vector<std::optional<FakeDevice>> devices;
    // 150 input devices, of which the 75 with even index are also outputs.
    for (int i = 0; i < 150; ++i)
        devices.push_back(FakeDevice{"Port " + std::to_string(i), true, i % 2 == 0});
    FakeMidiBackend backend(devices);
    MidiKit kit(backend);
    auto m = std::make_unique<Module1>();
    QComboBox midiIn, midiOut;
    ListMidiDevices(kit, &midiIn, &midiOut, *m);

    // The input list stops at the table's size instead of 150; row 100 is read, so that size is
    // above 100.
    ASSERT_EQ(midiIn.count(), varlox::kMidiDeviceTableSize);
    EXPECT_EQ(midiIn.itemText(100), "Port 100");
    EXPECT_EQ(m->MidiInCnt[100], 100);
    // Output row k holds id 2k, so row 74 holds 148.
    EXPECT_EQ(midiOut.count(), 75); // the even ids 0..148 fit
    EXPECT_EQ(m->MidiOutCnt[74], 148);

    EventRouter events;
    declarePortEvents(events);
    BindMidiPortHandlers(events, *m);
    // Row 100 maps through MidiInCnt[100] = 100, so a choice deep in a full table still reaches
    // its device.
    midiIn.setCurrentIndex(100);
    EventArgs args;
    args.sender = &midiIn;
    events.dispatch("ChooseMidiIn_PopMenu_Change", args);
    EXPECT_EQ(m->MidiInID, 100);
}

TEST(MidiDeviceLists, ListingRaisesNoChangeSignal)
{
    FakeMidiBackend backend({FakeDevice{"B", true, true}});
    MidiKit kit(backend);
    auto m = std::make_unique<Module1>();
    QComboBox midiIn, midiOut;
    // The spies are attached before listing; adding the first item to an empty QComboBox normally
    // makes it current and emits currentIndexChanged, and counts of 0 show listing does not.
    QSignalSpy inChanged(&midiIn, &QComboBox::currentIndexChanged);
    QSignalSpy outChanged(&midiOut, &QComboBox::currentIndexChanged);
    ListMidiDevices(kit, &midiIn, &midiOut, *m);
    EXPECT_EQ(inChanged.count(), 0);
    EXPECT_EQ(outChanged.count(), 0);
}

// In the real window only a row chosen from the opened list is a choice: a
// wheel notch, an arrow key or a typed letter over the closed pop-up chooses
// nothing, so scrolling or tabbing past a port cannot lock it to a device.
TEST(MidiDeviceLists, OnlyARowChosenFromTheOpenedListIsAChoice)
{
    FakeMidiBackend backend({FakeDevice{"A", false, true}, FakeDevice{"B", true, true}, FakeDevice{"C", true, false}});
    MidiKit kit(backend);
    auto m = std::make_unique<Module1>();
    // Window1 supplies the real pop-ups and its own event router, so handlers are bound to
    // window.events() rather than to a separate router.
    Window1 window;
    auto *midiIn = window.control<QComboBox>("ChooseMidiIn_PopMenu");
    auto *midiOut = window.control<QComboBox>("ChooseMidiOut_PopMenu");
    // Not editable, so typed letters search the rows and enter no text.
    EXPECT_FALSE(midiIn->isEditable());
    ListMidiDevices(kit, midiIn, midiOut, *m);
    BindMidiPortHandlers(window.events(), *m);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    m->MidiInID = m->MidiOutID = 77; // no device has this id

    // Sends a wheel event at the pop-up's centre; 120 is one notch up and -120 one notch down.
    const auto wheel = [](QComboBox *menu, int notch) {
        const QPointF at = QRectF(menu->rect()).center();
        QWheelEvent event(at, menu->mapToGlobal(at), QPoint(), QPoint(0, notch), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(menu, &event);
    };
    struct Gesture {
        const char *what;
        std::function<void(QComboBox *)> act;
    };
    const std::vector<Gesture> gestures = {
        {"wheel notch down", [&](QComboBox *menu) { wheel(menu, -120); }},
        {"wheel notch up", [&](QComboBox *menu) { wheel(menu, 120); }},
        {"Down", [](QComboBox *menu) { QTest::keyClick(menu, Qt::Key_Down); }},
        {"Up", [](QComboBox *menu) { QTest::keyClick(menu, Qt::Key_Up); }},
        {"Page Down", [](QComboBox *menu) { QTest::keyClick(menu, Qt::Key_PageDown); }},
        {"End", [](QComboBox *menu) { QTest::keyClick(menu, Qt::Key_End); }},
        {"Home", [](QComboBox *menu) { QTest::keyClick(menu, Qt::Key_Home); }},
        {"a device's first letter", [](QComboBox *menu) { QTest::keyClicks(menu, "bc"); }},
    };
    for (const Gesture &g : gestures) {
        for (QComboBox *menu : {midiIn, midiOut}) {
            SCOPED_TRACE(std::string(g.what) + " on " + menu->objectName().toStdString());
            {
                // Each gesture on an open, unchosen pop-up.
                const QSignalBlocker block(menu);
                menu->setCurrentIndex(-1);
                menu->setEnabled(true);
            }
            menu->setFocus();
            g.act(menu);
            // After the gesture there is still no row, the pop-up is still enabled, and the
            // gesture did not open the list.
            EXPECT_EQ(menu->currentIndex(), -1);
            EXPECT_TRUE(menu->isEnabled());
            EXPECT_FALSE(menu->view()->isVisible());
        }
    }
    // Ids still 77 after all gestures on both pop-ups show that none of them ran a change handler.
    EXPECT_EQ(m->MidiInID, 77);
    EXPECT_EQ(m->MidiOutID, 77);

    // Opened with the keyboard, a row is chosen with the arrow keys and Return.
    midiIn->setFocus();
    openPopupAt(midiIn, 1);
    ASSERT_TRUE(midiIn->view()->isVisible());
    EXPECT_EQ(m->MidiInID, 77) << "moving in the opened list is no choice yet";
    // Return in the open list commits row 1 (C, device 2), which records the id and locks only the
    // input pop-up.
    QTest::keyClick(midiIn->view(), Qt::Key_Return);
    EXPECT_EQ(midiIn->currentIndex(), 1);
    EXPECT_EQ(m->MidiInID, 2);
    EXPECT_FALSE(midiIn->isEnabled());
    EXPECT_TRUE(midiOut->isEnabled());

    // Opened with the mouse, a click on a row chooses it.
    QTest::mouseClick(midiOut, Qt::LeftButton);
    ASSERT_TRUE(midiOut->view()->isVisible());
    QAbstractItemView *list = midiOut->view();
    // The centre of row 0 in the list's viewport; the pointer moves there before the click, as a
    // user's would.
    const QPoint row0 = list->visualRect(list->model()->index(0, 0)).center();
    QTest::mouseMove(list->viewport(), row0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row0);
    EXPECT_EQ(midiOut->currentIndex(), 0);
    // Row 0 is A, device 0, replacing the 77 set earlier, and the output pop-up is locked as well.
    EXPECT_EQ(m->MidiOutID, 0);
    EXPECT_FALSE(midiOut->isEnabled());
}

} // namespace
