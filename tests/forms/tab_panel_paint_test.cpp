// A built tab panel draws its frame in bands (see FormBuilder); the result
// must be the very pixels a plain tab widget of the same set-up draws.
#include "FormTestSupport.h"

#include <QImage>
#include <QTabBar>

#include <gtest/gtest.h>

#include <vector>

namespace {

using forms::ControlRow;
using forms::Kind;

// Tall enough for many bands, with a height that is no multiple of a band.
constexpr ControlRow TallPanel{1, "TallPanel", Kind::TabPanel, nullptr, 0, 0, 0, 420, 517, 0, "ONE\nTWO\nTHREE",
                               true, 15};

// A stock tab widget set up as the builder sets up the panel.
void copySetUp(const QTabWidget &panel, QTabWidget &plain)
{
    for (int i = 0; i < panel.count(); ++i)
        plain.addTab(new QWidget, panel.tabText(i));
    plain.tabBar()->setFont(panel.tabBar()->font());
    plain.setCurrentIndex(panel.currentIndex());
    plain.resize(panel.size());
}

TEST(TabPanelPaint, SamePixelsAsAPlainTabWidget)
{
    EventRouter router;
    QWidget area;
    const std::vector<ControlRow> rows{TallPanel};
    const auto built = forms::buildForm(&area, rows, router);
    auto *panel = qobject_cast<QTabWidget *>(built[0].widget);
    ASSERT_NE(panel, nullptr);
    QTabWidget plain;
    copySetUp(*panel, plain);
    area.resize(panel->size());
    area.show();
    plain.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain));

    // The whole panel, and parts whose edges fall inside bands (a repaint
    // of a part of the panel), on each page.
    const std::vector<QRect> parts{panel->rect(), QRect(0, 37, 420, 301), QRect(13, 100, 5, 417),
                                   QRect(0, 480, 420, 37)};
    for (int page = 0; page < panel->count(); ++page) {
        panel->setCurrentIndex(page);
        plain.setCurrentIndex(page);
        for (const QRect &part : parts) {
            const QImage mine = panel->grab(part).toImage().convertToFormat(QImage::Format_ARGB32);
            const QImage theirs = plain.grab(part).toImage().convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(mine.isNull());
            EXPECT_EQ(mine, theirs) << "page " << page << " part " << part.y() << "+" << part.height();
        }
    }
}

} // namespace
