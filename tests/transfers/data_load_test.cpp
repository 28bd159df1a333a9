// DATA LOAD from the menu command to the end of the dialog, tick by tick,
// against the simulated unit answering at full MIDI speed.

#include "TransferFixture.h"

#include "data/Records.h"
#include "forms/ControlArrays.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

#include <functional>

namespace {

using namespace std::chrono_literals;

const QString kLoadQuestion3 =
    QStringLiteral("The VARLOX must be in\n        SETUP->UTILITY->MIDI SYSEX DATA.\nDo you want to continue?");
const QString kSelectPorts = QStringLiteral("Select a MIDI IN / OUT device !!!");
const QString kLoadQuestion4 = QStringLiteral("The VARLOX must be in\n        SETUP->UTILITY->MIDI SYSEX DATA.\nThe "
                                              "current edit will be changed.\nDo you want to continue?");

struct DataLoad : TransferFixture {
    void SetUp() override
    {
        TransferFixture::SetUp();
        // The unit holds the built-in defaults with a few changes of its own.
        for (int k = 0; k < varlox::kPacketCount; ++k)
            unit.image[k] = mod().SysExBuffer[k];
        const char title[] = "FROM UNIT   ";
        std::copy_n(title, varlox::kTitleLength, unit.image[0].begin() + varlox::kPresetTitle);
        std::copy_n(title, varlox::kTitleLength, unit.image[359].begin() + varlox::kPresetTitle);
        unit.image[0][0] = 0x15; // combination bits of preset 1
        unit.image[505][9] = 0x7E; // a reserved packet
    }

    // Chooses both ports (once), answers Yes and runs the command.
    Window3 *startLoad()
    {
        if (control<QComboBox>("ChooseMidiOut_PopMenu")->currentIndex() < 0)
            chooseBoth();
        prompts->answer(Prompts::Answer::Yes);
        app->_DataLoad_Action();
        return qobject_cast<Window3 *>(open());
    }
    // The first tick, a second after the dialog opened: the request.
    void request(Window3 *load)
    {
        clock.advance(1s);
        load->Timer1_Action();
    }
    // One receive tick, `gap` after the last.
    void tick(Window3 *load, std::chrono::nanoseconds gap = 100ms)
    {
        clock.advance(gap);
        load->Timer2_Action();
    }
    // Ticks until the dialog ends or `limit` ticks have run; the ticks run.
    int runToTheEnd(Window3 *load, int limit = 300)
    {
        int n = 0;
        for (; n < limit && !load->ended(); ++n)
            tick(load);
        return n;
    }

    bool imageIsTheUnits() const
    {
        for (int k = 0; k < varlox::kPacketCount; ++k)
            if (mod().SysExBuffer[k] != unit.image[k] || mod().SysExBufferOld[k] != unit.image[k])
                return false;
        return true;
    }
};

TEST_F(DataLoad, AFullAnswerIsAcceptedAndShown)
{
    control<QComboBox>("PresetCopy_CmbBox")->setCurrentIndex(9);
    mod().PresetCopy = 9;
    Window3 *load = startLoad();
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(prompts->texts(), QStringList{kLoadQuestion3});
    EXPECT_FALSE(tabs()->isEnabled());
    EXPECT_EQ(midi->openStreams(), 2);
    ASSERT_EQ(midi->openCalls.size(), 2u);
    EXPECT_TRUE(midi->openCalls[0].input);
    EXPECT_EQ(midi->openCalls[0].id, kIn);
    EXPECT_GE(midi->openCalls[0].bufferSize, 4096);
    EXPECT_EQ(midi->filters, std::vector<std::int32_t>{0x7FFFFFFE});
    EXPECT_FALSE(midi->openCalls[1].input);
    EXPECT_EQ(midi->openCalls[1].id, kOut);
    EXPECT_EQ(midi->openCalls[1].bufferSize, 10000);
    EXPECT_EQ(unit.dumpRequests, 0); // not before the first tick

    request(load);
    EXPECT_EQ(unit.dumpRequests, 1);
    EXPECT_TRUE(load->findChild<QTimer *>("Timer2")->isActive());
    EXPECT_FALSE(load->findChild<QTimer *>("Timer1")->isActive());
    QStringList labels;
    while (!load->ended() && labels.size() < 300) {
        tick(load);
        labels << label(load);
    }
    EXPECT_EQ(labels.size(), 227); // 22.61 s of wire; done at the next tick
    EXPECT_EQ(labels.front(), "0 %");
    EXPECT_TRUE(labels.contains("50 %"));
    EXPECT_EQ(labels.back(), "100 %");
    EXPECT_EQ(bar(load)->value(), 505);

    EXPECT_TRUE(imageIsTheUnits());
    EXPECT_EQ(mod().SysExType, 1);
    EXPECT_EQ(control<QLineEdit>("TxtPresetTitle")->text(), "FROM UNIT");
    EXPECT_TRUE(control<QListWidget>("List_Preset")->item(0)->text().contains("FROM UNIT"));
    EXPECT_TRUE(control<QListWidget>("List_Preset")->item(359)->text().contains("FROM UNIT"));
    EXPECT_TRUE(app->arrays().SelectIa_ChkBox[0]->isChecked());
    EXPECT_FALSE(app->arrays().SelectIa_ChkBox[1]->isChecked());
    EXPECT_TRUE(app->arrays().SelectIa_ChkBox[2]->isChecked());
    EXPECT_EQ(control<QComboBox>("PresetCopy_CmbBox")->currentIndex(), 0);
    EXPECT_EQ(mod().PresetCopy, 0);
    EXPECT_EQ(prompts->texts().size(), 1); // no message
    expectNothingLeft();
    EXPECT_EQ(midi->closes, 2);

    // Data from the unit counts as unsaved: New asks first. LOAD again asks
    // three lines, since nothing was edited since.
    prompts->clear();
    prompts->answer(Prompts::Answer::Cancel);
    app->_FileNew_Action();
    EXPECT_EQ(prompts->texts(), QStringList{" Do you want to save?"});
    prompts->clear();
    prompts->answer(Prompts::Answer::No);
    app->_DataLoad_Action();
    EXPECT_EQ(prompts->texts(), QStringList{kLoadQuestion3});
}

TEST_F(DataLoad, TheQuestionSaysWhenTheEditWillBeReplaced)
{
    chooseBoth();
    prompts->answer(Prompts::Answer::No);
    app->_DataLoad_Action();
    mod().SysExBuffer[200][50] ^= 1;
    prompts->answer(Prompts::Answer::No);
    app->_DataLoad_Action();
    EXPECT_EQ(prompts->texts(), (QStringList{kLoadQuestion3, kLoadQuestion4}));
    expectNothingLeft();
    EXPECT_TRUE(midi->openCalls.empty());
}

TEST_F(DataLoad, AnInputWithoutAnOutputIsRefused)
{
    choose("ChooseMidiIn_PopMenu");
    app->_DataLoad_Action();
    EXPECT_EQ(prompts->texts(), QStringList{kSelectPorts});
    EXPECT_TRUE(midi->openCalls.empty());
}

TEST_F(DataLoad, RefusalsBeforeTheDialogLeaveNothingOpen)
{
    app->_DataLoad_Action(); // neither port
    chooseOutput();
    app->_DataLoad_Action(); // no input
    EXPECT_EQ(prompts->texts(), (QStringList{kSelectPorts, kSelectPorts}));

    prompts->clear();
    choose("ChooseMidiIn_PopMenu");
    midi->inputOpenResults[kIn] = -9999;
    prompts->answer(Prompts::Answer::Yes);
    app->_DataLoad_Action();
    EXPECT_EQ(prompts->texts(), (QStringList{kLoadQuestion3, "OpenInput returns -9999"}));
    expectNothingLeft();

    // The output fails after the input opened: the input is closed again.
    prompts->clear();
    midi->inputOpenResults.clear();
    midi->outputOpenResults[kOut] = -9999;
    prompts->answer(Prompts::Answer::Yes);
    app->_DataLoad_Action();
    EXPECT_EQ(prompts->texts(), (QStringList{kLoadQuestion3, "OpenOutput returns -9999"}));
    EXPECT_EQ(midi->inputOpens, 1);
    EXPECT_EQ(midi->closes, 1);
    expectNothingLeft();
    EXPECT_EQ(unit.dumpRequests, 0);
}

// Every way a load can fail leaves the data being edited as it was, both
// streams closed and the tab panel usable.
TEST_F(DataLoad, FailuresLeaveTheImageUnchanged)
{
    struct Case {
        const char *what;
        std::function<void(SimulatedUnit::Misbehaviour &)> misbehave;
        // What the user does after the request: nothing, or CANCEL after this many ticks.
        int cancelAfterTicks;
        QStringList messages;
    };
    const QStringList invalid{"Invalid Data !!!"};
    const std::vector<Case> cases = {
        {"a corrupted packet", [](auto &m) { m.corruptPacket = 400; }, -1, invalid},
        {"a packet number out of place", [](auto &m) { m.corruptPacket = 3; m.corruptAt = 8; m.corruptValue = 9; }, -1, invalid},
        {"the request echoed", [](auto &m) { m.echoRequest = true; }, -1, invalid},
        // Inside a message only its F7 is looked for: a damaged answer still
        // comes to its full length and is refused, not waited for.
        {"a status byte inside a packet",
         [](auto &m) { m.corruptPacket = 200; m.corruptAt = 70; m.corruptValue = 0x90; }, -1, invalid},
        {"a second F0 inside a packet",
         [](auto &m) { m.corruptPacket = 511; m.corruptAt = 33; m.corruptValue = 0xF0; }, -1, invalid},
        {"a partial answer, then CANCEL", [](auto &m) { m.stopAfterBytes = 30000; }, 150, {}},
        {"a stall, then CANCEL", [](auto &m) { m.stopAfterBytes = 138 * 300; }, 280, {}},
        {"poll true while every read fails, then CANCEL",
         [](auto &m) { m.failingReads = -1; m.failingReadResult = -10000; }, 20, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        prompts->clear();
        mod().SysExBuffer[7][7] ^= 2; // an edit that must survive
        const auto before = editedImage();
        unit.misbehave = {};
        c.misbehave(unit.misbehave);
        Window3 *load = startLoad();
        ASSERT_NE(load, nullptr);
        request(load);
        const auto wireTime = unit.lastArrival() - clock.now;
        const int ticks = runToTheEnd(load, c.cancelAfterTicks < 0 ? 300 : c.cancelAfterTicks);
        if (c.cancelAfterTicks < 0) { // it ends by itself at the tick after the last byte
            EXPECT_TRUE(load->ended());
            EXPECT_LE(ticks, (wireTime + 99ms) / 100ms);
        } else {
            ASSERT_FALSE(load->ended()) << "after " << ticks << " ticks";
            load->cancel();
            tick(load);
            EXPECT_TRUE(load->ended());
        }
        EXPECT_EQ(prompts->texts().mid(1), c.messages);
        EXPECT_EQ(editedImage(), before);
        EXPECT_EQ(mod().SysExType, 0);
        expectNothingLeft();
        clock.advance(60s); // the rest of the answer has gone by
    }
}

TEST_F(DataLoad, SurplusBytesAfterTheImageAreNotUsed)
{
    unit.misbehave.surplusBytes = 5000;
    Window3 *load = startLoad();
    request(load);
    runToTheEnd(load);
    EXPECT_EQ(prompts->texts().size(), 1);
    EXPECT_TRUE(imageIsTheUnits());
    expectNothingLeft();
}

TEST_F(DataLoad, AGuiStallAtFullSpeedLosesNothing)
{
    Window3 *load = startLoad();
    request(load);
    for (int i = 0; i < 100; ++i)
        tick(load);
    tick(load, 500ms); // no tick for half a second while the unit sends on
    runToTheEnd(load);
    EXPECT_EQ(prompts->texts().size(), 1);
    EXPECT_TRUE(imageIsTheUnits());
    EXPECT_EQ(mod().SysExType, 1);
    expectNothingLeft();
}

// A stall longer than the input's queue can cover (some 5 s): PortMidi
// reports the overflow, and the load ends with a message, the image unchanged.
TEST_F(DataLoad, AQueueOverflowEndsTheLoadWithAMessage)
{
    const auto before = editedImage();
    Window3 *load = startLoad();
    request(load);
    for (int i = 0; i < 20; ++i)
        tick(load);
    tick(load, 6s);
    EXPECT_TRUE(load->ended());
    ASSERT_EQ(prompts->texts().size(), 2);
    EXPECT_TRUE(prompts->texts()[1].contains("overflowed")) << prompts->texts()[1].toStdString();
    EXPECT_EQ(editedImage(), before);
    expectNothingLeft();
}

TEST_F(DataLoad, CancelRoutes)
{
    // CANCEL before the request: no request goes out, the dialog ends at the tick.
    Window3 *load = startLoad();
    QTest::keyClick(load, Qt::Key_Escape);
    request(load);
    EXPECT_TRUE(load->ended());
    EXPECT_EQ(unit.dumpRequests, 0);
    expectNothingLeft();

    // Closing the window amid the answer ends it at once.
    load = startLoad();
    request(load);
    for (int i = 0; i < 30; ++i)
        tick(load);
    load->close();
    EXPECT_TRUE(load->ended());
    EXPECT_EQ(mod().SysExType, 0);
    expectNothingLeft();

    // CANCEL after the last bytes arrived but before the tick: accepted.
    clock.advance(60s);
    load = startLoad();
    request(load);
    for (int i = 0; i < 226; ++i)
        tick(load);
    clock.advance(1s);
    QTest::mouseClick(load->findChild<QPushButton *>("PushButton2"), Qt::LeftButton);
    load->Timer2_Action();
    EXPECT_TRUE(load->ended());
    EXPECT_TRUE(imageIsTheUnits());
    expectNothingLeft();
}

TEST_F(DataLoad, TheDialogAsDesigned)
{
    Window3 *load = startLoad();
    expectTransferDialog(load, "DATA LOAD", "PushButton2", 100);
    EXPECT_EQ(load->findChild<QLabel *>("Label2")->text(), "Data is being Received.");
    EXPECT_EQ(label(load), "0 %");
    EXPECT_EQ(bar(load)->maximum(), 505);
    EXPECT_EQ(bar(load)->value(), 0);
    EXPECT_TRUE(load->findChild<QTimer *>("Timer1")->isActive());
    EXPECT_FALSE(load->findChild<QTimer *>("Timer2")->isActive());

    // One transfer at a time: DUMP and LOAD bring this dialog forward.
    prompts->clear();
    app->_DataDump_Action();
    app->_DataLoad_Action();
    EXPECT_TRUE(prompts->shown().isEmpty());
    EXPECT_EQ(open(), load);
    EXPECT_EQ(midi->openCalls.size(), 2u);
}

} // namespace
