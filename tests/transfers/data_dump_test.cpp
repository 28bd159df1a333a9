// DATA DUMP from the menu command to the end of the dialog, tick by tick,
// against the simulated unit.

#include "TransferFixture.h"

#include <QCloseEvent>
#include <QSignalSpy>

#include <functional>
#include <numeric>

namespace {

const QString kDumpQuestion = QStringLiteral(
    "The VARLOX must be in\n        SETUP->UTILITY->MIDI SYSEX DATA.\nThe VARLOX data will be changed.\nDo you want to continue?");

struct DataDump : TransferFixture {
    // Chooses the output, answers Yes and runs the command: the dialog open.
    Window2 *startDump()
    {
        chooseOutput();
        prompts->answer(Prompts::Answer::Yes);
        app->_DataDump_Action();
        return qobject_cast<Window2 *>(open());
    }
    std::vector<int> packetsUpTo(int k)
    {
        std::vector<int> packets(std::size_t(k + 1));
        std::iota(packets.begin(), packets.end(), 0);
        return packets;
    }
};

TEST_F(DataDump, SendsTheWholeImageOnePacketPerTickThenEnds)
{
    mod().SysExBuffer[42][7] = 0x33; // an edit goes out with the rest
    const auto image = editedImage();
    Window2 *dump = startDump();
    ASSERT_NE(dump, nullptr);
    EXPECT_EQ(prompts->texts(), QStringList{kDumpQuestion});
    expectOnlyTheOutputOpen();
    EXPECT_EQ(label(dump), "0 %");
    EXPECT_EQ(bar(dump)->maximum(), 505);
    EXPECT_TRUE(unit.received.empty()); // nothing before the first tick

    QStringList labels;
    for (int tick = 0; tick < varlox::kPacketCount; ++tick) {
        dump->Timer2_Action();
        ASSERT_EQ(unit.received.size(), std::size_t(tick + 1));
        labels << label(dump);
        if (tick == 504) {
            EXPECT_LT(bar(dump)->value(), bar(dump)->maximum());
        }
    }
    EXPECT_EQ(bar(dump)->value(), bar(dump)->maximum());
    EXPECT_EQ(labels[4], "0 %");
    EXPECT_EQ(labels[5], "1 %");
    EXPECT_EQ(labels[255], "51 %");
    EXPECT_EQ(labels[499], "99 %");
    EXPECT_EQ(labels[500], "100 %");
    EXPECT_EQ(labels[511], "100 %");
    EXPECT_TRUE(std::is_sorted(labels.begin(), labels.end(),
                               [](const QString &a, const QString &b) { return a.split(' ')[0].toInt() < b.split(' ')[0].toInt(); }));

    QSignalSpy ended(dump, &TransferDialog::transferEnded);
    EXPECT_EQ(midi->openStreams(), 1); // the end comes one tick after the last packet
    dump->Timer2_Action();
    EXPECT_EQ(ended.count(), 1);
    expectNothingLeft();
    EXPECT_EQ(midi->closes, 1);

    EXPECT_EQ(unit.packetsReceived, packetsUpTo(varlox::kPacketCount - 1));
    for (const auto &message : unit.received)
        EXPECT_EQ(message.size(), std::size_t(varlox::kPacketSize));
    EXPECT_EQ(unit.serialisedImage(), image);
    for (int k = 0; k < varlox::kPacketCount; ++k)
        ASSERT_EQ(unit.image[k], mod().SysExBuffer[k]) << k;
    for (const auto &write : midi->writes)
        EXPECT_EQ(write.result, 0); // nothing the library would refuse
}

// CANCEL and Escape end the dump at the next tick, closing the window at
// once; either way no packet follows the one sent.
TEST_F(DataDump, AnyCancelStopsAfterThePacketSent)
{
    for (const int k : {-1, 0, 300}) {
        for (const CancelRoute &route : cancelRoutes("PushButton1")) {
            SCOPED_TRACE(std::string(route.what) + " after packet " + std::to_string(k));
            unit.packetsReceived.clear();
            const int closes = midi->closes;
            Window2 *dump = startDump();
            ASSERT_NE(dump, nullptr);
            for (int tick = 0; tick <= k; ++tick)
                dump->Timer2_Action();
            route.cancel(dump);
            EXPECT_EQ(dump->ended(), route.atOnce);
            if (!dump->ended())
                dump->Timer2_Action();
            EXPECT_TRUE(dump->ended());
            EXPECT_EQ(unit.packetsReceived, packetsUpTo(k));
            EXPECT_EQ(midi->closes, closes + 1);
            expectNothingLeft();
        }
    }
}

// Quitting the program closes every window; the dump's dialog takes the
// close (an ignored one would refuse the quit) and ends its transfer.
TEST_F(DataDump, QuittingEndsTheDump)
{
    Window2 *dump = startDump();
    dump->Timer2_Action();
    QCloseEvent close;
    QCoreApplication::sendEvent(dump, &close);
    EXPECT_TRUE(close.isAccepted());
    EXPECT_EQ(unit.packetsReceived, packetsUpTo(0));
    expectNothingLeft();
}

TEST_F(DataDump, RefusalsLeaveNothingOpen)
{
    // No output chosen: the message, no question.
    app->_DataDump_Action();
    EXPECT_EQ(prompts->texts(), QStringList{"Select a MIDI OUT device !!!"});
    expectNothingLeft();
    EXPECT_TRUE(midi->openCalls.empty());

    // No at the question.
    prompts->clear();
    chooseOutput();
    prompts->answer(Prompts::Answer::No);
    app->_DataDump_Action();
    EXPECT_EQ(prompts->texts(), QStringList{kDumpQuestion});
    expectNothingLeft();
    EXPECT_TRUE(midi->openCalls.empty());

    // The output does not open.
    prompts->clear();
    midi->outputOpenResults[kOut] = -9999;
    prompts->answer(Prompts::Answer::Yes);
    app->_DataDump_Action();
    EXPECT_EQ(prompts->texts(), (QStringList{kDumpQuestion, "OpenOutput returns -9999"}));
    expectNothingLeft();
    EXPECT_EQ(midi->openCalls.size(), 1u);
    EXPECT_TRUE(unit.received.empty());
}

TEST_F(DataDump, SendsTheImageAsConfirmedWhateverHappensMeanwhile)
{
    mod().SysExBuffer[3][3] = 0x44;
    const auto image = editedImage();
    Window2 *dump = startDump();
    for (int tick = 0; tick < 10; ++tick)
        dump->Timer2_Action();

    // File New (after its save question) and a second DUMP meanwhile.
    prompts->answer(Prompts::Answer::No);
    app->_FileNew_Action();
    EXPECT_EQ(mod().SysExBuffer[3][3], 0); // the defaults are being edited now
    prompts->clear();
    app->_DataDump_Action();
    app->_DataLoad_Action();
    EXPECT_TRUE(prompts->shown().isEmpty()); // the open dialog comes forward; nothing is asked
    EXPECT_EQ(open(), dump);
    EXPECT_EQ(dialogs(), 1);
    EXPECT_EQ(midi->openCalls.size(), 1u);

    while (!dump->ended())
        dump->Timer2_Action();
    EXPECT_EQ(unit.serialisedImage(), image);
    EXPECT_EQ(unit.packetsReceived.size(), std::size_t(varlox::kPacketCount));
    expectNothingLeft();
}

TEST_F(DataDump, TheDialogAsDesigned)
{
    Window2 *dump = startDump();
    expectTransferDialog(dump, "DATA DUMP", "PushButton1", 50);
    EXPECT_EQ(dump->findChild<QLabel *>("Label2")->text(), "Data is being transmitted.");
    // Both timers run from the start; Timer1 ticks once and leaves the
    // working timer alone.
    const auto *timer1 = dump->findChild<QTimer *>("Timer1");
    const auto *timer2 = dump->findChild<QTimer *>("Timer2");
    EXPECT_TRUE(timer1->isActive());
    EXPECT_TRUE(timer2->isActive());
    dump->Timer1_Action();
    EXPECT_FALSE(timer1->isActive());
    EXPECT_TRUE(timer2->isActive());
}

} // namespace
