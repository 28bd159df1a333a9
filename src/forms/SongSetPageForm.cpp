#include "forms/ControlRow.h"

// SONG / SET page, #308 - #337 of the main window's design order: the
// set-list group first, then the song group above it.
// Columns: order, name, kind, container, page, left, top, width, height (window
// content coordinates), tab index, caption, bold, text size, alignment, events,
// multiline, text colour.

namespace forms {

namespace {

constexpr ControlRow kRows[] = {
    // CREATE/EDIT SETLIST
    {308, "GroupBox11",        Kind::GroupBox,   "TabPanel1",  3, 40,   462, 1070, 268, 1, "CREATE/EDIT SETLIST", true,  15},
    {309, "List_Set",          Kind::ListBox,    "GroupBox11", 3, 60,   511, 246,  199, 0, "",                    false, 0,  Align::Left, Change | CellBackgroundPaint},
    {310, "List_SongInSet",    Kind::ListBox,    "GroupBox11", 3, 336,  511, 246,  199, 1, "",                    false, 0,  Align::Left, Change | CellBackgroundPaint},
    {311, "List_AvSong",       Kind::ListBox,    "GroupBox11", 3, 608,  511, 246,  199, 2, "",                    false, 0,  Align::Left, DoubleClick | CellBackgroundPaint},

    // SET COPY
    {312, "GroupBox15",        Kind::GroupBox,   "GroupBox11", 3, 874,  498, 216,  83,  3, "SET COPY",            true,  13},
    {313, "Label131",          Kind::Label,      "GroupBox15", 3, 915,  520, 70,   20,  0, "COPY TO"},
    {314, "SetCopy_CmbBox",    Kind::ComboBox,   "GroupBox15", 3, 894,  538, 110,  23,  1, "",                    false, 0,  Align::Left, TextChanged},
    {315, "SetCopy_Btn",       Kind::PushButton, "GroupBox15", 3, 1016, 538, 60,   22,  2, "COPY",                false, 0,  Align::Left, Action},

    // list headings
    {316, "Label126",          Kind::Label,      "GroupBox11", 3, 86,   491, 100,  20,  4, "SETLISTS",            true,  13},
    // 130 wide (design 120) so that the bold heading is not cut off.
    {317, "Label127",          Kind::Label,      "GroupBox11", 3, 352,  491, 130,  20,  5, "SONG IN SETLIST",     true,  13},
    {318, "Label128",          Kind::Label,      "GroupBox11", 3, 620,  491, 150,  20,  6, "AVAILABLE SONGS",     true,  13, Align::Left, NoEvent,                           true},
    {319, "Label136",          Kind::Label,      "GroupBox11", 3, 762,  490, 100,  20,  7, "(DOUBLE CLICK)",      true,  11, Align::Left, NoEvent,                           false, 0x4C4C4C},

    // CREATE/EDIT SONG
    {320, "GroupBox10",        Kind::GroupBox,   "TabPanel1",  3, 40,   110, 1070, 332, 0, "CREATE/EDIT SONG",    true,  15},
    {321, "List_Song",         Kind::ListBox,    "GroupBox10", 3, 60,   158, 246,  263, 0, "",                    false, 0,  Align::Left, Change | CellBackgroundPaint},
    {322, "List_PresetInSong", Kind::ListBox,    "GroupBox10", 3, 336,  158, 246,  263, 1, "",                    false, 0,  Align::Left, Change | CellBackgroundPaint},
    {323, "List_AvPreset",     Kind::ListBox,    "GroupBox10", 3, 609,  158, 246,  263, 2, "",                    false, 0,  Align::Left, DoubleClick | CellBackgroundPaint},

    // SONG TITLE
    {324, "GroupBox12",        Kind::GroupBox,   "GroupBox10", 3, 874,  145, 216,  78,  3, "SONG TITLE",          true,  13},
    {325, "TxtSongTitle",      Kind::TextField,  "GroupBox12", 3, 912,  172, 140,  22,  0, "",                    false, 0,  Align::Left, KeyUp},
    {326, "SongTitleNumber",   Kind::Label,      "GroupBox12", 3, 966,  196, 82,   20,  1, "  / 12"},

    // PRESET BPM IN SONG
    {327, "GroupBox13",        Kind::GroupBox,   "GroupBox10", 3, 874,  245, 216,  66,  4, "PRESET BPM IN SONG",  true,  13},
    {328, "Label129",          Kind::Label,      "GroupBox13", 3, 928,  277, 50,   20,  0, "BPM"},
    {329, "BpmSBpm_CmbBox",    Kind::ComboBox,   "GroupBox13", 3, 978,  275, 70,   23,  1, "",                    false, 0,  Align::Left, TextChanged},

    // SONG COPY
    {330, "GroupBox14",        Kind::GroupBox,   "GroupBox10", 3, 874,  338, 216,  83,  5, "SONG COPY",           true,  13},
    {331, "Label130",          Kind::Label,      "GroupBox14", 3, 915,  360, 70,   20,  0, "COPY TO"},
    {332, "SongCopy_CmbBox",   Kind::ComboBox,   "GroupBox14", 3, 894,  379, 110,  23,  1, "",                    false, 0,  Align::Left, TextChanged},
    {333, "SongCopy_Btn",      Kind::PushButton, "GroupBox14", 3, 1017, 379, 60,   22,  2, "COPY",                false, 0,  Align::Left, Action},

    // list headings
    {334, "Label123",          Kind::Label,      "GroupBox10", 3, 83,   137, 100,  20,  6, "SONG LISTS",          true,  13},
    // 130 wide (design 120) so that the bold heading is not cut off.
    {335, "Label124",          Kind::Label,      "GroupBox10", 3, 365,  137, 130,  20,  7, "PRESET IN SONG",      true,  13},
    {336, "Label125",          Kind::Label,      "GroupBox10", 3, 620,  137, 150,  20,  8, "AVAILABLE PRESETS",   true,  13},
    // At 770 (design 762) so that its text does not run into the heading's.
    {337, "Label135",          Kind::Label,      "GroupBox10", 3, 770,  138, 100,  20,  9, "(DOUBLE CLICK)",      true,  11, Align::Left, NoEvent,                           false, 0x4C4C4C},
};

} // namespace

std::span<const ControlRow> songSetPageRows()
{
    return kRows;
}

} // namespace forms
