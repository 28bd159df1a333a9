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

#include <QAbstractItemView>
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

    // The user chooses the first row of a port pop-up: opens its list, moves
    // to the row and takes it with Return.
    void choose(const char *menu)
    {
        QComboBox *box = control<QComboBox>(menu);
        QTest::keyClick(box, Qt::Key_Space);
        QTest::keyClick(box->view(), Qt::Key_Down);
        QTest::keyClick(box->view(), Qt::Key_Return);
    }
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

    // What every transfer dialog shares: its title, a fixed size of 400 x
    // 200, no close, minimise or maximise button, the grey background, a
    // CANCEL that is never the default button, labels whose texts fit, and
    // the precise working timer of its period.
    void expectTransferDialog(TransferDialog *d, const char *title, const char *cancelButton, int timer2Period)
    {
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), title);
        EXPECT_EQ(d->size(), QSize(400, 200));
        EXPECT_EQ(d->minimumSize(), QSize(400, 200));
        EXPECT_EQ(d->maximumSize(), QSize(400, 200));
        EXPECT_FALSE(d->isModal());
        EXPECT_FALSE(d->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint));
        EXPECT_EQ(d->palette().color(QPalette::Window), QColor(0xE1, 0xE1, 0xE1));
        auto *cancel = d->findChild<QPushButton *>(cancelButton);
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), "CANCEL");
        EXPECT_EQ(cancel->geometry(), QRect(288, 136, 80, 22));
        EXPECT_FALSE(cancel->isDefault());
        EXPECT_EQ(d->findChild<QLabel *>("Label1")->text(), "Please, Wait !!!");
        EXPECT_EQ(bar(d)->geometry(), QRect(32, 136, 230, 20));
        for (const QLabel *l : d->findChildren<QLabel *>())
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << l->objectName().toStdString();
        EXPECT_EQ(d->findChild<QTimer *>("Timer1")->interval(), 1000);
        EXPECT_EQ(d->findChild<QTimer *>("Timer2")->interval(), timer2Period);
        EXPECT_EQ(d->findChild<QTimer *>("Timer2")->timerType(), Qt::PreciseTimer);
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
