#pragma once
// The program on the fakes with a simulated unit on its MIDI ports: device 0
// is the unit's MIDI IN (the program's output), device 1 its MIDI OUT (the
// program's input). The unit answers at full MIDI speed on a clock the test
// moves on, one timer period per tick.

#include "app/AppFixture.h"
#include "support/PopupChoice.h"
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
#include <functional>
#include <utility>
#include <vector>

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

    // The user chooses the first row of a port pop-up: opens its list, moves
    // to the row and takes it with Return.
    void choose(const char *menu) { choosePopupRow(control<QComboBox>(menu), 0); }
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

    // What every transfer dialog shares: its title, its fixed size, no
    // close, minimise or maximise button, the grey background, a CANCEL
    // that is never the default button, labels whose texts fit, and precise
    // timers of its periods.
    void expectTransferFrame(TransferDialog *d, const char *title, QSize size, const char *cancelButton,
                             int timer1Period, int timer2Period)
    {
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), title);
        EXPECT_EQ(d->size(), size);
        EXPECT_EQ(d->minimumSize(), size);
        EXPECT_EQ(d->maximumSize(), size);
        EXPECT_FALSE(d->isModal());
        EXPECT_FALSE(d->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
        EXPECT_EQ(d->palette().color(QPalette::Window), QColor(0xE1, 0xE1, 0xE1));
        auto *cancel = d->findChild<QPushButton *>(cancelButton);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), "CANCEL");
        EXPECT_FALSE(cancel->isDefault());
        for (const QLabel *l : d->findChildren<QLabel *>()) {
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->objectName().toStdString();
            EXPECT_LE(l->geometry().right(), d->width()) << l->objectName().toStdString();
        }
        for (const auto &[name, period] : {std::pair{"Timer1", timer1Period}, std::pair{"Timer2", timer2Period}}) {
            const auto *timer = d->findChild<QTimer *>(name);
            ASSERT_NE(timer, nullptr) << name;
            EXPECT_EQ(timer->interval(), period) << name;
            EXPECT_EQ(timer->timerType(), Qt::PreciseTimer) << name;
        }
    }

    // DATA DUMP and DATA LOAD: the frame at 400 x 200 with a one-second
    // Timer1, "Please, Wait !!!", and CANCEL beside the bar.
    void expectTransferDialog(TransferDialog *d, const char *title, const char *cancelButton, int timer2Period)
    {
        expectTransferFrame(d, title, QSize(400, 200), cancelButton, 1000, timer2Period);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->findChild<QPushButton *>(cancelButton)->geometry(), QRect(288, 136, 80, 22));
        EXPECT_EQ(d->findChild<QLabel *>("Label1")->text(), "Please, Wait !!!");
        EXPECT_EQ(bar(d)->geometry(), QRect(32, 136, 230, 20));
    }

    // A transfer that uses the output only is under way: the tab panel held,
    // one stream open, on the output, with a buffer of 10000 and latency 0.
    void expectOnlyTheOutputOpen()
    {
        EXPECT_FALSE(tabs()->isEnabled());
        EXPECT_EQ(midi->openStreams(), 1);
        ASSERT_EQ(midi->openCalls.size(), 1u);
        EXPECT_FALSE(midi->openCalls[0].input);
        EXPECT_EQ(midi->openCalls[0].id, kOut);
        EXPECT_EQ(midi->openCalls[0].bufferSize, 10000);
        EXPECT_EQ(midi->openCalls[0].latency, 0);
    }

    // The ways a user ends a transfer: CANCEL, Escape and the window
    // system's close; only the last ends it at once while one is under way.
    struct CancelRoute {
        const char *what;
        std::function<void(TransferDialog *)> cancel;
        bool atOnce;
    };
    static std::vector<CancelRoute> cancelRoutes(const char *cancelButton)
    {
        return {
            {"CANCEL",
             [cancelButton](TransferDialog *d) { QTest::mouseClick(d->findChild<QPushButton *>(cancelButton), Qt::LeftButton); },
             false},
            {"Escape", [](TransferDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }, false},
            {"window closed", [](TransferDialog *d) { EXPECT_TRUE(d->close()); }, true},
        };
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
