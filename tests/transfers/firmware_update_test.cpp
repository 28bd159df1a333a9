// Update Firmware from the menu command to the end of its dialog, tick by
// tick, against the simulated unit; firmware files are written by the tests
// into a temporary folder.

#include "FirmwareBytes.h"
#include "TransferFixture.h"

#include "app/MenuBar1.h"
#include "transfers/Window4.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

namespace {

using namespace firmwarebytes;

const QString kLoaded = QStringLiteral(" The firmware file has been successfully loaded.");

// `n` messages of assorted lengths, the longest a message may be among them.
std::vector<Bytes> messages(int n)
{
    std::vector<Bytes> all;
    for (int k = 0; k < n; ++k)
        all.push_back(message(k % 3 == 1 ? varlox::kFirmwareMaxMessageBytes : std::size_t(7 + 5 * k), std::uint8_t(k + 1)));
    return all;
}

struct FirmwareUpdate : TransferFixture {
    QTemporaryDir folder;

    QString writeFile(const QString &name, const Bytes &bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
        return path;
    }
    QString writeFile(const std::vector<Bytes> &messages)
    {
        Bytes bytes;
        for (const Bytes &m : messages)
            bytes.insert(bytes.end(), m.begin(), m.end());
        return writeFile("firmware.syx", bytes);
    }

    // Chooses the output (once), picks `path` in the open dialog and runs
    // the command: the dialog open, if it opened.
    Window4 *startUpdate(const QString &path)
    {
        if (control<QComboBox>("ChooseMidiOut_PopMenu")->currentIndex() < 0)
            chooseOutput();
        prompts->file(path);
        app->_FileUpdate_Action();
        return qobject_cast<Window4 *>(open());
    }

    static QString percent(Window4 *w) { return w->findChild<QLabel *>("Label4")->text(); }
    static QPushButton *button(Window4 *w, const char *name) { return w->findChild<QPushButton *>(name); }
    static void clickUpdate(Window4 *w) { QTest::mouseClick(button(w, "PushButton1"), Qt::LeftButton); }
};

TEST_F(FirmwareUpdate, SendsEachMessageWholeOnePerTickAfterUpdateThenEnds)
{
    // Stray bytes before and between the messages and an unfinished message
    // after the last F7 are not sent: each write starts at its message's F0.
    const std::vector<Bytes> sent = {message(20, 1), message(varlox::kFirmwareMaxMessageBytes, 2), message(7, 3)};
    const QString path = writeFile("update.syx", join({{0x01, 0x02}, sent[0], {0x7F, 0x00, 0x41}, sent[1], sent[2],
                                                       {0xF0, 0x10, 0x20}}));
    chooseOutput();
    prompts->file(path);
    app->menuBar().item("FileUpdate")->trigger();
    auto *update = qobject_cast<Window4 *>(open());
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(prompts->shown().size(), 1); // the open dialog only
    EXPECT_EQ(prompts->shown()[0].kind, ScriptedPrompts::Kind::OpenFile);
    EXPECT_EQ(prompts->shown()[0].text, "Syx File (*.syx)");
    EXPECT_EQ(mod().FirmwareLine, 2);
    expectOnlyTheOutputOpen();

    // Nothing goes out before UPDATE, however long the dialog waits.
    auto *timer2 = update->findChild<QTimer *>("Timer2");
    EXPECT_FALSE(timer2->isActive());
    for (int tick = 0; tick < 200; ++tick)
        update->Timer1_Action();
    EXPECT_TRUE(unit.received.empty());

    clickUpdate(update);
    EXPECT_TRUE(timer2->isActive());
    const QStringList percents = {"0 %", "51 %", "100 %"};
    for (std::size_t k = 0; k < sent.size(); ++k) {
        update->Timer2_Action();
        ASSERT_EQ(unit.firmware.size(), k + 1);
        EXPECT_EQ(unit.firmware[k], sent[k]) << k;
        EXPECT_EQ(percent(update), percents[int(k)]);
        EXPECT_FALSE(update->ended());
    }
    EXPECT_EQ(bar(update)->value(), bar(update)->maximum()); // 102 of 100: full

    QSignalSpy ended(update, &TransferDialog::transferEnded);
    update->Timer2_Action(); // the end comes one tick after the last message
    EXPECT_EQ(ended.count(), 1);
    expectNothingLeft();
    EXPECT_EQ(midi->closes, 1);
    EXPECT_EQ(unit.received, unit.firmware); // nothing taken for anything else
    ASSERT_EQ(midi->writes.size(), sent.size()); // and no write the library refused
    for (const auto &write : midi->writes)
        EXPECT_EQ(write.result, 0);
}

TEST_F(FirmwareUpdate, PercentShownOnEachTick)
{
    const std::vector<std::pair<int, QStringList>> cases = {
        {1, {"0 %"}},
        {2, {"0 %", "100 %"}},
        {5, {"0 %", "25 %", "51 %", "76 %", "100 %"}},
    };
    for (const auto &[n, expected] : cases) {
        SCOPED_TRACE(std::to_string(n) + " messages");
        unit.firmware.clear();
        Window4 *update = startUpdate(writeFile(messages(n)));
        ASSERT_NE(update, nullptr);
        clickUpdate(update);
        QStringList shown;
        for (int tick = 0; tick < n; ++tick) {
            update->Timer2_Action();
            shown << percent(update);
        }
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(unit.firmware, messages(n));
        update->Timer2_Action();
        expectNothingLeft();
    }
}

// CANCEL, Escape and the window system's close end the update at once
// while nothing has gone out; after a message, CANCEL and Escape end it at
// the next tick, the window system's close at once, and no message follows.
TEST_F(FirmwareUpdate, AnyCancelSendsNoMoreMessages)
{
    const QString path = writeFile(messages(4));
    // -2: before UPDATE; -1: after UPDATE, before its first tick; k >= 0:
    // after message k.
    for (const int k : {-2, -1, 0, 2}) {
        for (const CancelRoute &route : cancelRoutes("PushButton2")) {
            SCOPED_TRACE(std::string(route.what) + " at " + std::to_string(k));
            unit.firmware.clear();
            const int closes = midi->closes;
            Window4 *update = startUpdate(path);
            ASSERT_NE(update, nullptr);
            if (k >= -1)
                clickUpdate(update);
            for (int tick = 0; tick <= k; ++tick)
                update->Timer2_Action();
            route.cancel(update);
            EXPECT_EQ(update->ended(), k < 0 || route.atOnce);
            if (!update->ended())
                update->Timer2_Action();
            EXPECT_TRUE(update->ended());
            EXPECT_EQ(unit.firmware.size(), std::size_t(k + 1 > 0 ? k + 1 : 0));
            EXPECT_EQ(midi->closes, closes + 1);
            expectNothingLeft();
        }
    }
}

TEST_F(FirmwareUpdate, RefusalsLeaveNothingOpen)
{
    const QString good = writeFile(messages(2));
    Bytes tooLong = message(varlox::kFirmwareMaxMessageBytes + 1, 5);
    const QString refused = writeFile("long.syx", join({message(9, 1), tooLong}));
    const QString noMessage = writeFile("empty.syx", {});
    QDir(folder.path()).mkdir("folder.syx");
    const QString folderPath = folder.filePath("folder.syx");
    const QString missing = folder.filePath("missing.syx");

    struct Case {
        const char *what;
        std::function<void()> arrange; // the scripted answers
        QStringList messages;          // the OK boxes expected
        bool fileDialog;
        bool opened; // an output open was tried
    };
    const std::vector<Case> cases = {
        {"no output chosen", [] {}, {"Select a MIDI OUT device !!!"}, false, false},
        {"file dialog cancelled", [&] { chooseOutput(); prompts->file(QString()); }, {}, true, false},
        {"missing file", [&] { prompts->file(missing); }, {}, true, false},
        {"message too long",
         [&] { prompts->file(refused); },
         {"Cannot use the firmware file \"" + refused +
          "\": message 2 (from byte 9 of the file) is 142 bytes long; a firmware message may hold at most 141 bytes"},
         true, false},
        {"no message",
         [&] { prompts->file(noMessage); },
         {"Cannot use the firmware file \"" + noMessage + "\": it holds no complete System Exclusive message (F0 through F7)"},
         true, false},
        {"a folder", [&] { prompts->file(folderPath); }, {"Cannot read the file \"" + folderPath + "\": it is a folder"}, true,
         false},
        {"output fails to open",
         [&] {
             midi->outputOpenResults[kOut] = -9999;
             prompts->file(good);
         },
         {"OpenOutput returns -9999"}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        prompts->clear();
        const std::size_t opens = midi->openCalls.size();
        const std::int64_t line = mod().FirmwareLine;
        c.arrange();
        app->_FileUpdate_Action();
        EXPECT_EQ(prompts->texts(), c.messages);
        EXPECT_EQ(prompts->kinds().contains(ScriptedPrompts::Kind::OpenFile), c.fileDialog);
        EXPECT_TRUE(prompts->scriptUsedUp());
        EXPECT_EQ(midi->openCalls.size(), opens + (c.opened ? 1 : 0));
        if (!c.opened) { // a refused file leaves the firmware buffers as they were
            EXPECT_EQ(mod().FirmwareLine, line);
        }
        expectNothingLeft();
    }
    EXPECT_TRUE(unit.received.empty());
}

// A byte of 80 hex or more between a message's F0 and its F7 would reach
// the unit cut or changed: the whole file is refused before anything opens,
// with the file, the message and the byte's place in the file named. Such
// bytes between messages are no part of any message and change nothing.
TEST_F(FirmwareUpdate, ABrokenMessageRefusesTheWholeFile)
{
    const Bytes lead = {0x0D, 0x0A};
    const std::vector<Bytes> good = {message(20, 1), message(30, 2), message(25, 3), message(18, 4), message(22, 5)};
    constexpr std::size_t kAt = 6; // the broken byte's place in its message
    struct Kind {
        std::uint8_t byte;
        const char *name;
    };
    const Kind kinds[] = {
        {0x80, "a status byte"}, {0x90, "a status byte"}, {0xF0, "a second F0"}, {0xF8, "a real-time byte"}};
    chooseOutput();
    for (const Kind &kind : kinds) {
        for (const std::size_t k : {std::size_t(0), std::size_t(2), std::size_t(4)}) { // first, middle, last
            SCOPED_TRACE(std::string(kind.name) + " in message " + std::to_string(k + 1));
            std::vector<Bytes> messages = good;
            messages[k][kAt] = kind.byte;
            Bytes file = lead;
            std::size_t start = 0;
            for (std::size_t i = 0; i < messages.size(); ++i) {
                if (i == k)
                    start = file.size();
                file.insert(file.end(), messages[i].begin(), messages[i].end());
            }
            const QString path = writeFile("broken.syx", file);
            prompts->clear();
            const std::size_t opens = midi->openCalls.size();
            const std::int64_t line = mod().FirmwareLine;
            prompts->file(path);
            app->_FileUpdate_Action();

            ASSERT_EQ(prompts->texts().size(), 1);
            const QString text = prompts->texts()[0];
            const QString hex = QString::number(kind.byte, 16).toUpper();
            for (const QString &part :
                 {"Cannot use the firmware file \"" + path + "\"",
                  QString("message %1 (from byte %2 of the file) is broken").arg(k + 1).arg(start),
                  QString("byte %1 of the file is %2 hex, %3, before").arg(start + kAt).arg(hex, kind.name)})
                EXPECT_TRUE(text.contains(part)) << text.toStdString() << "\n lacks: " << part.toStdString();
            EXPECT_EQ(midi->openCalls.size(), opens); // no port
            EXPECT_EQ(mod().FirmwareLine, line);     // the buffers as they were
            expectNothingLeft();                     // no dialog
        }
    }
    EXPECT_TRUE(unit.received.empty());
    EXPECT_TRUE(midi->writes.empty());

    // The same bytes between the messages are dropped, and the file goes out
    // byte-equal.
    prompts->clear();
    const Bytes between[] = {{0x90, 0xF8, 0x01}, {0xFE, 0x02, 0xB0}};
    Window4 *update = startUpdate(
        writeFile("good.syx", join({lead, good[0], between[0], good[1], between[1], good[2], good[3], good[4]})));
    ASSERT_NE(update, nullptr);
    clickUpdate(update);
    for (int tick = 0; tick < 10 && !update->ended(); ++tick)
        update->Timer2_Action();
    expectNothingLeft();
    EXPECT_EQ(unit.firmware, good);
    for (const auto &write : midi->writes)
        EXPECT_EQ(write.result, 0);
}

// One transfer at a time: while any transfer dialog is open, DUMP, LOAD and
// Update Firmware bring it forward and ask, open and send nothing.
TEST_F(FirmwareUpdate, NoSecondTransferWhileADialogIsOpen)
{
    chooseBoth();
    const QString path = writeFile(messages(3));
    Window4 *update = startUpdate(path);
    ASSERT_NE(update, nullptr);
    clickUpdate(update);
    update->Timer2_Action();
    const std::int64_t line = mod().FirmwareLine;
    const QString other = writeFile("other.syx", join({message(9, 7), message(9, 8), message(9, 9), message(9, 10)}));
    prompts->clear();
    prompts->file(other); // never asked for
    app->_FileUpdate_Action();
    app->_DataDump_Action();
    app->_DataLoad_Action();
    EXPECT_TRUE(prompts->shown().isEmpty());
    EXPECT_EQ(open(), update);
    EXPECT_EQ(dialogs(), 1);
    EXPECT_EQ(midi->openCalls.size(), 1u);
    EXPECT_EQ(mod().FirmwareLine, line);
    while (!update->ended())
        update->Timer2_Action();
    EXPECT_EQ(unit.firmware, messages(3));
    expectNothingLeft();

    // And the other way round: the dump's dialog holds off an update.
    prompts->clear();
    prompts->answer(Prompts::Answer::Yes);
    app->_DataDump_Action();
    ASSERT_NE(open(), nullptr);
    prompts->file(other);
    app->_FileUpdate_Action();
    EXPECT_EQ(prompts->kinds(), QList<ScriptedPrompts::Kind>{ScriptedPrompts::Kind::YesNo});
    EXPECT_EQ(mod().FirmwareLine, line);
    open()->cancel();
    open()->Timer2_Action();
    expectNothingLeft();
}

TEST_F(FirmwareUpdate, TheDialogAsDesigned)
{
    Window4 *update = startUpdate(writeFile(messages(3)));
    expectTransferFrame(update, "UPDATE FIRMWARE", QSize(600, 200), "PushButton2", 7, 50);
    EXPECT_EQ(update->findChild<QLabel *>("Label1")->text(), "Update Firmware !!!");
    EXPECT_EQ(update->findChild<QLabel *>("Label2")->text(),
              "1. Connect the output of your MIDI interface to MIDI IN on the VARLOX.");
    EXPECT_EQ(update->findChild<QLabel *>("Label3")->text(),
              "2. Plug in power while holding the BANK DOWN and BANK UP switches down.");
    // The two steps read as one list: they start together, in one font.
    const QLabel *step1 = update->findChild<QLabel *>("Label2");
    const QLabel *step2 = update->findChild<QLabel *>("Label3");
    EXPECT_EQ(step1->x(), step2->x());
    EXPECT_EQ(step1->font(), step2->font());
    EXPECT_TRUE(step1->font().bold());
    EXPECT_EQ(button(update, "PushButton1")->text(), "UPDATE");
    EXPECT_TRUE(button(update, "PushButton1")->isDefault());
    EXPECT_EQ(percent(update), "");
    EXPECT_EQ(bar(update)->maximum(), 100);
    EXPECT_EQ(bar(update)->value(), 0);
    auto *timer1 = update->findChild<QTimer *>("Timer1");
    auto *timer2 = update->findChild<QTimer *>("Timer2");
    EXPECT_TRUE(timer1->isActive());
    EXPECT_FALSE(timer2->isActive());

    // The sweep: the bar rises a step a tick to full, stays full for 30
    // ticks, then empties and the text shows, at the 132nd tick.
    for (int tick = 1; tick <= 131; ++tick) {
        update->Timer1_Action();
        ASSERT_EQ(bar(update)->value(), std::min(tick - 1, 100)) << tick;
        ASSERT_EQ(percent(update), "") << tick;
    }
    EXPECT_TRUE(timer1->isActive());
    update->Timer1_Action();
    EXPECT_FALSE(timer1->isActive());
    EXPECT_EQ(bar(update)->value(), 0);
    EXPECT_EQ(percent(update), kLoaded);
    const QLabel *label4 = update->findChild<QLabel *>("Label4");
    EXPECT_LE(label4->fontMetrics().horizontalAdvance(kLoaded), label4->width());
    EXPECT_EQ(update->percent(), 131);
    EXPECT_TRUE(unit.received.empty());

    // Return presses UPDATE.
    QTest::keyClick(update, Qt::Key_Return);
    EXPECT_TRUE(timer2->isActive());
}

// UPDATE during the sweep starts the sending at once; the sweep goes on to
// its end and the next tick's percentage replaces its text.
TEST_F(FirmwareUpdate, UpdateDuringTheSweep)
{
    Window4 *update = startUpdate(writeFile(messages(3)));
    ASSERT_NE(update, nullptr);
    for (int tick = 0; tick < 40; ++tick)
        update->Timer1_Action();
    clickUpdate(update);
    update->Timer2_Action();
    EXPECT_EQ(percent(update), "0 %");
    while (update->findChild<QTimer *>("Timer1")->isActive())
        update->Timer1_Action();
    EXPECT_EQ(percent(update), kLoaded);
    update->Timer2_Action();
    EXPECT_EQ(percent(update), "51 %");
    update->Timer2_Action();
    update->Timer2_Action();
    EXPECT_EQ(unit.firmware, messages(3));
    expectNothingLeft();
}

// A second UPDATE while sending neither puts the pending tick off (a held
// Return key would hold the sending up) nor sends anything twice.
TEST_F(FirmwareUpdate, UpdateAgainLeavesTheSendingAlone)
{
    Window4 *update = startUpdate(writeFile(messages(3)));
    ASSERT_NE(update, nullptr);
    clickUpdate(update);
    auto *timer2 = update->findChild<QTimer *>("Timer2");
    QTest::qWait(20);
    clickUpdate(update);
    EXPECT_LE(timer2->remainingTime(), 35);
    while (!update->ended()) {
        clickUpdate(update);
        update->Timer2_Action();
    }
    EXPECT_EQ(unit.firmware, messages(3));
    expectNothingLeft();
}

// On the real timers: the sweep takes its 132 ticks of 7 ms, then UPDATE
// sends a message every 50 ms and the end comes at the tick after the last.
TEST_F(FirmwareUpdate, OnTheRealTimers)
{
    Window4 *update = startUpdate(writeFile(messages(3)));
    ASSERT_NE(update, nullptr);
    QElapsedTimer clockOn;
    clockOn.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return percent(update) == kLoaded; }, 5000));
    const double sweep = double(clockOn.nsecsElapsed()) / 1e9;
    EXPECT_GT(sweep, 0.9); // the 132nd tick of 7 ms
    EXPECT_LT(sweep, 2.0);
    EXPECT_TRUE(unit.received.empty());

    QSignalSpy ended(update, &TransferDialog::transferEnded);
    clickUpdate(update);
    clockOn.restart();
    ASSERT_TRUE(ended.wait(5000));
    const double sending = double(clockOn.nsecsElapsed()) / 1e9;
    EXPECT_GT(sending, 0.19); // three messages and the end, 50 ms apart
    EXPECT_LT(sending, 0.6);
    EXPECT_EQ(unit.firmware, messages(3));
    expectNothingLeft();
}

} // namespace
