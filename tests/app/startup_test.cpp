// Start-up: the state the open handler leaves behind.
#include "AppFixture.h"

#include "app/MenuBar1.h"
#include "data/ValueLists.h"
#include "forms/Canvas.h"
#include "forms/ControlArrays.h"
#include "forms/core/PictureCatalogue.h"
#include "forms/EventRouter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QTabWidget>

namespace {

// Adds nothing to AppFixture; it only gives these start-up tests their own suite name.
struct StartupTest : AppFixture {};

} // namespace

TEST_F(StartupTest, RunsNoEditingHandlerAndLeavesTheImageUnchanged)
{
    QStringList dispatched;
    // Each handler name the window's event router dispatches is collected, and the names are
    // joined into the failure message when the list is not empty.
    build({FakeDevice{"In A", true, false}, FakeDevice{"Out B", false, true}}, [&](App &a) {
        a.window().events().setObserver([&](const QString &h) { dispatched << h; });
    });
    EXPECT_TRUE(dispatched.isEmpty()) << dispatched.join(", ").toStdString();
    // After SysExChange, a ChangeCheck of 0 is how the working image is shown to be unchanged.
    mod().SysExChange();
    EXPECT_EQ(mod().ChangeCheck, 0);
    EXPECT_EQ(mod().SysExType, 0);
    EXPECT_TRUE(midi->openCalls.empty()); // no port opened
    EXPECT_TRUE(prompts->shown().isEmpty());
}

TEST_F(StartupTest, ListsHaveTheirRowsAndTheFirstRowsAreSelected)
{
    build();
    // The 361 preset rows match the preset records in packets 0 to 360 of the default image.
    const struct { const char *name; int rows; } lists[] = {
        {"List_Preset", 361}, {"List_AvPreset", 360}, {"List_PresetInSong", 5}, {"List_Song", 99},
        {"List_AvSong", 99}, {"List_Set", 40}, {"List_SongInSet", 40},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.name);
        EXPECT_EQ(control<QListWidget>(l.name)->count(), l.rows);
    }
    EXPECT_EQ(control<QListWidget>("List_Preset")->currentRow(), 0);
}

TEST_F(StartupTest, BackdropsAndPortMenus)
{
    // The nullopt is a slot with no device. Two of the three devices have an input (In A, Both C)
    // and one has an output (Both C), which gives the counts 2 and 1 below.
    build({FakeDevice{"In A", true, false}, std::nullopt, FakeDevice{"Both C", true, true}});
    EXPECT_EQ(control<forms::Canvas>("Canvas2")->pictureName(), "Editor");
    EXPECT_EQ(control<forms::Canvas>("Canvas1")->pictureName(), "Guitar");
    QComboBox *in = control<QComboBox>("ChooseMidiIn_PopMenu");
    QComboBox *out = control<QComboBox>("ChooseMidiOut_PopMenu");
    EXPECT_EQ(in->count(), 2);
    EXPECT_EQ(out->count(), 1);
    // The ports are listed but none is chosen, which fits no port being opened and both IDs
    // staying 0.
    EXPECT_EQ(in->currentIndex(), -1); // no row chosen
    EXPECT_EQ(out->currentIndex(), -1);
    EXPECT_TRUE(in->isEnabled());
    EXPECT_TRUE(out->isEnabled());
    // MidiInCnt[1] mirrors the two input rows.
    EXPECT_EQ(mod().MidiInCnt[1], 2);
    EXPECT_EQ(mod().MidiInID, 0);
    EXPECT_EQ(mod().MidiOutID, 0);
}

TEST_F(StartupTest, ValueListsLeaveNoCurrentRow)
{
    // Before the lists are filled no selector has a row; afterwards every
    // selector holds its list with no current row and an empty text.
    int before = 0, after = 0, selectors = 0;
    QStringList withRow;
    // create() rather than build(), so the window exists with empty selectors and InitialComboBox
    // can be run and measured on its own.
    create();
    for (QComboBox *box : win().findChildren<QComboBox *>())
        before += box->count();
    app->InitialComboBox();
    for (QComboBox *box : win().findChildren<QComboBox *>()) {
        // Only editable boxes are selectors here; the two port menus are not editable.
        if (!box->isEditable())
            continue; // the two port menus
        ++selectors;
        after += box->count();
        if (box->currentIndex() != -1 || !box->currentText().isEmpty())
            withRow << box->objectName();
    }
    EXPECT_EQ(before, 0);
    // These are the same 169 selectors and 15076 rows that value_lists_test reads from
    // selectorLists, so each selector receives its full list.
    EXPECT_EQ(selectors, 169);
    EXPECT_EQ(after, 15076);
    EXPECT_TRUE(withRow.isEmpty()) << withRow.join(", ").toStdString();
}

TEST_F(StartupTest, CopyTargetsStartAtTheFirstRow)
{
    build();
    // Copy targets must end up on row 0 after a full build, even though InitialComboBox alone
    // leaves every selector with no current row.
    for (const char *name : {"PresetCopy_CmbBox", "SongCopy_CmbBox", "SetCopy_CmbBox"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(control<QComboBox>(name)->currentIndex(), 0);
    }
    // The leading blank belongs to the copy-target row text.
    EXPECT_EQ(control<QComboBox>("SongCopy_CmbBox")->currentText(), " SONG 01");
    EXPECT_EQ(mod().PresetCopy, 0);
    EXPECT_EQ(mod().SongCopy, 0);
    EXPECT_EQ(mod().SetCopy, 0);
}

TEST_F(StartupTest, ControlArraysFollowTheirRecords)
{
    build();
    const ControlArrays &a = app->arrays();
    // A null entry prints as "<null>", so a missing control fails with a readable message.
    auto name = [](const QObject *o) { return o ? o->objectName() : QString("<null>"); };
    EXPECT_EQ(name(a.SelectIa_ChkBox[0]), "L1ChkBox");
    EXPECT_EQ(name(a.SelectIa_ChkBox[6]), "OLChkBox");
    EXPECT_EQ(name(a.SelectIa_ChkBox[8]), "F1ChkBox");
    EXPECT_EQ(name(a.SelectIa_ChkBox[11]), "B2ChkBox");
    EXPECT_EQ(name(a.SelectIa_ChkBox[17]), "VLChkBox");
    EXPECT_EQ(name(a.SelectPcNum_CmbBox[7]), "Pc8Num_CmbBox");
    EXPECT_EQ(name(a.SelectCcVal_CmbBox[0]), "Cc1Val_CmbBox");
    EXPECT_EQ(name(a.SelectXpdlP_CmbBox[3]), "XpdlPBeg_CmbBox");
    EXPECT_EQ(name(a.SelectXpdlP_CmbBox[4]), "XpdlPMax_CmbBox");
    EXPECT_EQ(name(a.SelectBpmP_CmbBox[1]), "BpmPBpm_CmbBox");
    EXPECT_EQ(name(a.SelectGCcCh_CmbBox[6]), "CcVLCh_CmbBox");
    EXPECT_EQ(name(a.SelectGCcNum_CmbBox[6]), "CcVLNum_CmbBox");
    EXPECT_EQ(name(a.SelectGCcNum_CmbBox[7]), "CcOLNum_CmbBox");
    EXPECT_EQ(name(a.SelectGCcCh_CmbBox[18]), "CcXpdlCh_CmbBox");
    EXPECT_EQ(name(a.SelectGCcNum_CmbBox[19]), "CcMTNum_CmbBox");
    EXPECT_EQ(name(a.SelectGCcVOff_CmbBox[19]), "CcMTVOff_CmbBox");
    EXPECT_EQ(name(a.SelectUtilMenu_CmbBox[0]), "UtilOpMode_CmbBox");
    EXPECT_EQ(name(a.SelectUtilMenu_CmbBox[1]), "UtilClickless_CmbBox");
    EXPECT_EQ(name(a.SelectUtilMenu_CmbBox[12]), "UtilLp8Return_CmbBox");
    EXPECT_EQ(name(a.SelectUtilMenu_CmbBox[18]), "UtilGroupselect_CmbBox");
    // The picture boxes run in groups of nine: index i is named Order0{i%9}0{i/9}. For example, 26
    // gives 26%9 = 8 and 26/9 = 2, so Order0802, and 9 gives Order0001.
    EXPECT_EQ(name(a.SelectLp_PicBox[0]), "Order0000_PB");
    EXPECT_EQ(name(a.SelectLp_PicBox[8]), "Order0800_PB");
    EXPECT_EQ(name(a.SelectLp_PicBox[9]), "Order0001_PB");
    EXPECT_EQ(name(a.SelectLp_PicBox[26]), "Order0802_PB");
    EXPECT_EQ(name(a.SelectSg_PicBox[17]), "Signal0801_PB");
    // The element pictures by element code, as the routing panel asks for them.
    EXPECT_EQ(pictures::name(*pictures::elementPicture(6, false, false)), "VL");
    EXPECT_EQ(pictures::name(*pictures::elementPicture(0, true, false)), "L1S");
    EXPECT_EQ(pictures::name(*pictures::elementPicture(5, false, true)), "L6D");
    EXPECT_EQ(pictures::name(*pictures::elementPicture(7, true, true)), "BMSD");
}

TEST_F(StartupTest, MenuBarIsAttachedAndBound)
{
    build();
    // The menu bar the app holds must be the one attached to the window.
    EXPECT_EQ(win().menuBar(), app->menuBar().bar());
    // Help > Info reaches the window's action: the tab panel is disabled.
    app->menuBar().item("HelpInfo")->trigger();
    EXPECT_FALSE(control<QTabWidget>("TabPanel1")->isEnabled());
}

TEST_F(StartupTest, InfoDialogIsOneAtATimeAndReleasesTheTabPanel)
{
    build();
    QTabWidget *tabs = control<QTabWidget>("TabPanel1");
    // The second call must not open a second dialog; the check below finds exactly one.
    app->_HelpInfo_Action();
    app->_HelpInfo_Action();
    const auto dialogs = win().findChildren<QDialog *>();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_FALSE(tabs->isEnabled());
    // Closing the dialog is what must enable the tab panel again.
    dialogs.front()->close();
    EXPECT_TRUE(tabs->isEnabled());
}
