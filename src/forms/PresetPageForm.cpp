// The main tab panel and the PRESET SETTING page: title, tempo, combination,
// XPDL, preset list, the program-change and control-change pages and the
// preset copy group; then the head of the GLOBAL SETTING page's UTILITY group.
#include "forms/ControlRow.h"

namespace forms {

namespace {

// TabPanel1's pages, counted from 1 in the order of its newline-separated caption: 1 is PRESET
// SETTING and 2 is GLOBAL SETTING. Page 0 goes only with the top-level row, which has no
// container, and a page its container lacks makes buildForm throw.
constexpr int PresetPage = 1;
// Only GroupBox8 uses this page here; its selector UtilOpMode_CmbBox sits 20 px right and 57 px
// down from the group's corner (817, 167 against 797, 110).
constexpr int GlobalPage = 2;
// Both TabPanel2 pages name TabPanel2 as container, and each numbers its tab indexes from 0
// (program 0 to 43, control 0 to 37), so an index can appear once on each page.
constexpr int ProgramPage = 1; // pages of TabPanel2
// The control page leaves 15, 28 and 29 unused; Cc3Num_CmbBox, Cc7Val_CmbBox and Cc8Ch_CmbBox take
// 35 to 37 and so follow the column labels (32 to 34) in focus order, while Cc6Num_CmbBox, created
// late as #140, still takes its row's slot 24.
constexpr int ControlPage = 2;

// Group boxes, both tab panels and PresetListLabel carry true and 15 after the caption (TabPanel2
// has 14), where the other controls have false and 0; alignment and events stay at the ControlRow
// defaults.
constexpr ControlRow group(int order, const char *name, const char *container, int page, int left, int top,
                           int width, int height, int tabIndex, const char *caption)
{
    // Positions are window content coordinates, not offsets in the container: with GroupBox1 at
    // (310, 117), PresetTitleNumber's (386, 175) lands 76 px right and 58 px down inside it.
    // GroupBox2, GroupBox3 and GroupBox4 all end at x 656 (517 + 139, 310 + 346).
    return {order, name, Kind::GroupBox, container, page, left, top, width, height, tabIndex, caption, true, 15};
}

// Labels are always 20 high and declare no events; Align::Center is passed for the short captions
// beside selectors (SEL, BPM, IA1, V.MAX and the like), while the column heads on both TabPanel2
// pages stay left aligned.
constexpr ControlRow label(int order, const char *name, const char *container, int page, int left, int top,
                           int width, int tabIndex, const char *text, Align align = Align::Left)
{
    // In GroupBox3 each label sits 14 px above its check box at about the same x (Label1 at 383,
    // 243 over L1ChkBox at 381, 257). Label16 (BI) is created last, as #49, though its tab index
    // 41 falls between Label15 (40) and Label17 (42).
    return {order, name, Kind::Label, container, page, left, top, width, 20, tabIndex, text, false, 0, align};
}

// Every selector declares TextChanged, so by handlerName's "<Control>_<Event>" form each combo box
// gets a handler such as BpmPSel_CmbBox_TextChanged. Only PresetCopy_CmbBox (166 x 22) and
// UtilOpMode_CmbBox (130 x 23) call this directly.
constexpr ControlRow selector(int order, const char *name, const char *container, int page, int left, int top,
                              int width, int height, int tabIndex)
{
    // On the control page the CH, #NUM and VALUE columns sit at x 762, 872 and 982, steps of 110;
    // each VALUE selector's top is one pixel above its row's CH and #NUM (153 against 154), and
    // the CC labels share the PC labels' x 720 and tops.
    return {order, name, Kind::ComboBox, container, page, left, top, width, height, tabIndex, "", false, 0,
            Align::Left, TextChanged};
}

// A selector of the preset page's 62 x 23 grid.
constexpr ControlRow gridSelector(int order, const char *name, const char *container, int page, int left, int top,
                                  int tabIndex)
{
    // The PROGRAM CHANGE columns sit at x 762, 844, 926 and 1008, steps of 82, in the order CH,
    // #NUM, MSB, LSB. Each row is created and tab-indexed CH, MSB, LSB, #NUM, so focus passes #NUM
    // and returns to it last.
    return selector(order, name, container, page, left, top, 62, 23, tabIndex);
}

// Check box columns step by 48 from x 381 to 621 and rows by 32 at y 257, 289 and 321. Row IA2's
// tab indexes 9, 10, 13 to 16 put F1 and F2 (x 477, 525) ahead of OL and OR (x 381, 429) in focus
// order.
constexpr ControlRow checkBox(int order, const char *name, int left, int top, int tabIndex)
{
    // Each box declares Action, giving handler names such as L1ChkBox_Action.
    return {order, name, Kind::CheckBox, "GroupBox3", PresetPage, left, top, 20, 20, tabIndex, "", false, 0,
            Align::Left, Action};
}

// Must equal the name of row #65: containers are found by name, and a name no earlier row has
// makes buildForm throw.
constexpr const char *Tab2 = "TabPanel2";

// Array order is creation and stacking order, and each row's order field equals its position, 1 to
// 150, with every container ahead of the rows it holds. List_Preset alone declares two events,
// Change and CellBackgroundPaint, combined with |. TxtPresetTitle alone declares KeyUp. TabPanel2
// (top 93, height 421) ends at y 514 like GroupBox4 (365 + 149). TabPanel1 spans x 20 to 1130 and
// y 55 to 750.
constexpr ControlRow kRows[] = {
    {1, "TabPanel1", Kind::TabPanel, nullptr, 0, 20, 55, 1110, 695, 7, "PRESET SETTING\nGLOBAL SETTING\nSONG / SET",
     true, 15},

    // PRESET TITLE
    group(2, "GroupBox1", "TabPanel1", PresetPage, 310, 117, 188, 87, 2, "PRESET TITLE"),
    label(3, "PresetTitleNumber", "GroupBox1", PresetPage, 386, 175, 42, 1, "  / 12"),
    {4, "TxtPresetTitle", Kind::TextField, "GroupBox1", PresetPage, 335, 153, 140, 22, 0, "", false, 0, Align::Left,
     KeyUp},

    // PRESET BPM
    group(5, "GroupBox2", "TabPanel1", PresetPage, 517, 117, 139, 87, 3, "PRESET BPM"),
    gridSelector(6, "BpmPSel_CmbBox", "GroupBox2", PresetPage, 578, 140, 0),
    gridSelector(7, "BpmPBpm_CmbBox", "GroupBox2", PresetPage, 578, 170, 1),
    label(8, "Label39", "GroupBox2", PresetPage, 530, 141, 30, 2, "SEL", Align::Center),
    label(9, "Label40", "GroupBox2", PresetPage, 530, 171, 30, 3, "BPM", Align::Center),

    // COMBINATION: row IA2 is created F1, F2, OL, OR, B1, B2
    group(10, "GroupBox3", "TabPanel1", PresetPage, 310, 227, 346, 118, 4, "COMBINATION"),
    checkBox(11, "L1ChkBox", 381, 257, 0),
    checkBox(12, "L2ChkBox", 429, 257, 1),
    checkBox(13, "L3ChkBox", 477, 257, 2),
    checkBox(14, "L4ChkBox", 525, 257, 3),
    checkBox(15, "L5ChkBox", 573, 257, 4),
    checkBox(16, "L6ChkBox", 621, 257, 5),
    checkBox(17, "F1ChkBox", 477, 289, 9),
    checkBox(18, "F2ChkBox", 525, 289, 10),
    checkBox(19, "OLChkBox", 381, 289, 13),
    checkBox(20, "ORChkBox", 429, 289, 14),
    checkBox(21, "B1ChkBox", 573, 289, 15),
    checkBox(22, "B2ChkBox", 621, 289, 16),
    checkBox(23, "C1ChkBox", 381, 321, 18),
    checkBox(24, "C2ChkBox", 429, 321, 19),
    checkBox(25, "C3ChkBox", 477, 321, 20),
    checkBox(26, "C4ChkBox", 525, 321, 21),
    checkBox(27, "C5ChkBox", 573, 321, 22),
    checkBox(28, "VLChkBox", 621, 321, 25),
    label(29, "Label1", "GroupBox3", PresetPage, 383, 243, 20, 26, "L1"),
    label(30, "Label2", "GroupBox3", PresetPage, 431, 243, 20, 27, "L2"),
    label(31, "Label3", "GroupBox3", PresetPage, 479, 243, 20, 28, "L3"),
    label(32, "Label4", "GroupBox3", PresetPage, 527, 243, 20, 29, "L4"),
    label(33, "Label5", "GroupBox3", PresetPage, 575, 243, 20, 30, "L5"),
    label(34, "Label6", "GroupBox3", PresetPage, 623, 243, 20, 31, "L6"),
    label(35, "Label10", "GroupBox3", PresetPage, 479, 275, 20, 35, "F1"),
    label(36, "Label11", "GroupBox3", PresetPage, 527, 275, 20, 36, "F2"),
    label(37, "Label14", "GroupBox3", PresetPage, 382, 275, 20, 39, "OL"),
    label(38, "Label15", "GroupBox3", PresetPage, 430, 275, 20, 40, "OR"),
    label(39, "Label17", "GroupBox3", PresetPage, 620, 275, 20, 42, "BM"),
    label(40, "Label19", "GroupBox3", PresetPage, 383, 307, 20, 44, "C1"),
    label(41, "Label20", "GroupBox3", PresetPage, 430, 307, 20, 45, "C2"),
    label(42, "Label21", "GroupBox3", PresetPage, 478, 307, 20, 46, "C3"),
    label(43, "Label22", "GroupBox3", PresetPage, 526, 307, 20, 47, "C4"),
    label(44, "Label23", "GroupBox3", PresetPage, 574, 307, 20, 48, "C5"),
    label(45, "Label26", "GroupBox3", PresetPage, 623, 307, 20, 51, "VL"),
    label(46, "Label47", "GroupBox3", PresetPage, 330, 255, 30, 52, "IA1", Align::Center),
    label(47, "Label48", "GroupBox3", PresetPage, 330, 287, 30, 53, "IA2", Align::Center),
    label(48, "Label49", "GroupBox3", PresetPage, 330, 319, 30, 54, "IA3", Align::Center),
    label(49, "Label16", "GroupBox3", PresetPage, 575, 275, 20, 41, "BI"),

    // PRESET XPDL: selectors row by row, then their labels
    group(50, "GroupBox4", "TabPanel1", PresetPage, 310, 365, 346, 149, 5, "PRESET XPDL"),
    gridSelector(51, "XpdlPSel_CmbBox", "GroupBox4", PresetPage, 401, 395, 0),
    gridSelector(52, "XpdlPMax_CmbBox", "GroupBox4", PresetPage, 558, 395, 1),
    gridSelector(53, "XpdlPCh_CmbBox", "GroupBox4", PresetPage, 401, 431, 2),
    gridSelector(54, "XpdlPMin_CmbBox", "GroupBox4", PresetPage, 558, 431, 3),
    gridSelector(55, "XpdlPNum_CmbBox", "GroupBox4", PresetPage, 401, 471, 4),
    gridSelector(56, "XpdlPBeg_CmbBox", "GroupBox4", PresetPage, 558, 471, 5),
    label(57, "Label41", "GroupBox4", PresetPage, 347, 398, 40, 6, "SEL", Align::Center),
    label(58, "Label42", "GroupBox4", PresetPage, 506, 398, 40, 7, "V.MAX", Align::Center),
    label(59, "Label43", "GroupBox4", PresetPage, 347, 434, 40, 8, "CH", Align::Center),
    label(60, "Label44", "GroupBox4", PresetPage, 506, 434, 40, 9, "V.MIN", Align::Center),
    label(61, "Label45", "GroupBox4", PresetPage, 347, 474, 40, 10, "#NUM", Align::Center),
    label(62, "Label46", "GroupBox4", PresetPage, 506, 472, 40, 11, "V.BEG", Align::Center),

    // The preset list
    {63, "PresetListLabel", Kind::Label, "TabPanel1", PresetPage, 49, 98, 120, 20, 7, "PRESET LISTS", true, 15},
    {64, "List_Preset", Kind::ListBox, "TabPanel1", PresetPage, 40, 117, 246, 445, 8, "", false, 0, Align::Left,
     Change | CellBackgroundPaint},

    // PROGRAM CHANGE: each row is created CH, MSB, LSB, #NUM (row 2's MSB comes last, as #144)
    {65, "TabPanel2", Kind::TabPanel, "TabPanel1", PresetPage, 680, 93, 430, 421, 6, "PROGRAM CHANGE\nCONTROL CHANGE",
     true, 14},
    gridSelector(66, "Pc1Ch_CmbBox", Tab2, ProgramPage, 762, 153, 0),
    gridSelector(67, "Pc1Msb_CmbBox", Tab2, ProgramPage, 926, 153, 1),
    gridSelector(68, "Pc1Lsb_CmbBox", Tab2, ProgramPage, 1008, 153, 2),
    gridSelector(69, "Pc1Num_CmbBox", Tab2, ProgramPage, 844, 153, 3),
    gridSelector(70, "Pc2Ch_CmbBox", Tab2, ProgramPage, 762, 195, 4),
    gridSelector(71, "Pc2Lsb_CmbBox", Tab2, ProgramPage, 1008, 195, 6),
    gridSelector(72, "Pc2Num_CmbBox", Tab2, ProgramPage, 844, 195, 7),
    gridSelector(73, "Pc3Ch_CmbBox", Tab2, ProgramPage, 762, 238, 8),
    gridSelector(74, "Pc3Msb_CmbBox", Tab2, ProgramPage, 926, 238, 9),
    gridSelector(75, "Pc3Lsb_CmbBox", Tab2, ProgramPage, 1008, 238, 10),
    gridSelector(76, "Pc3Num_CmbBox", Tab2, ProgramPage, 844, 238, 11),
    gridSelector(77, "Pc4Ch_CmbBox", Tab2, ProgramPage, 762, 281, 12),
    gridSelector(78, "Pc4Msb_CmbBox", Tab2, ProgramPage, 926, 281, 13),
    gridSelector(79, "Pc4Lsb_CmbBox", Tab2, ProgramPage, 1008, 281, 14),
    gridSelector(80, "Pc4Num_CmbBox", Tab2, ProgramPage, 844, 281, 15),
    gridSelector(81, "Pc5Ch_CmbBox", Tab2, ProgramPage, 762, 325, 16),
    gridSelector(82, "Pc5Msb_CmbBox", Tab2, ProgramPage, 926, 325, 17),
    gridSelector(83, "Pc5Lsb_CmbBox", Tab2, ProgramPage, 1008, 325, 18),
    gridSelector(84, "Pc5Num_CmbBox", Tab2, ProgramPage, 844, 325, 19),
    gridSelector(85, "Pc6Ch_CmbBox", Tab2, ProgramPage, 762, 371, 20),
    gridSelector(86, "Pc6Msb_CmbBox", Tab2, ProgramPage, 926, 371, 21),
    gridSelector(87, "Pc6Lsb_CmbBox", Tab2, ProgramPage, 1008, 371, 22),
    gridSelector(88, "Pc6Num_CmbBox", Tab2, ProgramPage, 844, 371, 23),
    gridSelector(89, "Pc7Ch_CmbBox", Tab2, ProgramPage, 762, 413, 24),
    gridSelector(90, "Pc7Msb_CmbBox", Tab2, ProgramPage, 926, 413, 25),
    gridSelector(91, "Pc7Lsb_CmbBox", Tab2, ProgramPage, 1008, 413, 26),
    gridSelector(92, "Pc7Num_CmbBox", Tab2, ProgramPage, 844, 413, 27),
    gridSelector(93, "Pc8Ch_CmbBox", Tab2, ProgramPage, 762, 456, 28),
    gridSelector(94, "Pc8Msb_CmbBox", Tab2, ProgramPage, 926, 456, 29),
    gridSelector(95, "Pc8Lsb_CmbBox", Tab2, ProgramPage, 1008, 456, 30),
    gridSelector(96, "Pc8Num_CmbBox", Tab2, ProgramPage, 844, 456, 31),
    label(97, "Label27", Tab2, ProgramPage, 776, 131, 30, 32, "CH"),
    label(98, "Label28", Tab2, ProgramPage, 940, 131, 30, 33, "MSB"),
    label(99, "Label29", Tab2, ProgramPage, 1023, 131, 30, 34, "LSB"),
    label(100, "Label30", Tab2, ProgramPage, 853, 131, 40, 35, "#NUM"),
    label(101, "Label31", Tab2, ProgramPage, 720, 154, 30, 36, "PC1"),
    label(102, "Label32", Tab2, ProgramPage, 720, 196, 30, 37, "PC2"),
    label(103, "Label33", Tab2, ProgramPage, 720, 239, 30, 38, "PC3"),
    label(104, "Label34", Tab2, ProgramPage, 720, 282, 30, 39, "PC4"),
    label(105, "Label35", Tab2, ProgramPage, 720, 326, 30, 40, "PC5"),
    label(106, "Label36", Tab2, ProgramPage, 720, 372, 30, 41, "PC6"),
    label(107, "Label37", Tab2, ProgramPage, 720, 414, 30, 42, "PC7"),
    label(108, "Label38", Tab2, ProgramPage, 720, 457, 30, 43, "PC8"),

    // CONTROL CHANGE: four selectors are created after the column labels
    label(109, "Label50", Tab2, ControlPage, 720, 154, 30, 0, "CC1"),
    label(110, "Label51", Tab2, ControlPage, 720, 196, 30, 1, "CC2"),
    label(111, "Label52", Tab2, ControlPage, 720, 239, 30, 2, "CC3"),
    label(112, "Label53", Tab2, ControlPage, 720, 282, 30, 3, "CC4"),
    label(113, "Label54", Tab2, ControlPage, 720, 326, 30, 4, "CC5"),
    label(114, "Label55", Tab2, ControlPage, 720, 372, 30, 5, "CC6"),
    label(115, "Label56", Tab2, ControlPage, 720, 414, 30, 6, "CC7"),
    label(116, "Label57", Tab2, ControlPage, 720, 457, 30, 7, "CC8"),
    gridSelector(117, "Cc1Ch_CmbBox", Tab2, ControlPage, 762, 154, 8),
    gridSelector(118, "Cc1Num_CmbBox", Tab2, ControlPage, 872, 154, 9),
    gridSelector(119, "Cc1Val_CmbBox", Tab2, ControlPage, 982, 153, 10),
    gridSelector(120, "Cc2Ch_CmbBox", Tab2, ControlPage, 762, 196, 11),
    gridSelector(121, "Cc2Num_CmbBox", Tab2, ControlPage, 872, 196, 12),
    gridSelector(122, "Cc2Val_CmbBox", Tab2, ControlPage, 982, 195, 13),
    gridSelector(123, "Cc3Ch_CmbBox", Tab2, ControlPage, 762, 239, 14),
    gridSelector(124, "Cc3Val_CmbBox", Tab2, ControlPage, 982, 238, 16),
    gridSelector(125, "Cc4Ch_CmbBox", Tab2, ControlPage, 762, 282, 17),
    gridSelector(126, "Cc4Num_CmbBox", Tab2, ControlPage, 872, 282, 18),
    gridSelector(127, "Cc4Val_CmbBox", Tab2, ControlPage, 982, 281, 19),
    gridSelector(128, "Cc5Ch_CmbBox", Tab2, ControlPage, 762, 326, 20),
    gridSelector(129, "Cc5Num_CmbBox", Tab2, ControlPage, 872, 326, 21),
    gridSelector(130, "Cc5Val_CmbBox", Tab2, ControlPage, 982, 325, 22),
    gridSelector(131, "Cc6Ch_CmbBox", Tab2, ControlPage, 762, 372, 23),
    gridSelector(132, "Cc6Val_CmbBox", Tab2, ControlPage, 982, 371, 25),
    gridSelector(133, "Cc7Ch_CmbBox", Tab2, ControlPage, 762, 414, 26),
    gridSelector(134, "Cc7Num_CmbBox", Tab2, ControlPage, 872, 414, 27),
    gridSelector(135, "Cc8Num_CmbBox", Tab2, ControlPage, 872, 457, 30),
    gridSelector(136, "Cc8Val_CmbBox", Tab2, ControlPage, 982, 456, 31),
    label(137, "Label58", Tab2, ControlPage, 776, 131, 40, 32, "CH"),
    label(138, "Label59", Tab2, ControlPage, 882, 131, 40, 33, "#NUM"),
    label(139, "Label60", Tab2, ControlPage, 994, 131, 40, 34, "VALUE"),
    gridSelector(140, "Cc6Num_CmbBox", Tab2, ControlPage, 872, 372, 24),
    gridSelector(141, "Cc3Num_CmbBox", Tab2, ControlPage, 872, 238, 35),
    gridSelector(142, "Cc7Val_CmbBox", Tab2, ControlPage, 982, 414, 36),
    gridSelector(143, "Cc8Ch_CmbBox", Tab2, ControlPage, 762, 456, 37),

    gridSelector(144, "Pc2Msb_CmbBox", Tab2, ProgramPage, 926, 195, 5),

    // PRESET COPY
    group(145, "GroupBox6", "TabPanel1", PresetPage, 40, 588, 246, 139, 10, "PRESET COPY"),
    selector(146, "PresetCopy_CmbBox", "GroupBox6", PresetPage, 82, 650, 166, 22, 0),
    label(147, "Label61", "GroupBox6", PresetPage, 139, 625, 100, 1, "COPY TO"),
    {148, "PresetCopy_Btn", Kind::PushButton, "GroupBox6", PresetPage, 168, 685, 80, 22, 2, "COPY", false, 0,
     Align::Left, Action},

    // GLOBAL SETTING: the UTILITY group and its first selector
    group(149, "GroupBox8", "TabPanel1", GlobalPage, 797, 110, 313, 605, 1, "UTILITY"),
    selector(150, "UtilOpMode_CmbBox", "GroupBox8", GlobalPage, 817, 167, 130, 23, 0),
};

} // namespace

// The span views the namespace-scope constexpr table, so it stays valid for the whole run and
// copies nothing; all 150 rows come back, the UTILITY head included.
std::span<const ControlRow> presetPageRows()
{
    return kRows;
}

} // namespace forms
