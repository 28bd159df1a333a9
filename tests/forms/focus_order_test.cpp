// Keyboard focus follows the tab indexes, also where they differ from the
// order of creation or from the screen.
#include "FormTestSupport.h"

#include <gtest/gtest.h>

namespace {

using formtest::tabWalk;

// Shows the main window active and walks keyboard focus with formtest::tabWalk, comparing the
// names visited against expected sequences. Each case first picks a page of TabPanel2, then walks
// from its first expected name for as many steps as it lists names. A second test walks sixty
// steps from the title field and checks that no label or group box is ever visited.
struct FocusCase {
    const char *what;
    int messagesPage; // page of TabPanel2 to show
    QStringList expected;
};

TEST(FocusOrder, FollowsTabIndexesWhereTheyDifferFromCreation)
{
    // Each list is one unbroken stretch of the walk: its first name is where the walk starts, so a
    // case checks only the order of the names that follow, not how focus reached the start.
    const FocusCase cases[] = {
        {"COMBINATION", 0,
         {"L1ChkBox", "L2ChkBox", "L3ChkBox", "L4ChkBox", "L5ChkBox", "L6ChkBox", "F1ChkBox", "F2ChkBox", "OLChkBox",
          "ORChkBox", "B1ChkBox", "B2ChkBox", "C1ChkBox", "C2ChkBox", "C3ChkBox", "C4ChkBox", "C5ChkBox",
          "VLChkBox"}},
        {"PRESET XPDL row by row", 0,
         {"XpdlPSel_CmbBox", "XpdlPMax_CmbBox", "XpdlPCh_CmbBox", "XpdlPMin_CmbBox", "XpdlPNum_CmbBox",
          "XpdlPBeg_CmbBox"}},
        {"PROGRAM CHANGE rows run CH, MSB, LSB, #NUM; Pc2Msb second in its row", 0,
         {"Pc1Ch_CmbBox", "Pc1Msb_CmbBox", "Pc1Lsb_CmbBox", "Pc1Num_CmbBox", "Pc2Ch_CmbBox", "Pc2Msb_CmbBox",
          "Pc2Lsb_CmbBox", "Pc2Num_CmbBox", "Pc3Ch_CmbBox"}},
        {"CONTROL CHANGE: three late selectors come last, Cc6Num in its row", 1,
         {"Cc1Ch_CmbBox",  "Cc1Num_CmbBox", "Cc1Val_CmbBox", "Cc2Ch_CmbBox",  "Cc2Num_CmbBox", "Cc2Val_CmbBox",
          "Cc3Ch_CmbBox",  "Cc3Val_CmbBox", "Cc4Ch_CmbBox",  "Cc4Num_CmbBox", "Cc4Val_CmbBox", "Cc5Ch_CmbBox",
          "Cc5Num_CmbBox", "Cc5Val_CmbBox", "Cc6Ch_CmbBox",  "Cc6Num_CmbBox", "Cc6Val_CmbBox", "Cc7Ch_CmbBox",
          "Cc7Num_CmbBox", "Cc8Num_CmbBox", "Cc8Val_CmbBox", "Cc3Num_CmbBox", "Cc7Val_CmbBox", "Cc8Ch_CmbBox"}},
        {"PRESET COPY selector then button", 0, {"PresetCopy_CmbBox", "PresetCopy_Btn"}},
        {"page blocks: title, tempo, combination", 0,
         {"TxtPresetTitle", "BpmPSel_CmbBox", "BpmPBpm_CmbBox", "L1ChkBox"}},
        {"page blocks: XPDL, then the message pages", 0, {"XpdlPBeg_CmbBox", "TabPanel2", "Pc1Ch_CmbBox"}},
        {"page blocks: the message pages, the list, the copy group", 0,
         {"Pc8Num_CmbBox", "List_Preset", "PresetCopy_CmbBox"}},
    };
    Window1 window;
    formtest::showActive(window);
    for (const FocusCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Set before every walk because the cases differ: the CONTROL CHANGE case lists selectors
        // from page 1, and the cases after it switch back to page 0.
        window.control<QTabWidget>("TabPanel2")->setCurrentIndex(c.messagesPage);
        // The step count is the list size, so the PRESET COPY case walks two steps starting at
        // PresetCopy_CmbBox.
        EXPECT_EQ(tabWalk(window, c.expected.first(), int(c.expected.size())), c.expected);
    }
}

TEST(FocusOrder, LabelsAndGroupsTakeNoFocus)
{
    Window1 window;
    formtest::showActive(window);
    // Sixty steps from the title field; any visited name starting with Label or GroupBox fails,
    // and that name is streamed into the message.
    const QStringList visited = tabWalk(window, "TxtPresetTitle", 60);
    for (const QString &name : visited) {
        EXPECT_FALSE(name.startsWith("Label")) << name.toStdString();
        EXPECT_FALSE(name.startsWith("GroupBox")) << name.toStdString();
    }
}

} // namespace
