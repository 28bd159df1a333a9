#pragma once
// The program on the fakes with a simulated unit on its MIDI ports: device 0
// is the unit's MIDI IN (the program's output), device 1 its MIDI OUT (the
// program's input). The unit answers at full MIDI speed on a clock the test
// moves on, one timer period per tick.

#include "app/AppFixture.h"
#include "support/SimulatedUnit.h"
#include "transfers/Transfers.h"
#include "transfers/Window2.h"
#include "transfers/Window3.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <chrono>

struct TransferFixture : AppFixture {
    static constexpr int kOut = 0, kIn = 1;
    SimulatedUnit unit;
    ManualClock clock;

    void SetUp() override
    {
        build({FakeDevice{"VARLOX MIDI IN", false, true}, FakeDevice{"VARLOX MIDI OUT", true, false}});
        unit.attach(*midi, kOut, kIn);
        unit.sendAtWireSpeed(clock.reader());
    }
    void TearDown() override { flushDeletes(); }

    // The user chooses the first row of a port pop-up.
    void choose(const char *menu) { QTest::keyClick(control<QComboBox>(menu), Qt::Key_Down); }
    void chooseOutput() { choose("ChooseMidiOut_PopMenu"); }
    void chooseBoth()
    {
        chooseOutput();
        choose("ChooseMidiIn_PopMenu");
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    QTabWidget *tabs() const { return control<QTabWidget>("TabPanel1"); }
    TransferDialog *open() const { return app->transfers().openDialog(); }
    int dialogs() const { return int(win().findChildren<TransferDialog *>().size()); }

    template <class W>
    QString label(W *w) const { return w->template findChild<QLabel *>("Label3")->text(); }
    template <class W>
    QProgressBar *bar(W *w) const { return w->template findChild<QProgressBar *>("ProgressBar1"); }

    // The serialised form of the image being edited.
    std::vector<std::uint8_t> editedImage() const
    {
        mod().MakeOutputFile();
        return {mod().OutBuffer.begin(), mod().OutBuffer.end()};
    }

    // Nothing of a transfer is left: no dialog, no open stream, the tab panel usable.
    void expectNothingLeft()
    {
        flushDeletes();
        EXPECT_EQ(dialogs(), 0);
        EXPECT_EQ(open(), nullptr);
        EXPECT_EQ(midi->openStreams(), 0);
        EXPECT_TRUE(tabs()->isEnabled());
    }
};
