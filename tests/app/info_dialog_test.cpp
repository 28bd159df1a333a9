// The INFO dialog: one at a time, fixed size, its texts and logo, and the tab
// panel disabled while it is open and enabled again however it closes.
#include "app/Window5.h"
#include "forms/Canvas.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct InfoFixture : ::testing::Test {
    QWidget main;
    QTabWidget *tabs = new QTabWidget(&main);

    int dialogs() const { return main.findChildren<Window5 *>().size(); }
    // A closed dialog stays a child of the parent until its posted DeferredDelete runs, so this
    // delivers pending deletes at once and later counts drop without running an event loop.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void TearDown() override
    {
        // Closes every dialog a test left open and flushes its deletion before the fixture's
        // parent and tab panel are destroyed.
        for (Window5 *w : main.findChildren<Window5 *>())
            w->close();
        flushDeletes();
    }
};

} // namespace

TEST_F(InfoFixture, ShowsNameVersionNoticeAndLogoAtFixedSize)
{
    Window5 *w = Window5::showInfo(tabs, &main);
    EXPECT_EQ(w->windowTitle(), "INFO");
    // Equal size, minimum and maximum of 400 by 180 are what make the dialog fixed-size; the
    // absent maximize and minimize hints below keep the title bar from offering to change it.
    EXPECT_EQ(w->size(), QSize(400, 180));
    EXPECT_EQ(w->minimumSize(), QSize(400, 180));
    EXPECT_EQ(w->maximumSize(), QSize(400, 180));
    EXPECT_FALSE(w->isModal());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);

    EXPECT_EQ(w->findChild<QLabel *>("Label1")->text(), "VARLOX  EDITOR");
    EXPECT_EQ(w->findChild<QLabel *>("Label2")->text(), "Version : V1.40");
    for (const char *name : {"Label1", "Label2", "Label3", "Label4"}) {
        const QLabel *l = w->findChild<QLabel *>(name);
        ASSERT_NE(l, nullptr);
        EXPECT_FALSE(l->text().isEmpty());
        EXPECT_FALSE(l->text().contains('\n'));
        // One line that fits its label.
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width()) << name;
        // The label must also lie wholly inside the 400 by 180 dialog, so no text is cut off at
        // its edge.
        EXPECT_TRUE(QRect(0, 0, 400, 180).contains(l->geometry())) << name;
    }
    EXPECT_TRUE(w->findChild<QLabel *>("Label4")->text().contains("VARLOX"));
    const auto *logo = w->findChild<forms::Canvas *>("Canvas1");
    ASSERT_NE(logo, nullptr);
    // The 80 by 80 logo canvas matches the size the pictures test expects of VxLogo.
    EXPECT_EQ(logo->geometry(), QRect(58, 36, 80, 80));
    EXPECT_EQ(logo->pictureName(), "VxLogo");
}

TEST_F(InfoFixture, SecondInfoRaisesTheOpenDialog)
{
    Window5 *first = Window5::showInfo(tabs, &main);
    EXPECT_FALSE(tabs->isEnabled());
    // A second Info while one is open must hand back the same dialog, add no second child and
    // leave the tab panel disabled.
    Window5 *second = Window5::showInfo(tabs, &main);
    EXPECT_EQ(first, second);
    EXPECT_EQ(dialogs(), 1);
    EXPECT_FALSE(tabs->isEnabled());
}

TEST_F(InfoFixture, ClosingByAnyRouteEnablesTheTabPanel)
{
    // Each route closes the dialog a different way, and both must enable the tab panel again.
    const std::function<void(Window5 *)> routes[] = {
        [](Window5 *w) { w->close(); },                          // close box
        [](Window5 *w) { QTest::keyClick(w, Qt::Key_Escape); }, // Escape
    };
    for (const auto &close : routes) {
        Window5 *w = Window5::showInfo(tabs, &main);
        ASSERT_FALSE(tabs->isEnabled());
        close(w);
        EXPECT_TRUE(tabs->isEnabled());
        // Deletion is deferred, so it is flushed before counting; a count of 0 shows the closed
        // dialog was deleted and not just hidden.
        flushDeletes();
        EXPECT_EQ(dialogs(), 0);
    }
    // After closing, Info builds a fresh dialog with its logo again.
    Window5 *again = Window5::showInfo(tabs, &main);
    // One child here shows the closed dialogs left nothing behind.
    EXPECT_EQ(dialogs(), 1);
    EXPECT_EQ(again->findChild<forms::Canvas *>("Canvas1")->pictureName(), "VxLogo");
}
