// The form builder on small forms, the picture cell and the selector text match.
#include "FormTestSupport.h"

#include "forms/Pictures.h"
#include "forms/Canvas.h"
#include "forms/SelectorText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

using forms::Align;
using forms::ControlRow;
using forms::Kind;

// Panel has two pages, one per line of its text. Group lies on page 2 of Panel, Inner lies in
// Group, and Cell and Plain lie in Inner. All positions are given in window coordinates, not
// relative to the container.
constexpr ControlRow Panel{1, "Panel", Kind::TabPanel, nullptr, 0, 10, 10, 400, 300, 0, "ONE\nTWO"};
constexpr ControlRow Group{2, "Group", Kind::GroupBox, "Panel", 2, 30, 80, 200, 150, 0, "GROUP"};
constexpr ControlRow Inner{3, "Inner", Kind::GroupBox, "Group", 2, 40, 120, 150, 90, 0, "INNER"};
// Cell is the only row here bound to MouseDown; Plain raises no event.
constexpr ControlRow Cell{4, "Cell_PB", Kind::Canvas, "Inner", 2, 60, 150, 30, 20, 0, "", false, 0, Align::Left,
                          forms::MouseDown};
constexpr ControlRow Plain{5, "Plain", Kind::Canvas, "Inner", 2, 100, 150, 30, 20, 1};

TEST(FormBuilder, NestedContainersUseWindowCoordinates)
{
    EventRouter router;
    QWidget area;
    const std::vector<ControlRow> rows{Panel, Group, Inner, Cell};
    const auto built = forms::buildForm(&area, rows, router);
    ASSERT_EQ(built.size(), rows.size());
    for (const auto &control : built) {
        // Each widget, mapped to the area, must sit exactly at its row's left, top, width and
        // height, however deeply it is nested.
        const QRect box(control.widget->mapTo(&area, QPoint(0, 0)), control.widget->size());
        EXPECT_EQ(box, QRect(control.row.left, control.row.top, control.row.width, control.row.height))
            << control.row.name;
    }
    EXPECT_EQ(built[3].widget->parentWidget(), built[2].widget);
    // Page numbers count from 1, so Group's page 2 is tab index 1.
    EXPECT_EQ(built[1].widget->parentWidget(), qobject_cast<QTabWidget *>(built[0].widget)->widget(1));
}

TEST(FormBuilder, RejectsMalformedRows)
{
    constexpr ControlRow Orphan{2, "Orphan", Kind::Label, "Missing", 1, 0, 0, 10, 20, 0, "x"};
    // Panel's text has two lines, so page 3 does not exist.
    constexpr ControlRow NoPage{2, "NoPage", Kind::Label, "Panel", 3, 20, 50, 10, 20, 0, "x"};
    constexpr ControlRow InLabel{3, "InLabel", Kind::Label, "NoPageLabel", 0, 0, 0, 10, 20, 0, "x"};
    constexpr ControlRow Label{2, "NoPageLabel", Kind::Label, "Panel", 1, 20, 50, 10, 20, 0, "x"};
    constexpr ControlRow Twice{2, "Panel", Kind::Label, nullptr, 0, 0, 0, 10, 20, 0, "x"};
    constexpr ControlRow ClickLabel{2, "ClickLabel", Kind::Label, nullptr, 0, 0, 0, 10, 20, 0, "x", false, 0,
                                    Align::Left, forms::Action};
    const std::vector<std::vector<ControlRow>> cases{
        {Panel, Orphan},          // container unknown
        {Group, Panel},           // container created after its child
        {Panel, NoPage},          // page the panel does not have
        {Panel, Label, InLabel},  // a label is no container
        {Panel, Twice},           // name used twice
        {Panel, ClickLabel},      // labels raise no event
    };
    // Each case gets a fresh router and area, so controls built in one case cannot affect the
    // next.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EventRouter router;
        QWidget area;
        EXPECT_THROW(forms::buildForm(&area, cases[i], router), std::logic_error) << "case " << i;
    }
}

TEST(FormBuilder, CanvasReportsMouseDownOnlyWhereBound)
{
    EventRouter router;
    formtest::Spy spy;
    spy.attach(router);
    QWidget area;
    const std::vector<ControlRow> rows{Panel, Group, Inner, Cell, Plain};
    const auto built = forms::buildForm(&area, rows, router);
    int x = -1, y = -1;
    // The handler receives the canvas as sender and the click point in the canvas's own
    // coordinates, here (5, 7).
    router.bind("Cell_PB_MouseDown", [&](const EventArgs &args) {
        EXPECT_EQ(args.sender, built[3].widget);
        x = args.x;
        y = args.y;
        return false;
    });
    area.show();
    // Page 2 holds the nested controls, and showing it makes them visible to the clicks.
    qobject_cast<QTabWidget *>(built[0].widget)->setCurrentIndex(1);
    QApplication::processEvents();

    QTest::mouseClick(built[3].widget, Qt::LeftButton, {}, QPoint(5, 7));
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 7);
    QTest::mouseClick(built[4].widget, Qt::LeftButton, {}, QPoint(5, 7));
    // Plain raises nothing, so the only dispatched name is Cell's.
    EXPECT_EQ(spy.seen, QStringList{"Cell_PB_MouseDown"});
    EXPECT_EQ(built[3].widget->focusPolicy(), Qt::NoFocus);
}

TEST(FormBuilder, ListReportsDoubleClickAndSelectionChange)
{
    constexpr ControlRow List{1, "List_Test", Kind::ListBox, nullptr, 0, 10, 10, 246, 200, 0, "", false, 0,
                              Align::Left, forms::Change | forms::DoubleClick};
    EventRouter router;
    formtest::Spy spy;
    spy.attach(router);
    QWidget area;
    const std::vector<ControlRow> rows{List};
    const auto built = forms::buildForm(&area, rows, router);
    auto *list = qobject_cast<QListWidget *>(built[0].widget);
    ASSERT_TRUE(list);
    list->addItems({"a", "b"});
    area.show();
    QApplication::processEvents();
    const QPoint second = list->visualItemRect(list->item(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    // A click and then a double-click on the second row: the click changes the selection and the
    // double-click raises DoubleClick.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_TRUE(spy.seen.contains("List_Test_DoubleClick"));
    EXPECT_TRUE(spy.seen.contains("List_Test_Change"));
    EXPECT_FALSE(spy.seen.contains("List_Test_CellBackgroundPaint")) << "not bound, not dispatched";
}

// A canvas takes its picture by id (a name that is no picture cannot be
// written) and tells the name of the picture it shows.
TEST(Canvas, KeepsItsPictureName)
{
    forms::Canvas canvas;
    EXPECT_TRUE(canvas.pictureName().isEmpty());
    // The picture property mirrors pictureName. It is empty before any picture is set and again
    // after clearPicture.
    EXPECT_TRUE(canvas.property("picture").toString().isEmpty());

    canvas.setPicture(pictures::PictureId::L3SD);
    EXPECT_EQ(canvas.pictureName(), "L3SD");
    EXPECT_EQ(canvas.property("picture").toString(), "L3SD");
    canvas.setPicture(pictures::PictureId::MIX0A);
    EXPECT_EQ(canvas.pictureName(), "MIX0A");
    canvas.clearPicture();
    EXPECT_TRUE(canvas.pictureName().isEmpty());
}

// One selector text case: the rows, the text typed, the row that matchSelectorText must return,
// and the text shown afterwards.
struct MatchCase {
    QStringList rows;
    QString typed;
    int position;
    QString shown;
};

TEST(SelectorText, MatchesTheFirstEqualRowOrFallsBackToRowZero)
{
    const MatchCase cases[] = {
        {{"PST", "GLB"}, "GLB", 1, "GLB"},
        {{"PST", "GLB"}, "glb", 1, "GLB"},        // letter case ignored, the row's text shown
        {{"PST", "GLB"}, "GL", 0, "PST"},         // no partial match
        {{"PST", "GLB"}, "", 0, "PST"},
        {{"PST", "GLB"}, " GLB  ", 1, "GLB"},      // blanks at the ends ignored
        {{"PST", "GLB"}, "G LB", 0, "PST"},        // an inner blank counts
        {{"PST", "GLB"}, "  ", 0, "PST"},
        {{" BK01 PRST1", " BK01 PRST2"}, " BK01 PRST2", 1, " BK01 PRST2"},
        {{" BK01 PRST1", " BK01 PRST2"}, "bk01 prst2", 1, " BK01 PRST2"}, // the row's unseen blank
        {{" BK01 PRST1", " BK01 PRST2"}, "BK01  PRST2", 0, " BK01 PRST1"},
        {{"0", "1", "1"}, "1", 1, "1"},           // the first of equal rows
        {{"0", "127", "OFF"}, "off", 2, "OFF"},
        {{}, "5", 0, ""},                         // nothing to choose from
    };
    for (const MatchCase &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QComboBox box;
        box.setEditable(true);
        box.addItems(c.rows);
        // Starting on the last row makes a fallback to row 0 visible as a change. With no rows the
        // index is -1.
        box.setCurrentIndex(c.rows.isEmpty() ? -1 : int(c.rows.size()) - 1);
        box.setEditText(c.typed);
        EXPECT_EQ(forms::matchSelectorText(&box), c.position);
        EXPECT_EQ(box.currentText(), c.shown);
        // With no rows the current index stays -1, so it is compared only when rows exist.
        if (!c.rows.isEmpty()) {
            EXPECT_EQ(box.currentIndex(), c.position);
        }
    }
}

} // namespace
