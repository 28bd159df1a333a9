// The two transfers on their real timers, end to end: the dump keeps its
// pace of one packet per 50 ms, and the load keeps up with a unit sending at
// full MIDI speed. Each takes some 25 s.

#include "TransferFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>

namespace {

using namespace std::chrono;

struct RealTimers : TransferFixture {
    // Runs the event loop until the open dialog's transfer ends; its seconds.
    double secondsToTheEnd(const QElapsedTimer &since)
    {
        TransferDialog *dialog = open();
        if (!dialog)
            return -1;
        QSignalSpy ended(dialog, &TransferDialog::transferEnded);
        ended.wait(40'000);
        return ended.isEmpty() ? -1 : double(since.nsecsElapsed()) / 1e9;
    }
};

TEST_F(RealTimers, TheDumpTakesItsPacedTime)
{
    chooseOutput();
    prompts->answer(Prompts::Answer::Yes);
    QElapsedTimer clockOn;
    clockOn.start();
    app->_DataDump_Action();
    const double seconds = secondsToTheEnd(clockOn);
    // 512 packets at 50 ms; the end comes at the tick after the last.
    EXPECT_NEAR(seconds, 25.6, 25.6 * 0.02);
    EXPECT_EQ(unit.packetsReceived.size(), std::size_t(varlox::kPacketCount));
    expectNothingLeft();
}

TEST_F(RealTimers, TheLoadKeepsUpWithAFullSpeedAnswer)
{
    unit.sendAtWireSpeed([] { return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()); });
    for (int k = 0; k < varlox::kPacketCount; ++k)
        unit.image[k] = mod().SysExBuffer[k];
    unit.image[100][3] = 0x5A;
    chooseOutput();
    choose("ChooseMidiIn_PopMenu");
    prompts->answer(Prompts::Answer::Yes);
    QElapsedTimer clockOn;
    clockOn.start();
    app->_DataLoad_Action();
    const double seconds = secondsToTheEnd(clockOn);
    // The request a second after the dialog opened, 22.61 s of wire, and
    // then at most a tick and a little.
    const double wire = double(varlox::kImageSize) / SimulatedUnit::kWireBytesPerSecond;
    EXPECT_GT(seconds, 1.0 + wire);
    EXPECT_LT(seconds, 1.0 + wire + 1.0);
    EXPECT_EQ(prompts->texts().size(), 1); // no message
    EXPECT_EQ(mod().SysExBuffer[100][3], 0x5A);
    EXPECT_EQ(mod().SysExType, 1);
    expectNothingLeft();
}

} // namespace
