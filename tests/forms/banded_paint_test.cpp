// Built tab panels and group boxes draw themselves in bands (see
// FormBuilder); the result must be the very pixels that the plain Qt widget
// of the same set-up draws.
#include "FormTestSupport.h"

#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QTabBar>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using forms::ControlRow;
using forms::Kind;

// Tall enough for many bands, with heights that are no multiple of a band.
constexpr ControlRow TallPanel{1, "TallPanel", Kind::TabPanel, nullptr, 0, 0, 0, 420, 517, 0, "ONE\nTWO\nTHREE",
                               true, 15};
constexpr ControlRow TallGroup{1, "TallGroup", Kind::GroupBox, nullptr, 0, 0, 0, 230, 301, 0, "PRESET TITLE", true,
                               15};

std::unique_ptr<QWidget> plainTabWidget(const QWidget &built)
{
    const auto &panel = static_cast<const QTabWidget &>(built);
    auto plain = std::make_unique<QTabWidget>();
    for (int i = 0; i < panel.count(); ++i)
        plain->addTab(new QWidget, panel.tabText(i));
    plain->tabBar()->setFont(panel.tabBar()->font());
    plain->setCurrentIndex(panel.currentIndex());
    return plain;
}

std::unique_ptr<QWidget> plainGroupBox(const QWidget &built)
{
    const auto &box = static_cast<const QGroupBox &>(built);
    auto plain = std::make_unique<QGroupBox>(box.title());
    plain->setFont(box.font());
    return plain;
}

struct Case {
    ControlRow row;
    std::function<std::unique_ptr<QWidget>(const QWidget &)> plain;
    std::vector<QRect> parts; // the whole widget, and repaints of parts whose edges fall inside bands
};

TEST(BandedPainting, SamePixelsAsThePlainWidget)
{
    const std::vector<Case> cases{
        {TallPanel, plainTabWidget,
         {QRect(0, 0, 420, 517), QRect(0, 37, 420, 301), QRect(13, 100, 5, 417), QRect(0, 480, 420, 37)}},
        {TallGroup, plainGroupBox, {QRect(0, 0, 230, 301), QRect(0, 3, 230, 117), QRect(200, 61, 30, 240)}},
    };
    // Banding is used with the Fusion style only (see FormBuilder).
    ASSERT_EQ(QApplication::style()->name().toLower(), "fusion");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row.name);
        EventRouter router;
        QWidget area;
        const std::vector<ControlRow> rows{c.row};
        QWidget *mine = forms::buildForm(&area, rows, router).at(0).widget;
        const std::unique_ptr<QWidget> theirs = c.plain(*mine);
        theirs->resize(mine->size());
        area.resize(mine->size());
        area.show();
        theirs->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(theirs.get()));
        auto *panel = qobject_cast<QTabWidget *>(mine);
        const int pages = panel ? panel->count() : 1;
        for (int page = 0; page < pages; ++page) {
            if (panel) {
                panel->setCurrentIndex(page);
                static_cast<QTabWidget *>(theirs.get())->setCurrentIndex(page);
            }
            for (const QRect &part : c.parts) {
                const QImage a = mine->grab(part).toImage().convertToFormat(QImage::Format_ARGB32);
                const QImage b = theirs->grab(part).toImage().convertToFormat(QImage::Format_ARGB32);
                ASSERT_FALSE(a.isNull());
                EXPECT_EQ(a, b) << "page " << page << ", rows " << part.top() << " to " << part.bottom();
            }
        }
    }
}

} // namespace
