// The program as main() builds it, in-process, and the real executable.
#include "app/App.h"
#include "forms/Window1.h"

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
