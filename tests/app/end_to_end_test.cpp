// The program as main() builds it, in-process, and the real executable.
#include "app/App.h"
#include "forms/Window1.h"
#include "midi/MidiKit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

TEST(EndToEnd, ProgramAppShowsTheWindowWithItsThreePages)
{
    const std::unique_ptr<App> app = App::createForProgram();
    app->window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&app->window()));
    auto *tabs = app->window().control<QTabWidget>(QStringLiteral("TabPanel1"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "PRESET SETTING");
    EXPECT_EQ(tabs->tabText(1), "GLOBAL SETTING");
    EXPECT_EQ(tabs->tabText(2), "SONG / SET");
    EXPECT_TRUE(tabs->isEnabled());
    EXPECT_NE(app->window().menuBar(), nullptr);

    // The real PortMidi back-end: this machine's devices are listed (none on a
    // machine without sound hardware), no row is chosen and both menus stay usable.
    const int devices = app->midi().CountDevices();
    for (const char *name : {"ChooseMidiIn_PopMenu", "ChooseMidiOut_PopMenu"}) {
        auto *menu = app->window().control<QComboBox>(QLatin1String(name));
        EXPECT_LE(menu->count(), devices) << name;
        EXPECT_EQ(menu->currentIndex(), -1) << name;
        EXPECT_TRUE(menu->isEnabled()) << name;
    }
}

TEST(EndToEnd, ExecutableStaysUpWithoutCrashing)
{
    // The executable sits next to the tests' folder in the build tree.
    const QString exe = QCoreApplication::applicationDirPath() + QStringLiteral("/../src/varlox");
    ASSERT_TRUE(QFileInfo(exe).isExecutable()) << exe.toStdString();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(exe, {});
    ASSERT_TRUE(p.waitForStarted(5000));
    // Still running after a second: start-up completed without a crash.
    EXPECT_FALSE(p.waitForFinished(1000)) << "exited with " << p.exitCode() << ": "
                                          << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.state(), QProcess::Running);
    p.kill();
    p.waitForFinished(5000);
}
