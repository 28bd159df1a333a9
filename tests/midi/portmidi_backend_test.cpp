// The real MIDI system of this machine, through PortMidi. The build and
// test machines have no sound devices; a machine with devices still checks
// that opening past the end of the list fails cleanly.

#include "midi/MidiKit.h"
#include "midi/PortMidiBackend.h"

#include <gtest/gtest.h>

TEST(PortMidiBackend, StartsListsAndRefusesAMissingDevice)
{
    PortMidiBackend backend;
    EXPECT_EQ(backend.initResult(), 0);
    MidiKit kit(backend);
    const std::int64_t count = kit.CountDevices();
    EXPECT_GE(count, 0);
    EXPECT_FALSE(kit.DeviceInfo(count));

    MidiKitStream in(kit), out(kit);
    EXPECT_NE(out.OpenOutput(count, 10000, 0), 0);
    EXPECT_NE(in.OpenInput(count, 100), 0);
    EXPECT_FALSE(out.isOpen());
    EXPECT_FALSE(in.isOpen());
    EXPECT_FALSE(in.Poll());
}

TEST(PortMidiBackend, ThisMachineHasNoDevices)
{
    PortMidiBackend backend;
    MidiKit kit(backend);
    if (kit.CountDevices() != 0)
        GTEST_SKIP() << "this machine has MIDI devices";
    MidiKitStream out(kit);
    EXPECT_EQ(out.OpenOutput(0, 10000, 0), midi::kErrorInvalidDeviceId);
}
