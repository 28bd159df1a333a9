// The SONG / SET page's rows: the set-list group, then the song group.
#include "window_rows_lookup.h"

#include <gtest/gtest.h>

#include <string>

using forms::Align;
using forms::Kind;
using formtest::rowOf;

namespace {

// The page's 30 rows carry design order numbers 308 to 337 in sequence. So rows[11] (order 319)
// closes the set-list group and rows[12] (order 320) opens the song group with GroupBox10. Every
// container named by a row must come earlier in design order than the rows placed in it.
TEST(SongSetPageRows, SetListGroupComesFirstEachContainerBeforeItsControls)
{
    const auto rows = forms::songSetPageRows();
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_STREQ(rows.front().name, "GroupBox11");
    EXPECT_STREQ(rows[11].name, "Label136");
    EXPECT_STREQ(rows[12].name, "GroupBox10");
    EXPECT_STREQ(rows.back().name, "Label135");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].order, 308 + int(i));
        EXPECT_EQ(rows[i].page, 3) << rows[i].name;
        // Rows placed directly on TabPanel1 are left out of the container order check; only
        // group-box containers are looked up and compared.
        if (std::string(rows[i].container) == "TabPanel1")
            continue;
        // rowOf searches the rows of the whole main window, not only this page, so a container
        // named here resolves wherever its row lies.
        const auto *container = rowOf(rows[i].container);
        ASSERT_NE(container, nullptr) << rows[i].name;
        EXPECT_LT(container->order, rows[i].order) << rows[i].name;
    }
}

// All six lists are 246 wide. The song group's three stand at top 158 with height 263, and the
// set-list group's three at top 511 with height 199. Left edges differ by one between groups, for
// example 609 for List_AvPreset against 608 for List_AvSong.
TEST(SongSetPageRows, ListBoxesShareWidthAndFollowTheirGroupsRows)
{
    struct List {
        const char *name, *container;
        int left, top, height;
        std::uint8_t events;
    };
    // Lists that select an item bind Change, and the two "available" lists bind DoubleClick
    // instead. Both kinds also bind CellBackgroundPaint, so each list carries exactly two event
    // flags.
    const std::uint8_t select = forms::Change | forms::CellBackgroundPaint;
    const std::uint8_t place = forms::DoubleClick | forms::CellBackgroundPaint;
    const List lists[] = {
        {"List_Song", "GroupBox10", 60, 158, 263, select},      {"List_PresetInSong", "GroupBox10", 336, 158, 263, select},
        {"List_AvPreset", "GroupBox10", 609, 158, 263, place},  {"List_Set", "GroupBox11", 60, 511, 199, select},
        {"List_SongInSet", "GroupBox11", 336, 511, 199, select}, {"List_AvSong", "GroupBox11", 608, 511, 199, place},
    };
    for (const auto &l : lists) {
        const auto *row = rowOf(l.name);
        ASSERT_NE(row, nullptr) << l.name;
        EXPECT_EQ(row->kind, Kind::ListBox);
        EXPECT_STREQ(row->container, l.container);
        EXPECT_EQ(row->left, l.left) << l.name;
        EXPECT_EQ(row->top, l.top) << l.name;
        EXPECT_EQ(row->width, 246) << l.name;
        EXPECT_EQ(row->height, l.height) << l.name;
        // The event byte is compared whole, so one extra or missing flag on a list fails the
        // check.
        EXPECT_EQ(row->events, l.events) << l.name;
    }
}

// Each caption, boldness, text size, colour and multiline flag is checked against the row. Only
// Label128 is multiline, and only the two "(DOUBLE CLICK)" hints use size 11 and colour 0x4C4C4C.
TEST(SongSetPageRows, CaptionsAndFontsAreTheUnitsOwn)
{
    struct Text {
        const char *name, *text;
        bool bold;
        int size;
        std::uint32_t color;
        bool multiline;
    };
    const Text texts[] = {
        {"GroupBox10", "CREATE/EDIT SONG", true, 15, 0, false},
        {"GroupBox11", "CREATE/EDIT SETLIST", true, 15, 0, false},
        {"GroupBox12", "SONG TITLE", true, 13, 0, false},
        {"GroupBox13", "PRESET BPM IN SONG", true, 13, 0, false},
        {"GroupBox14", "SONG COPY", true, 13, 0, false},
        {"GroupBox15", "SET COPY", true, 13, 0, false},
        {"SongTitleNumber", "  / 12", false, 0, 0, false},
        {"Label129", "BPM", false, 0, 0, false},
        {"Label130", "COPY TO", false, 0, 0, false},
        {"Label131", "COPY TO", false, 0, 0, false},
        {"Label123", "SONG LISTS", true, 13, 0, false},
        {"Label124", "PRESET IN SONG", true, 13, 0, false},
        {"Label125", "AVAILABLE PRESETS", true, 13, 0, false},
        {"Label126", "SETLISTS", true, 13, 0, false},
        {"Label127", "SONG IN SETLIST", true, 13, 0, false},
        {"Label128", "AVAILABLE SONGS", true, 13, 0, true},
        {"Label135", "(DOUBLE CLICK)", true, 11, 0x4C4C4C, false},
        {"Label136", "(DOUBLE CLICK)", true, 11, 0x4C4C4C, false},
        {"SongCopy_Btn", "COPY", false, 0, 0, false},
        {"SetCopy_Btn", "COPY", false, 0, 0, false},
    };
    for (const auto &t : texts) {
        const auto *row = rowOf(t.name);
        ASSERT_NE(row, nullptr) << t.name;
        EXPECT_STREQ(row->text, t.text) << t.name;
        EXPECT_EQ(row->bold, t.bold) << t.name;
        EXPECT_EQ(row->textSize, t.size) << t.name;
        EXPECT_EQ(row->textColor, t.color) << t.name;
        EXPECT_EQ(row->multiline, t.multiline) << t.name;
        // Alignment is checked for labels only; group boxes, the number label's neighbours of
        // other kinds and the COPY buttons in the table skip it.
        if (row->kind == Kind::Label) {
            EXPECT_EQ(row->align, Align::Left) << t.name;
        }
    }
}

TEST(SongSetPageRows, EditingControlsBindTheirEvents)
{
    const std::pair<const char *, std::uint8_t> bound[] = {
        {"TxtSongTitle", forms::KeyUp},        {"BpmSBpm_CmbBox", forms::TextChanged},
        {"SongCopy_CmbBox", forms::TextChanged}, {"SetCopy_CmbBox", forms::TextChanged},
        {"SongCopy_Btn", forms::Action},       {"SetCopy_Btn", forms::Action},
    };
    // Equality is exact, so each of these six controls binds exactly the one event listed and
    // nothing else.
    for (const auto &[name, events] : bound)
        EXPECT_EQ(rowOf(name)->events, events) << name;
    // On this page no label or group box may bind any event.
    for (const auto &row : forms::songSetPageRows()) {
        if (row.kind == Kind::Label || row.kind == Kind::GroupBox) {
            EXPECT_EQ(row.events, forms::NoEvent) << row.name;
        }
    }
    const auto *title = rowOf("TxtSongTitle");
    EXPECT_EQ(title->kind, Kind::TextField);
    EXPECT_EQ(title->width, 140);
    EXPECT_EQ(title->height, 22);
}

// Each pair overlaps on screen. The over control must have the larger design order: a "(DOUBLE
// CLICK)" hint over its list heading, or a copy selector over its "COPY TO" label.
TEST(SongSetPageRows, OverlappingControlsLieInTheOrderTheLayoutNeeds)
{
    // The later-created control lies on top.
    const std::pair<const char *, const char *> underOver[] = {
        {"Label125", "Label135"}, {"Label128", "Label136"},
        {"Label130", "SongCopy_CmbBox"}, {"Label131", "SetCopy_CmbBox"},
    };
    for (const auto &[under, over] : underOver)
        EXPECT_LT(rowOf(under)->order, rowOf(over)->order) << over;
}

} // namespace
