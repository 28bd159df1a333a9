// The main window's frame and the placement of its controls.
#include "FormTestSupport.h"

#include "forms/Canvas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTabBar>

#include <gtest/gtest.h>

#include <map>

using formtest::windowRect;

namespace {

// The tab panel and page (1-based) a widget lies on: its nearest enclosing tab panel.
std::pair<QTabWidget *, int> enclosingPage(QWidget *widget)
{
    // Walks up the parent chain, keeping each child and parent pair, and stops at the first pair
    // where the parent's parent is a tab panel holding the child as a page. For a selector on page
    // 2 of TabPanel2: its page's parent is the page stack, whose parent is TabPanel2, and
    // indexOf(page) is 1, giving {TabPanel2, 2}.
    for (QWidget *child = widget, *parent = widget->parentWidget(); parent;
         child = parent, parent = parent->parentWidget()) {
        // A page's parent is the panel's page stack, whose parent is the panel.
        if (auto *panel = qobject_cast<QTabWidget *>(parent->parentWidget())) {
            const int index = panel->indexOf(child);
            // indexOf is -1 for children of the panel that are not pages, so the walk goes on past
            // them.
            if (index >= 0)
                return {panel, index + 1};
        }
    }
    // No tab panel encloses the widget, as for TabPanel1 itself or the top strip.
    return {nullptr, 0};
}

// The window opens at its design size with title, minimum size, menu bar and window buttons as
// set. Maximising and full screen are not offered.
TEST(WindowFrame, TitleSizesAndButtons)
{
    Window1 window;
    formtest::showActive(window);

    EXPECT_EQ(window.windowTitle(), QStringLiteral("VARLOX Editor V1.40"));
    EXPECT_EQ(window.content()->size(), QSize(1150, 770));
    EXPECT_EQ(window.minimumSize(), QSize(64, 64));
    // A maximum size equal to the opened size means the window cannot grow past the design size.
    EXPECT_EQ(window.maximumSize(), window.size()) << "opens at its largest, the design size";
    EXPECT_NE(window.menuBar(), nullptr);

    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowFullscreenButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);

    // The content background at (4, 4) must be filled with the colour E1E1E1.
    EXPECT_EQ(window.content()->grab().toImage().pixelColor(4, 4), QColor(0xE1, 0xE1, 0xE1));

    // It cannot be made larger than the design size.
    window.resize(2000, 2000);
    QApplication::processEvents();
    // A resize request to 2000 by 2000 is clamped, so the content stays 1150 by 770.
    EXPECT_EQ(window.content()->size(), QSize(1150, 770));
}

// Menus added to the menu bar before showing must still leave the content at 1150 by 770, both
// when shown and after a large resize request.
TEST(WindowFrame, MenusAddedLaterKeepTheContentAtDesignSize)
{
    Window1 window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    formtest::showActive(window);
    EXPECT_EQ(window.content()->size(), QSize(1150, 770));
    window.resize(2000, 2000);
    QApplication::processEvents();
    EXPECT_EQ(window.content()->size(), QSize(1150, 770));
}

// Shrinking the window to 64 by 64 must leave every control at its exact window box; the content
// is clipped, not laid out again.
TEST(WindowFrame, ShrinkingMovesAndResizesNoControl)
{
    Window1 window;
    formtest::showActive(window);
    std::map<QWidget *, QRect> before;
    for (const auto &control : window.controls())
        before[control.widget] = windowRect(window, control.widget);

    window.resize(64, 64);
    QApplication::processEvents();
    // One pixel over 64 is allowed for the window width.
    EXPECT_LE(window.width(), 64 + 1);
    for (const auto &control : window.controls())
        EXPECT_EQ(windowRect(window, control.widget), before[control.widget]) << control.row.name;
}

// Both tab panels open on their first tab. A control on TabPanel2's second page stays hidden until
// that page is chosen.
TEST(WindowFrame, OpensOnTheFirstPageOfBothTabPanels)
{
    Window1 window;
    formtest::showActive(window);
    auto *main = window.control<QTabWidget>("TabPanel1");
    ASSERT_EQ(main->count(), 3);
    EXPECT_EQ(main->tabText(0), "PRESET SETTING");
    EXPECT_EQ(main->tabText(1), "GLOBAL SETTING");
    EXPECT_EQ(main->tabText(2), "SONG / SET");
    EXPECT_EQ(main->currentIndex(), 0);
    auto *messages = window.control<QTabWidget>("TabPanel2");
    ASSERT_EQ(messages->count(), 2);
    EXPECT_EQ(messages->tabText(0), "PROGRAM CHANGE");
    EXPECT_EQ(messages->tabText(1), "CONTROL CHANGE");
    EXPECT_EQ(messages->currentIndex(), 0);
    EXPECT_TRUE(window.control<QWidget>("Pc1Ch_CmbBox")->isVisible());
    EXPECT_FALSE(window.control<QWidget>("Cc1Ch_CmbBox")->isVisible());

    messages->setCurrentIndex(1);
    EXPECT_FALSE(window.control<QWidget>("Pc1Ch_CmbBox")->isVisible());
    EXPECT_TRUE(window.control<QWidget>("Cc1Ch_CmbBox")->isVisible());
}

TEST(WindowFrame, DisablingTheMainTabPanelLeavesTheStripAboveUsable)
{
    Window1 window;
    formtest::showActive(window);
    window.control<QTabWidget>("TabPanel1")->setEnabled(false);
    for (const auto &control : window.controls()) {
        // Only controls with no container stay enabled; TabPanel1 itself has no container but is
        // the panel being disabled, so it is excluded.
        const bool outside = control.row.container == nullptr && control.row.kind != forms::Kind::TabPanel;
        EXPECT_EQ(control.widget->isEnabled(), outside) << control.row.name;
    }
}

// An edit typed but not committed with Return must not run the TextChanged handler when the window
// is destroyed at the end of the inner scope. calls must stay 0.
TEST(WindowFrame, ClosingRunsNoHandler)
{
    int calls = 0;
    {
        Window1 window;
        formtest::showActive(window);
        auto *box = window.control<QComboBox>("Pc1Ch_CmbBox");
        // The handler counts each call; bool(++calls) makes it return true once it has run.
        window.events().bind("Pc1Ch_CmbBox_TextChanged", [&](const EventArgs &) { return bool(++calls); });
        box->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(box->lineEdit(), "5"); // an edit not yet committed
    }
    EXPECT_EQ(calls, 0);
}

// Lookup needs both a known name and a matching class. An unknown name throws std::out_of_range;
// an existing name asked for as the wrong widget class throws std::logic_error.
TEST(WindowControls, LookupByNameChecksNameAndClass)
{
    Window1 window;
    EXPECT_EQ(window.control<QTabWidget>("TabPanel1")->objectName(), "TabPanel1");
    EXPECT_EQ(window.control<QComboBox>("Pc2Msb_CmbBox")->objectName(), "Pc2Msb_CmbBox");
    EXPECT_THROW(window.control<QWidget>("NoSuchControl"), std::out_of_range);
    EXPECT_THROW(window.control<QLabel>("TabPanel1"), std::logic_error);
    EXPECT_THROW(window.control<forms::Canvas>("List_Preset"), std::logic_error);
}

// Window content coordinates, whatever the container, after the window has
// laid itself out for showing.
struct Placement {
    const char *name;
    QRect box;
    // nullptr when no tab panel encloses the control, in which case page is 0.
    const char *tabPanel; // nearest enclosing tab panel
    // Page is 1-based within tabPanel.
    int page;
};

TEST(WindowControls, StandAtTheirWindowCoordinates)
{
    const Placement cases[] = {
        {"TabPanel1", {20, 55, 1110, 695}, nullptr, 0},
        {"GroupBox1", {310, 117, 188, 87}, "TabPanel1", 1},
        {"PresetTitleNumber", {386, 175, 42, 20}, "TabPanel1", 1},
        {"TxtPresetTitle", {335, 153, 140, 22}, "TabPanel1", 1},
        {"Label16", {575, 275, 20, 20}, "TabPanel1", 1},
        {"Label46", {506, 472, 40, 20}, "TabPanel1", 1},
        {"PresetListLabel", {49, 98, 120, 20}, "TabPanel1", 1},
        {"List_Preset", {40, 117, 246, 445}, "TabPanel1", 1},
        {"XpdlPBeg_CmbBox", {558, 471, 62, 23}, "TabPanel1", 1},
        {"TabPanel2", {680, 93, 430, 421}, "TabPanel1", 1},
        {"Pc2Msb_CmbBox", {926, 195, 62, 23}, "TabPanel2", 1},
        {"Pc8Num_CmbBox", {844, 456, 62, 23}, "TabPanel2", 1},
        {"Label30", {853, 131, 40, 20}, "TabPanel2", 1},
        {"Cc3Num_CmbBox", {872, 238, 62, 23}, "TabPanel2", 2},
        {"Cc7Val_CmbBox", {982, 414, 62, 23}, "TabPanel2", 2},
        {"Cc8Ch_CmbBox", {762, 456, 62, 23}, "TabPanel2", 2},
        {"PresetCopy_CmbBox", {82, 650, 166, 22}, "TabPanel1", 1},
        {"PresetCopy_Btn", {168, 685, 80, 22}, "TabPanel1", 1},
        {"UtilOpMode_CmbBox", {817, 167, 130, 23}, "TabPanel1", 2},
    };
    Window1 window;
    formtest::showActive(window);
    for (const Placement &c : cases) {
        SCOPED_TRACE(c.name);
        auto *control = window.control<QWidget>(c.name);
        EXPECT_EQ(windowRect(window, control), c.box);
        // The nearest enclosing panel can lie several levels up. PresetTitleNumber sits in
        // GroupBox1, yet its panel is TabPanel1, page 1.
        const auto [panel, page] = enclosingPage(control);
        EXPECT_EQ(panel ? panel->objectName() : QString(), c.tabPanel ? QString(c.tabPanel) : QString());
        EXPECT_EQ(page, c.page);
    }
    // The label text keeps its two leading blanks exactly.
    EXPECT_EQ(window.control<QLabel>("PresetTitleNumber")->text(), "  / 12");
    EXPECT_EQ(window.control<QWidget>("PresetTitleNumber")->parentWidget()->objectName(), "GroupBox1");
}

// Controls per container, by class, on the PRESET SETTING page.
TEST(WindowControls, CountsPerContainer)
{
    struct Count {
        const char *container;
        int page; // page of a tab panel, 0 for a group box
        // others counts every widget that is not a selector, label or check box, such as a text
        // field, button or list.
        int selectors, labels, checkBoxes, others;
    };
    const Count cases[] = {
        {"GroupBox1", 0, 0, 1, 0, 1},   // counter and title field
        {"GroupBox2", 0, 2, 2, 0, 0},
        {"GroupBox3", 0, 0, 21, 18, 0},
        {"GroupBox4", 0, 6, 6, 0, 0},
        {"TabPanel2", 1, 32, 12, 0, 0}, // PROGRAM CHANGE
        {"TabPanel2", 2, 24, 11, 0, 0}, // CONTROL CHANGE
        {"GroupBox6", 0, 1, 1, 0, 1},   // selector, label, button
    };
    Window1 window;
    for (const Count &c : cases) {
        SCOPED_TRACE(std::string(c.container) + " page " + std::to_string(c.page));
        QWidget *container = window.control<QWidget>(c.container);
        // For a tab panel the counted parent is the page widget at index page - 1, not the panel.
        if (c.page)
            container = qobject_cast<QTabWidget *>(container)->widget(c.page - 1);
        int selectors = 0, labels = 0, checkBoxes = 0, others = 0;
        for (const auto &control : window.controls()) {
            // Only direct children of the container count. Controls inside a nested group box are
            // counted under that group instead.
            if (control.widget->parentWidget() != container)
                continue;
            if (qobject_cast<QComboBox *>(control.widget))
                ++selectors;
            else if (qobject_cast<QLabel *>(control.widget))
                ++labels;
            else if (qobject_cast<QCheckBox *>(control.widget))
                ++checkBoxes;
            else
                ++others;
        }
        EXPECT_EQ(selectors, c.selectors);
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(checkBoxes, c.checkBoxes);
        EXPECT_EQ(others, c.others);
    }
}

// Whole-window rules, over every row of every form unit.
TEST(WindowControls, EveryRowIsOneControlInItsContainerAndPage)
{
    Window1 window;
    formtest::showActive(window);
    const auto &controls = window.controls();
    // There is exactly one control for each row of the main window.
    ASSERT_EQ(controls.size(), forms::mainWindowRows().size());

    QSet<QString> names;
    int expectedOrder = 1;
    for (const auto &control : controls) {
        const forms::ControlRow &row = control.row;
        SCOPED_TRACE(row.name);
        const QString name = QString::fromUtf8(row.name);
        EXPECT_FALSE(names.contains(name)) << "duplicate name";
        names.insert(name);
        // Orders must run 1, 2, 3 and on with no gap, in the order the controls are stored.
        EXPECT_EQ(row.order, expectedOrder++) << "design order numbers run without gaps";
        EXPECT_EQ(window.control<QWidget>(name), control.widget);

        // Placed at its window coordinates, wholly inside its parent.
        EXPECT_EQ(windowRect(window, control.widget), QRect(row.left, row.top, row.width, row.height));
        // geometry() is in parent coordinates, so it must fit within the parent's own rect for no
        // part to be cut off.
        EXPECT_TRUE(control.widget->parentWidget()->rect().contains(control.widget->geometry()))
            << "clipped by its container";

        // In its container, on its page.
        QWidget *container = row.container ? window.control<QWidget>(row.container) : window.content();
        // A row that names a tab panel is parented to one of its pages. indexOf of that page plus
        // 1 must equal row.page; a parent that is not a page gives -1 + 1 = 0.
        if (auto *panel = qobject_cast<QTabWidget *>(container)) {
            EXPECT_EQ(panel->indexOf(control.widget->parentWidget()) + 1, row.page);
        } else {
            EXPECT_EQ(control.widget->parentWidget(), container);
        }
        // The nearest enclosing page must also agree with row.page, so a row with page 0 lies in
        // no tab panel at all.
        EXPECT_EQ(enclosingPage(control.widget).second, row.page);
    }
}

// Siblings later in a parent's children list are painted above earlier ones. Each control's later
// sibling controls must therefore have larger design orders.
TEST(WindowControls, LaterControlsLieAboveEarlierOnes)
{
    Window1 window;
    std::map<QWidget *, int> order;
    for (const auto &control : window.controls())
        order[control.widget] = control.row.order;
    for (const auto &control : window.controls()) {
        QWidget *parent = control.widget->parentWidget();
        const int place = int(parent->children().indexOf(control.widget));
        for (QObject *sibling : parent->children().mid(place + 1)) {
            // Children that are not controls, including non-widget objects for which qobject_cast
            // gives nullptr, are not in the map and are skipped.
            auto it = order.find(qobject_cast<QWidget *>(sibling));
            if (it != order.end()) {
                EXPECT_GT(it->second, control.row.order) << control.row.name;
            }
        }
    }
}

// The settings every control of a class shares, over the whole window.
TEST(WindowControls, ClassWideSettings)
{
    // Settings every control of a class must share, checked for each control in the window after
    // construction: enabled, no tooltip, plus per-class checks.
    Window1 window;
    const QFont system = QApplication::font();
    for (const auto &control : window.controls()) {
        const forms::ControlRow &row = control.row;
        SCOPED_TRACE(row.name);
        QWidget *w = control.widget;
        EXPECT_TRUE(w->isEnabled());
        EXPECT_TRUE(w->toolTip().isEmpty());
        switch (row.kind) {
        case forms::Kind::ComboBox: {
            auto *box = qobject_cast<QComboBox *>(w);
            ASSERT_TRUE(box);
            EXPECT_TRUE(box->isEditable());
            // With no completer and NoInsert, typed text neither gets completed nor is added as a
            // list item, so each selector stays at zero items.
            EXPECT_EQ(box->completer(), nullptr);
            EXPECT_EQ(box->insertPolicy(), QComboBox::NoInsert);
            EXPECT_EQ(box->count(), 0);
            EXPECT_TRUE(box->currentText().isEmpty());
            EXPECT_FALSE(box->font().bold());
            EXPECT_EQ(box->font().pointSizeF(), system.pointSizeF());
            break;
        }
        case forms::Kind::PopupMenu: {
            auto *menu = qobject_cast<QComboBox *>(w);
            ASSERT_TRUE(menu);
            EXPECT_FALSE(menu->isEditable());
            EXPECT_EQ(menu->count(), 0);
            break;
        }
        case forms::Kind::Label: {
            auto *label = qobject_cast<QLabel *>(w);
            ASSERT_TRUE(label);
            EXPECT_EQ(label->height(), 20);
            EXPECT_FALSE(label->autoFillBackground());
            EXPECT_EQ(label->textInteractionFlags(), Qt::NoTextInteraction);
            EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
            // Label text must equal the row text byte for byte, so leading and trailing blanks are
            // kept.
            EXPECT_EQ(label->text(), QString::fromUtf8(row.text)) << "texts kept exactly, blanks included";
            break;
        }
        case forms::Kind::CheckBox: {
            auto *box = qobject_cast<QCheckBox *>(w);
            ASSERT_TRUE(box);
            EXPECT_EQ(box->size(), QSize(20, 20));
            EXPECT_TRUE(box->text().isEmpty());
            EXPECT_FALSE(box->isChecked());
            break;
        }
        case forms::Kind::ListBox: {
            auto *list = qobject_cast<QListWidget *>(w);
            ASSERT_TRUE(list);
            EXPECT_EQ(list->width(), 246);
            EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
            EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            EXPECT_EQ(list->count(), 0);
            EXPECT_FALSE(list->dragEnabled());
            break;
        }
        case forms::Kind::TextField: {
            auto *field = qobject_cast<QLineEdit *>(w);
            ASSERT_TRUE(field);
            EXPECT_EQ(field->size(), QSize(140, 22));
            EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            EXPECT_TRUE(field->text().isEmpty());
            // At most 12 characters, an emoji counting as one (not as its two UTF-16 units).
            const QString emoji = QString::fromUtf8("\U0001F600");
            // Thirteen emoji must be cut to twelve, counting each as one character even though it
            // is two UTF-16 units. The field is cleared afterwards, so the following checks see it
            // empty.
            field->setText(emoji.repeated(13));
            EXPECT_EQ(field->text(), emoji.repeated(12));
            field->clear();
            EXPECT_TRUE(field->placeholderText().isEmpty());
            EXPECT_EQ(field->echoMode(), QLineEdit::Normal);
            EXPECT_FALSE(field->isReadOnly());
            break;
        }
        case forms::Kind::PushButton: {
            auto *button = qobject_cast<QPushButton *>(w);
            ASSERT_TRUE(button);
            EXPECT_EQ(button->text(), QString::fromUtf8(row.text));
            // Every push button in the window is a default button.
            EXPECT_TRUE(button->isDefault());
            break;
        }
        case forms::Kind::Canvas: {
            auto *canvas = qobject_cast<forms::Canvas *>(w);
            ASSERT_TRUE(canvas);
            EXPECT_EQ(canvas->focusPolicy(), Qt::NoFocus);
            EXPECT_TRUE(canvas->pictureName().isEmpty());
            break;
        }
        case forms::Kind::GroupBox:
            ASSERT_TRUE(qobject_cast<QGroupBox *>(w));
            EXPECT_EQ(qobject_cast<QGroupBox *>(w)->title(), QString::fromUtf8(row.text));
            break;
        case forms::Kind::TabPanel:
            ASSERT_TRUE(qobject_cast<QTabWidget *>(w));
            EXPECT_TRUE(qobject_cast<QTabWidget *>(w)->tabBar()->font().bold());
            break;
        // No main-window row may have this kind; reaching this case fails the test.
        case forms::Kind::ProgressBar:
            ADD_FAILURE() << "only the transfer dialogs have progress bars";
            break;
        }
    }
}

// A group box's bold caption does not reach its children.
TEST(WindowControls, FontsAreSetPerControl)
{
    // The group box has a bold 15-pixel font, while its label and check box children keep the
    // application's point size. Headings and the two tab bars get their own pixel sizes, 15 and 14
    // for the bars.
    Window1 window;
    const QFont system = QApplication::font();
    auto *group = window.control<QGroupBox>("GroupBox3");
    EXPECT_TRUE(group->font().bold());
    EXPECT_EQ(group->font().pixelSize(), 15);
    for (const char *name : {"Label1", "Label47", "L1ChkBox"}) {
        auto *child = window.control<QWidget>(name);
        EXPECT_FALSE(child->font().bold()) << name;
        EXPECT_EQ(child->font().pointSizeF(), system.pointSizeF()) << name;
    }
    auto *heading = window.control<QLabel>("PresetListLabel");
    EXPECT_TRUE(heading->font().bold());
    EXPECT_EQ(heading->font().pixelSize(), 15);
    EXPECT_EQ(window.control<QTabWidget>("TabPanel1")->tabBar()->font().pixelSize(), 15);
    EXPECT_EQ(window.control<QTabWidget>("TabPanel2")->tabBar()->font().pixelSize(), 14);
    // Alignment is set per label: Label39 is centred while Label61 is left aligned.
    EXPECT_EQ(window.control<QLabel>("Label39")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(window.control<QLabel>("Label61")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

} // namespace
