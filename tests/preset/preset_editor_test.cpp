// The preset editor driven through the real widgets of the main window,
// offscreen, on the built-in defaults.
#include "PresetEditorFixture.h"

#include "editors/preset/PresetEditor.h"
#include "forms/EventRouter.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

using Record = std::array<std::uint8_t, 128>;

// Fixture shortcuts to the preset page's widgets, looked up by object name through control<T>, and
// to the 128-byte records of the module's SysExBuffer. A record's index is its row in the preset
// list, and row 360 is the global preset.
struct PresetEditorTest : PresetEditorFixture {

    // Returns the record by reference, so a test's write goes straight into the image the editor
    // reads. Comparing a copy of SysExBuffer taken before an action with one taken after shows
    // which bytes the action wrote.
    Record &rec(int r) const { return mod().SysExBuffer[r]; }
    QListWidget *presets() const { return control<QListWidget>("List_Preset"); }
    QListWidget *available() const { return control<QListWidget>("List_AvPreset"); }
    QListWidget *songSlots() const { return control<QListWidget>("List_PresetInSong"); }
    QLineEdit *title() const { return control<QLineEdit>("TxtPresetTitle"); }
    // Reads as "n / 12 ", where n is the number of characters in the title field.
    QString counter() const { return control<QLabel>("PresetTitleNumber")->text(); }
    QComboBox *box(const char *name) const { return control<QComboBox>(name); }

    // Gives -1 when the list has no selected item, otherwise the row of the first selected item.
    int selectedRow() const
    {
        const auto sel = presets()->selectedItems();
        return sel.isEmpty() ? -1 : presets()->row(sel.first());
    }

    // The user selects a row of the preset list.
    void select(int row) { presets()->setCurrentRow(row, QItemSelectionModel::ClearAndSelect); }

    // The user types into the title field (key presses and releases).
    void typeTitle(const QString &text) { QTest::keyClicks(title(), text); }
    // Selecting all and pressing Delete empties the field through a key event, so the editor's key
    // handling runs as it would for a user and stores twelve blanks.
    void clearTitle()
    {
        title()->selectAll();
        QTest::keyClick(title(), Qt::Key_Delete);
    }
};

using Changes = std::vector<std::pair<int, int>>;

} // namespace

// ---- Preset list -----------------------------------------------------------------

TEST_F(PresetEditorTest, ListsShowTheDefaultsAndRowZeroIsSelected)
{
    // A row reads a bank and preset label, " : ", then the stored title. Row r is bank r/5+1,
    // preset r%5+1, so row 44 is BK09 PRST5 (44/5 = 8, 44%5 = 4) and row 359 is BK72 PRST5.
    EXPECT_EQ(presets()->item(0)->text(), " BK01 PRST1 :   BK01 PRST1");
    EXPECT_TRUE(presets()->item(44)->text().startsWith(" BK09 PRST5 : "));
    EXPECT_TRUE(presets()->item(45)->text().startsWith(" BK10 PRST1 : "));
    EXPECT_TRUE(presets()->item(359)->text().startsWith(" BK72 PRST5 : "));
    EXPECT_EQ(presets()->item(360)->text(), " GLOB PRST  :  GLOBAL PRST");
    // The 14-character label plus 12 title bytes make every row 26 characters long. The available
    // list repeats the first 360 rows and has no global row.
    for (int r = 0; r < 360; ++r) {
        ASSERT_EQ(available()->item(r)->text(), presets()->item(r)->text()) << r;
        ASSERT_EQ(presets()->item(r)->text().size(), 26) << r;
    }
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(mod().PresetNumber, 0);
    EXPECT_EQ(title()->text(), "  BK01 PRST1");
    EXPECT_EQ(counter(), "12 / 12 ");
}

TEST_F(PresetEditorTest, CellBackgroundIsTheSameGreyForEveryRow)
{
    // Rows 0, 200 and 360 cover bank rows and the global preset. The handler must fill the whole
    // 40 by 12 cell, turning both black corners grey 235, and the dispatch reports false.
    for (int row : {0, 200, 360}) {
        QImage img(40, 12, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        EventArgs a;
        a.painter = &p;
        a.row = row;
        a.column = 0;
        a.width = 40;
        a.height = 12;
        EXPECT_FALSE(win().events().dispatch("List_Preset_CellBackgroundPaint", a));
        p.end();
        EXPECT_EQ(img.pixel(0, 0), qRgb(235, 235, 235)) << row;
        EXPECT_EQ(img.pixel(39, 11), qRgb(235, 235, 235)) << row;
    }
}

// ---- Title -------------------------------------------------------------------------

TEST_F(PresetEditorTest, TypingATitleStoresItAndRewritesTheRows)
{
    // PresetInSong holds the preset number of each of the five song slots. A slot reads " PRSTk :
    // " plus the title, and only slots holding the edited preset are rewritten.
    mod().PresetInSong = {7, 0, 3, 8, 0}; // the song shown holds preset 0 in slots 2 and 5
    const QString slot0 = songSlots()->item(0)->text();
    const QString slot2 = songSlots()->item(2)->text();

    clearTitle();
    // Bytes 104 to 115 of a record hold the title, padded with blanks to twelve.
    EXPECT_EQ(std::string(rec(0).begin() + 104, rec(0).begin() + 116), std::string(12, ' '));
    EXPECT_EQ(presets()->item(0)->text(), " BK01 PRST1 : ");
    EXPECT_EQ(counter(), "0 / 12 ");

    typeTitle("A");
    // 65 is 'A' and 32 a blank in ASCII: one key release rewrites all twelve title bytes from the
    // field.
    EXPECT_EQ(rec(0)[104], 65);
    for (int n = 105; n <= 115; ++n)
        EXPECT_EQ(rec(0)[n], 32) << n;
    EXPECT_EQ(presets()->item(0)->text(), " BK01 PRST1 : A");
    EXPECT_EQ(available()->item(0)->text(), " BK01 PRST1 : A");
    EXPECT_EQ(songSlots()->item(1)->text(), " PRST2 : A");
    EXPECT_EQ(songSlots()->item(4)->text(), " PRST5 : A");
    EXPECT_EQ(songSlots()->item(0)->text(), slot0);
    EXPECT_EQ(songSlots()->item(2)->text(), slot2);
    EXPECT_EQ(counter(), "1 / 12 ");

    // A tilde is stored as a blank; the rows show what was typed.
    typeTitle("B~C");
    // The field holds "AB~C", which is stored with the tilde as a blank and padded with eight
    // blanks. The counter counts the four characters typed.
    EXPECT_EQ(std::string(rec(0).begin() + 104, rec(0).begin() + 116), "AB C        ");
    EXPECT_EQ(presets()->item(0)->text(), " BK01 PRST1 : AB~C");
    EXPECT_EQ(counter(), "4 / 12 ");

    // The next full display shows the stored form.
    initialDisplay();
    EXPECT_EQ(presets()->item(0)->text(), " BK01 PRST1 : AB C        ");
}

TEST_F(PresetEditorTest, PastedTitleReachesTheImage)
{
    // Row 360 is the global preset, whose rows use the label " GLOB PRST  : ".
    select(360);
    title()->selectAll();
    // A paste from the context menu or a drop has no key release of its own.
    QApplication::clipboard()->setText("PASTED");
    title()->paste();
    // The pasted title still reaches bytes 104-115 of record 360, padded with six blanks.
    EXPECT_EQ(std::string(rec(360).begin() + 104, rec(360).begin() + 116), "PASTED      ");
    EXPECT_EQ(presets()->item(360)->text(), " GLOB PRST  : PASTED");
}

TEST_F(PresetEditorTest, OddTitleBytesShowAsBlanksAndStayStored)
{
    // Byte 0 and byte 126 (the tilde) both show as blanks, so row 3 reads like its default with
    // leading blanks. Showing and selecting write nothing back, so the odd bytes stay stored.
    rec(3)[104] = 0;
    rec(3)[105] = 126;
    const auto before = mod().SysExBuffer;
    initialDisplay();
    EXPECT_EQ(presets()->item(3)->text(), " BK01 PRST4 :   BK01 PRST4");
    select(3);
    EXPECT_EQ(title()->text(), "  BK01 PRST4");
    EXPECT_TRUE(changedSince(before).empty());
}

// ---- Field edits ---------------------------------------------------------------------

struct EditCase {
    const char *what;
    std::vector<std::pair<const char *, const char *>> commits; // selector, text
    std::vector<std::pair<int, int>> bytes;                      // byte, expected value
    std::vector<int> mayChange;                                  // bytes the edits may write
};

// Each EditCase runs on preset 12 with that preset's PC and CC entries zeroed.
class FieldEdits : public PresetEditorTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(FieldEdits, WriteOnlyTheirEntrysBytes)
{
    const EditCase &c = GetParam();
    std::fill(rec(12).begin() + 48, rec(12).begin() + 104, 0); // PCs and CCs: channel 1, values 0
    // Selecting after the fill makes the page show the zeroed entries, so the commits start from
    // channel 1 with no OFF flag.
    select(12);
    const auto before = mod().SysExBuffer;
    // Commits run in order, so a later commit to the same selector overrides an earlier one.
    for (const auto &[selector, text] : c.commits)
        commit(selector, text);
    for (const auto &[byte, value] : c.bytes)
        EXPECT_EQ(rec(12)[byte], value) << "byte " << byte;
    // Every byte that differs from the snapshot must lie in record 12 and appear in mayChange. The
    // bytes listed in `bytes` are checked for exact values above.
    for (const auto &[packet, byte] : changedSince(before)) {
        EXPECT_EQ(packet, 12);
        EXPECT_NE(std::find(c.mayChange.begin(), c.mayChange.end(), byte), c.mayChange.end()) << "byte " << byte;
    }
}

// A PC status byte (48+i) holds the channel minus 1 in bits 0-3, plus 16 for #NUM OFF, 32 for MSB
// OFF and 64 for LSB OFF: channel 10 with #NUM and LSB OFF is 9+16+64 = 89. #NUM n is stored as
// n-1, so 128 gives 127, and 129 falls back to 1, stored as 0. A CC status holds the channel minus
// 1 plus 16 for #NUM OFF (9+16 = 25). XPDL byte 41 works alike, with 32 for V.BEG PDL (15+16+32 =
// 63).
INSTANTIATE_TEST_SUITE_P(Table, FieldEdits, ::testing::Values(
    EditCase{"PC3 10 OFF 5 OFF",
             {{"Pc3Ch_CmbBox", "10"}, {"Pc3Num_CmbBox", "OFF"}, {"Pc3Msb_CmbBox", "5"}, {"Pc3Lsb_CmbBox", "OFF"}},
             {{50, 89}, {58, 0}, {66, 5}, {74, 0}}, {50, 58, 66, 74}},
    EditCase{"PC8 16 OFF OFF OFF",
             {{"Pc8Ch_CmbBox", "16"}, {"Pc8Num_CmbBox", "OFF"}, {"Pc8Msb_CmbBox", "OFF"}, {"Pc8Lsb_CmbBox", "OFF"}},
             {{55, 127}, {63, 0}, {71, 0}, {79, 0}}, {55, 63, 71, 79}},
    EditCase{"PC1 #NUM 129 falls back to 1", {{"Pc1Num_CmbBox", "129"}}, {{56, 0}, {48, 0}}, {48, 56, 64, 72}},
    EditCase{"PC1 #NUM 128", {{"Pc1Num_CmbBox", "128"}}, {{56, 127}, {48, 0}}, {48, 56, 64, 72}},
    EditCase{"CC3 10, 7, then OFF", {{"Cc3Ch_CmbBox", "10"}, {"Cc3Num_CmbBox", "7"}, {"Cc3Num_CmbBox", "OFF"}},
             {{82, 25}, {90, 0}, {98, 0}}, {82, 90, 98}},
    EditCase{"CC1 16 with OFF, then 64", {{"Cc1Num_CmbBox", "OFF"}, {"Cc1Ch_CmbBox", "16"}, {"Cc1Num_CmbBox", "64"}},
             {{80, 15}, {88, 64}}, {80, 88, 96}},
    EditCase{"CC8 VALUE stays before the title", {{"Cc8Val_CmbBox", "127"}}, {{103, 127}, {104, ' '}}, {87, 95, 103}},
    EditCase{"CC VALUE OFF is no row", {{"Cc2Val_CmbBox", "OFF"}}, {{97, 0}}, {81, 89, 97}},
    EditCase{"XPDL 16 OFF PDL", {{"XpdlPCh_CmbBox", "16"}, {"XpdlPNum_CmbBox", "OFF"}, {"XpdlPBeg_CmbBox", "PDL"}},
             {{41, 63}, {42, 0}, {43, 1}, {40, 1}, {44, 127}, {45, 0}}, {40, 41, 42, 43, 44, 45}},
    EditCase{"XPDL 10 64 PDL then 1", {{"XpdlPCh_CmbBox", "10"}, {"XpdlPNum_CmbBox", "64"}, {"XpdlPBeg_CmbBox", "PDL"}, {"XpdlPBeg_CmbBox", "1"}},
             {{41, 9}, {42, 64}, {43, 1}}, {40, 41, 42, 43, 44, 45}},
    EditCase{"tempo OFF with GLB", {{"BpmPBpm_CmbBox", "OFF"}}, {{46, 3}, {47, 82}}, {46, 47}},
    EditCase{"tempo 128", {{"BpmPBpm_CmbBox", "128"}}, {{46, 3}, {47, 0}}, {46, 47}},
    EditCase{"tempo 127 PST", {{"BpmPSel_CmbBox", "PST"}, {"BpmPBpm_CmbBox", "127"}}, {{46, 0}, {47, 127}}, {46, 47}},
    EditCase{"tempo 300 falls back to 40", {{"BpmPBpm_CmbBox", "300"}}, {{46, 2}, {47, 40}}, {46, 47}}));

// A typed text that is not in the list falls back to the list's first row: "129" becomes "1" for
// #NUM, and "300" becomes "40", which is row 0 of the tempo list.
TEST_F(PresetEditorTest, SelectorShowsTheFallbackRow)
{
    commit("Pc1Num_CmbBox", "129");
    EXPECT_EQ(box("Pc1Num_CmbBox")->currentText(), "1");
    // Byte 46 bit 1 is GLB, and bit 0 adds 128 to byte 47. Tempo 128 with GLB is 3 and 0, OFF with
    // GLB is 3 and 82, and the fallback 40 under GLB is 2 and 40.
    commit("BpmPBpm_CmbBox", "300");
    EXPECT_EQ(box("BpmPBpm_CmbBox")->currentText(), "40");
    EXPECT_EQ(box("BpmPBpm_CmbBox")->currentIndex(), 0);
}

// Byte 0 of preset 4 starts at 0. L1 sets bit 0 (1), L6 adds bit 5 (33), and L1 again clears bit 0
// (32). Bytes 1 and 2 are written directly after the select, and no click touches them.
TEST_F(PresetEditorTest, CombinationBoxesStoreTheirRowByte)
{
    select(4);
    rec(4)[1] = 0x7F;
    rec(4)[2] = 0x40;
    QCheckBox *l1 = control<QCheckBox>("L1ChkBox");
    QCheckBox *l6 = control<QCheckBox>("L6ChkBox");
    QTest::mouseClick(l1, Qt::LeftButton);
    EXPECT_EQ(rec(4)[0], 1);
    QTest::mouseClick(l6, Qt::LeftButton);
    EXPECT_EQ(rec(4)[0], 33);
    QTest::mouseClick(l1, Qt::LeftButton);
    EXPECT_EQ(rec(4)[0], 32);
    EXPECT_EQ(rec(4)[1], 0x7F); // other rows untouched, bits 6 and 7 included
    EXPECT_EQ(rec(4)[2], 0x40);
}

TEST_F(PresetEditorTest, CombinationShowsBitsZeroToFive)
{
    // 127 sets bits 0-6, so L1 to L6 show checked. 64 in byte 2 is bit 6 alone, which no box
    // shows.
    rec(9)[0] = 127;
    rec(9)[2] = 64;
    select(9);
    for (const char *name : {"L1ChkBox", "L2ChkBox", "L3ChkBox", "L4ChkBox", "L5ChkBox", "L6ChkBox"})
        EXPECT_TRUE(control<QCheckBox>(name)->isChecked()) << name;
    for (const char *name : {"C1ChkBox", "C2ChkBox", "C3ChkBox", "C4ChkBox", "C5ChkBox", "VLChkBox"})
        EXPECT_FALSE(control<QCheckBox>(name)->isChecked()) << name;
    // The click rewrites byte 0 from its six boxes only, dropping bit 6: 63 - 4 = 59, not 127 - 4.
    QTest::mouseClick(control<QCheckBox>("L3ChkBox"), Qt::LeftButton);
    EXPECT_EQ(rec(9)[0], 59);
}

// The unchanged fields of an entry come from the shown preset's own values.
TEST_F(PresetEditorTest, EditsTakeTheOtherFieldsFromTheShownPreset)
{
    // Setting PC1 and CC1 #NUM to OFF on preset 0 leaves those boxes showing OFF. The channel
    // edits on preset 1 must not take those values over.
    select(0);
    commit("Pc1Num_CmbBox", "OFF");
    commit("Cc1Num_CmbBox", "OFF");
    rec(1)[48] = 0;
    rec(1)[56] = 4; // preset 1: PC1 channel 1, #NUM "5", MSB and LSB 0
    rec(1)[80] = 0;
    rec(1)[88] = 5; // CC1 channel 1, #NUM "5"
    // Selecting after the writes makes the boxes show preset 1's bytes.
    select(1);
    commit("Pc1Ch_CmbBox", "3");
    commit("Cc1Ch_CmbBox", "3");
    EXPECT_EQ(rec(1)[56], 4);
    // Channel 3 is stored as 2 with no OFF flag, because #NUM "5" comes from preset 1's byte 56 =
    // 4 and not from the OFF left over from preset 0.
    EXPECT_EQ(rec(1)[48], 2);
    EXPECT_EQ(rec(1)[88], 5);
    EXPECT_EQ(rec(1)[80], 2);
}

// ---- Stored values outside the lists ----------------------------------------------------

TEST_F(PresetEditorTest, OutOfRangeValuesShowNoSelectionAndEditsWriteValidBytes)
{
    Record &r = rec(20);
    r[48] = 200;  // PC1 status: bit 7 set, so no channel row
    r[64] = 200;  // PC1 MSB byte above 127
    r[97] = 150;  // CC2 VALUE above 127
    r[41] = 0x4F; // XPDL status with bit 6: no channel row
    r[46] = 0;
    r[47] = 10;   // tempo 10: below the list
    const auto before = mod().SysExBuffer;
    // 200 is 128+64+8. Bit 7 leaves the channel without a row, and bit 6 is the LSB OFF flag,
    // which is why Pc1Lsb shows OFF below.
    select(20);
    EXPECT_TRUE(changedSince(before).empty()); // showing wrote nothing
    for (const char *name : {"Pc1Ch_CmbBox", "Pc1Msb_CmbBox", "Cc2Val_CmbBox", "XpdlPCh_CmbBox", "BpmPBpm_CmbBox"}) {
        EXPECT_EQ(box(name)->currentIndex(), -1) << name;
        EXPECT_EQ(box(name)->currentText(), "") << name;
    }
    EXPECT_EQ(box("Pc1Lsb_CmbBox")->currentText(), "OFF");

    // Another entry's edit leaves them alone.
    commit("Pc2Ch_CmbBox", "2");
    // The Pc2 edit writes only PC2's entry, so the out-of-range PC1 and CC2 bytes stay as stored.
    EXPECT_EQ(r[48], 200);
    EXPECT_EQ(r[64], 200);
    EXPECT_EQ(r[97], 150);

    // An edit of the same entry writes only 7-bit bytes inside the lists.
    commit("Pc1Num_CmbBox", "9");
    for (int n : {48, 56, 64, 72})
        EXPECT_LT(r[n], 128) << n;
    // #NUM 9 is stored as 8, and the status keeps its channel bits (200 & 15 = 8, channel 9). With
    // all four entry bytes below 128, the channel box finds its row again.
    EXPECT_EQ(r[56], 8);
    EXPECT_EQ(r[48] & 15, 200 & 15);  // the channel keeps its bits
    EXPECT_NE(box("Pc1Ch_CmbBox")->currentIndex(), -1); // now shows what is stored
    // Editing CC2's channel rewrites the whole entry: VALUE 150, above the list, is written as
    // 127.
    commit("Cc2Ch_CmbBox", "1");
    EXPECT_EQ(r[97], 127);
    // Editing MAX rewrites the XPDL bytes 40-45, and all of them end below 128.
    commit("XpdlPMax_CmbBox", "100");
    for (int n = 40; n <= 45; ++n)
        EXPECT_LT(r[n], 128) << n;
    // Choosing PST writes 0 into byte 46 and replaces tempo 10, which is below the list, with the
    // first row, 40.
    commit("BpmPSel_CmbBox", "PST");
    EXPECT_EQ(r[46], 0);
    EXPECT_EQ(r[47], 40);
}

// ---- Selection ------------------------------------------------------------------------------

TEST_F(PresetEditorTest, SelectingPresetsTheEditorsWroteChangesNoByte)
{
    // Showing each built-in preset, back to row 0, writes nothing, and the module's SysExChange
    // then leaves ChangeCheck at 0.
    for (int row : {1, 44, 45, 359, 360, 0}) // the built-in defaults
        select(row);
    mod().SysExChange();
    EXPECT_EQ(mod().ChangeCheck, 0);

    // These edits use every kind of flagged value: OFF, PDL, tempo OFF, a combination bit and a
    // title. Moving through presets afterwards, back to 7 included, must write nothing, and the
    // boxes must show the stored OFF and PDL again.
    select(7);
    commit("Pc2Num_CmbBox", "OFF");
    commit("Pc2Lsb_CmbBox", "OFF");
    commit("Cc5Num_CmbBox", "OFF");
    commit("XpdlPBeg_CmbBox", "PDL");
    commit("BpmPBpm_CmbBox", "OFF");
    QTest::mouseClick(control<QCheckBox>("F1ChkBox"), Qt::LeftButton);
    typeTitle("Z");
    const auto before = mod().SysExBuffer;
    for (int row : {8, 7, 360, 0, 7})
        select(row);
    EXPECT_TRUE(changedSince(before).empty());
    EXPECT_EQ(box("BpmPBpm_CmbBox")->currentText(), "OFF");
    EXPECT_EQ(box("XpdlPBeg_CmbBox")->currentText(), "PDL");

    // The defaults too: start-up and selections leave the snapshot equal.
    initialDisplay();
    for (int row : {1, 2, 360})
        select(row);
    EXPECT_TRUE(changedSince(before).empty());
}

TEST_F(PresetEditorTest, ClearingTheSelectionSelectsTheGlobalPreset)
{
    // Clearing the selection while row 5 is selected moves it to row 360 and shows the global
    // preset. The next edit therefore lands in record 360, where CC1 VALUE is byte 96.
    select(5);
    presets()->clearSelection();
    EXPECT_EQ(selectedRow(), 360);
    EXPECT_EQ(mod().PresetNumber, 360);
    EXPECT_EQ(title()->text(), " GLOBAL PRST");
    const auto before = mod().SysExBuffer;
    commit("Cc1Val_CmbBox", "99");
    EXPECT_EQ(rec(360)[96], 99);
    EXPECT_EQ(changedSince(before), (Changes{{360, 96}}));
}

TEST_F(PresetEditorTest, SelectingShowsTheStoredTitleAgain)
{
    select(2);
    clearTitle();
    typeTitle("AB ");
    // The trailing blank typed is counted (3).
    EXPECT_EQ(counter(), "3 / 12 ");
    select(3);
    select(2);
    // Showing the stored title drops trailing blanks, so the count falls to 2.
    EXPECT_EQ(title()->text(), "AB");
    EXPECT_EQ(counter(), "2 / 12 ");
}

// ---- Copy -----------------------------------------------------------------------------------

TEST_F(PresetEditorTest, CopyAnsweredNoChangesNothing)
{
    select(12);
    // The target box holds the row labels. " BK02 PRST3" is row 7 (bank 2 starts at row 5, plus
    // preset 3 at offset 2).
    commit("PresetCopy_CmbBox", " BK02 PRST3");
    EXPECT_EQ(mod().PresetCopy, 7);
    const auto before = mod().SysExBuffer;
    const QString row7 = presets()->item(7)->text();
    // The scripted answer is given to the next question asked.
    prompts->answer(Prompts::Answer::No);
    // The button asks once, and with No, no byte and no row changes.
    QTest::mouseClick(control<QPushButton>("PresetCopy_Btn"), Qt::LeftButton);
    EXPECT_EQ(prompts->texts(), QStringList{"Do you really want to copy?"});
    EXPECT_TRUE(changedSince(before).empty());
    EXPECT_EQ(presets()->item(7)->text(), row7);
}

TEST_F(PresetEditorTest, CopyAnsweredYesCopiesTheRecordAndRenamesTheTarget)
{
    select(12);
    commit("Pc1Num_CmbBox", "OFF");
    typeTitle("~X"); // the field shows it as typed; the record holds blanks for "~"
    // Slots 0 and 2 hold preset 7, the target.
    mod().PresetInSong = {7, 1, 7, 2, 3};
    commit("PresetCopy_CmbBox", " BK02 PRST3");
    const Record source = rec(12);
    // t is the field text, tilde included. The copied rows show it, while record 7 gets the
    // source's blanks.
    const QString t = title()->text();
    const QString row12 = presets()->item(12)->text();
    prompts->answer(Prompts::Answer::Yes);
    QTest::mouseClick(control<QPushButton>("PresetCopy_Btn"), Qt::LeftButton);
    // The whole 128-byte source record overwrites the target. The source row, the selection and
    // PresetCopy stay as they were.
    EXPECT_EQ(rec(7), source);
    EXPECT_EQ(rec(12), source);
    EXPECT_EQ(presets()->item(7)->text(), " BK02 PRST3 : " + t);
    EXPECT_EQ(available()->item(7)->text(), " BK02 PRST3 : " + t);
    EXPECT_EQ(songSlots()->item(0)->text(), " PRST1 : " + t);
    EXPECT_EQ(songSlots()->item(2)->text(), " PRST3 : " + t);
    EXPECT_EQ(presets()->item(12)->text(), row12);
    EXPECT_EQ(selectedRow(), 12);
    EXPECT_EQ(mod().PresetCopy, 7); // the target stays chosen
}

TEST_F(PresetEditorTest, CopyOntoTheGlobalPresetRewritesOnlyItsRow)
{
    // Row 45 is copied onto 360. The available list has no global row, so none of its 360 texts
    // may change.
    select(45);
    commit("PresetCopy_CmbBox", " GLOB PRST");
    QStringList av;
    for (int r = 0; r < 360; ++r)
        av << available()->item(r)->text();
    prompts->answer(Prompts::Answer::Yes);
    QTest::mouseClick(control<QPushButton>("PresetCopy_Btn"), Qt::LeftButton);
    EXPECT_EQ(rec(360), rec(45));
    // The global row gets its own label, " GLOB PRST  : ", followed by the field's title.
    EXPECT_EQ(presets()->item(360)->text(), " GLOB PRST  : " + title()->text());
    for (int r = 0; r < 360; ++r)
        ASSERT_EQ(available()->item(r)->text(), av[r]);
}

TEST_F(PresetEditorTest, CopyTargetFallsBackToTheFirstRowAndResetsOnNewAndOpen)
{
    // " BK72 PRST5" is row 359. "x" matches no row and falls back to row 0, " BK01 PRST1".
    commit("PresetCopy_CmbBox", " BK72 PRST5");
    EXPECT_EQ(mod().PresetCopy, 359);
    commit("PresetCopy_CmbBox", "x");
    EXPECT_EQ(box("PresetCopy_CmbBox")->currentText(), " BK01 PRST1");
    EXPECT_EQ(mod().PresetCopy, 0);

    commit("PresetCopy_CmbBox", " GLOB PRST");
    EXPECT_EQ(mod().PresetCopy, 360);
    app->_FileNew_Action(); // the image is unchanged: no question
    EXPECT_EQ(mod().PresetCopy, 0);
    EXPECT_EQ(box("PresetCopy_CmbBox")->currentIndex(), 0);

    commit("PresetCopy_CmbBox", " BK10 PRST1");
    EXPECT_EQ(mod().PresetCopy, 45);
    openImage(); // the defaults
    EXPECT_EQ(mod().PresetCopy, 0);
    EXPECT_EQ(box("PresetCopy_CmbBox")->currentIndex(), 0);
    // No answer was scripted and none is left unused, so neither New nor Open asked a question.
    EXPECT_TRUE(prompts->scriptUsedUp());
}

// Before the first full display no preset is selected: selector, box and
// title events do nothing.
TEST(PresetEditorBeforeDisplay, EventsAreIgnored)
{
    // Builds the app without the fixture's display, with no MIDI devices and with the scripted
    // prompts kept for checking.
    auto scripted = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts *prompts = scripted.get();
    App app(std::make_unique<FakeMidiBackend>(std::vector<std::optional<FakeDevice>>{}), std::move(scripted));
    Window1 &window = app.window();
    QComboBox *ch = window.control<QComboBox>("Pc1Ch_CmbBox");
    // The box gets two items so that the typed "2" can match a row, and Return commits it as a
    // user would.
    ch->addItems({"1", "2"});
    ch->lineEdit()->clear();
    QTest::keyClicks(ch->lineEdit(), "2");
    QTest::keyClick(ch->lineEdit(), Qt::Key_Return);
    QTest::mouseClick(window.control<QCheckBox>("L1ChkBox"), Qt::LeftButton);
    QTest::keyClicks(window.control<QLineEdit>("TxtPresetTitle"), "A");
    QTest::mouseClick(window.control<QPushButton>("PresetCopy_Btn"), Qt::LeftButton);
    // Every byte of every record stays 0, so none of the selector, box, title or COPY events
    // wrote, and no prompt was shown.
    for (const auto &packet : app.module().SysExBuffer)
        for (std::uint8_t b : packet)
            ASSERT_EQ(b, 0);
    EXPECT_TRUE(prompts->shown().isEmpty());
}

// The routing panel's display hangs on the preset editor's notice: it comes
// once per selection change, after the preset page shows the new preset, and
// not from the full display.
TEST_F(PresetEditorTest, SelectionRunsThePresetShownHookAfterTheDisplay)
{
    PresetEditor &editor = app->presetEditor();
    std::vector<std::pair<int, QString>> calls;
    // The lambda checks that the row equals PresetNumber and records the field's title at that
    // moment, which shows that the page was updated before the signal.
    QObject::connect(&editor, &PresetEditor::presetShown, [&](int row) {
        EXPECT_EQ(row, mod().PresetNumber);
        calls.emplace_back(static_cast<int>(mod().PresetNumber), title()->text());
    });
    // Neither DisplayPresetLists nor the full display may emit presetShown.
    editor.DisplayPresetLists();
    initialDisplay();
    EXPECT_TRUE(calls.empty());
    select(360);
    select(5);
    // Two selection changes give exactly two calls, carrying the global preset's title and row 5's
    // title in turn.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0], (std::pair<int, QString>{360, " GLOBAL PRST"}));
    EXPECT_EQ(calls[1], (std::pair<int, QString>{5, "  BK02 PRST1"}));
}

// ---- Combination, box by box ------------------------------------------------------------

namespace {

// A check box's object name, paired with the record byte (0-2) and the bit (0-5) it writes.
struct BoxBit {
    const char *box;
    int byte;
    int bit;
};

// Each box with the combination byte and bit it stands for. Row "IA2" is
// built in the order F1, F2, OL, OR, B1, B2, yet OL is bit 0; the boxes
// labelled "BI" and "BM" are B1 and B2.
const BoxBit kBoxes[] = {
    {"L1ChkBox", 0, 0}, {"L2ChkBox", 0, 1}, {"L3ChkBox", 0, 2}, {"L4ChkBox", 0, 3}, {"L5ChkBox", 0, 4},
    {"L6ChkBox", 0, 5}, {"OLChkBox", 1, 0}, {"ORChkBox", 1, 1}, {"F1ChkBox", 1, 2}, {"F2ChkBox", 1, 3},
    {"B1ChkBox", 1, 4}, {"B2ChkBox", 1, 5}, {"C1ChkBox", 2, 0}, {"C2ChkBox", 2, 1}, {"C3ChkBox", 2, 2},
    {"C4ChkBox", 2, 3}, {"C5ChkBox", 2, 4}, {"VLChkBox", 2, 5},
};

} // namespace

TEST_F(PresetEditorTest, EachBoxStoresAndShowsItsOwnBit)
{
    // For each box: clear bytes 0-2 of record 30 and show it afresh by selecting 31 then 30. One
    // click must set exactly 1 << bit in that box's own byte, and a second must clear it. Then the
    // bit is stored directly and redisplayed, and only this box may show checked.
    for (const BoxBit &b : kBoxes) {
        SCOPED_TRACE(b.box);
        rec(30)[0] = rec(30)[1] = rec(30)[2] = 0;
        select(31);
        select(30);
        const auto before = mod().SysExBuffer;
        QTest::mouseClick(control<QCheckBox>(b.box), Qt::LeftButton);
        EXPECT_EQ(changedSince(before), (Changes{{30, b.byte}}));
        EXPECT_EQ(rec(30)[b.byte], 1 << b.bit);
        QTest::mouseClick(control<QCheckBox>(b.box), Qt::LeftButton);
        EXPECT_EQ(rec(30)[b.byte], 0);

        // Shown from the record: only this box is checked.
        rec(30)[b.byte] = static_cast<std::uint8_t>(1 << b.bit);
        select(31);
        select(30);
        for (const BoxBit &other : kBoxes)
            EXPECT_EQ(control<QCheckBox>(other.box)->isChecked(), other.box == b.box) << other.box;
    }
}

TEST_F(PresetEditorTest, ClicksInRowIa2RewriteByteOneOnly)
{
    // 65 is bits 0 and 6, and byte 2 = 96 is bits 5 and 6.
    rec(6)[0] = 65; // bit 6 set, as from outside data
    rec(6)[1] = 0;
    rec(6)[2] = 96;
    select(6);
    QTest::mouseClick(control<QCheckBox>("B2ChkBox"), Qt::LeftButton); // "BM"
    // B2 is bit 5, giving 32, and Space on B1 adds bit 4 for 48. Bytes 0 and 2, bit 6 included,
    // stay as written.
    EXPECT_EQ(rec(6)[1], 32);
    QTest::keyClick(control<QCheckBox>("B1ChkBox"), Qt::Key_Space); // "BI", from the keyboard
    EXPECT_EQ(rec(6)[1], 48);
    EXPECT_EQ(rec(6)[0], 65);
    EXPECT_EQ(rec(6)[2], 96);
}

// ---- Showing a record in the selectors ----------------------------------------------------

struct ShowCase {
    const char *what;
    std::vector<std::pair<int, int>> bytes;                      // byte, stored value
    std::vector<std::pair<const char *, const char *>> shown;    // selector, text
};

class RecordShown : public PresetEditorTest, public ::testing::WithParamInterface<ShowCase> {};

// Each case writes its bytes into record 77 before selecting it, then checks the selectors' texts
// and that showing wrote nothing.
TEST_P(RecordShown, InTheSelectorsWithoutAWrite)
{
    const ShowCase &c = GetParam();
    // A CC status of 66 is 64+2. Bit 6 matches no CC flag, so the channel box shows nothing while
    // number 3 still shows.
    for (const auto &[byte, value] : c.bytes)
        rec(77)[byte] = static_cast<std::uint8_t>(value);
    const auto before = mod().SysExBuffer;
    select(77);
    for (const auto &[selector, text] : c.shown)
        EXPECT_EQ(box(selector)->currentText(), text) << selector;
    EXPECT_TRUE(changedSince(before).empty());
}

// XPDL 41 = 48 is channel 1 with #NUM OFF (16) and the V.BEG flag (32). With that flag, 43 = 0
// shows OFF, 1 shows PDL and 2 has no row; without it, 43 = 1 shows "1". Tempo 46 = 3 with 47 = 82
// is GLB and OFF, 46 = 1 with 47 = 0 is PST and 128, and 100 lies past OFF. PC status 113 =
// 64+32+16+1 is channel 2 with #NUM, MSB and LSB OFF.
INSTANTIATE_TEST_SUITE_P(Table, RecordShown, ::testing::Values(
    ShowCase{"the built-in XPDL and tempo", {{40, 1}, {41, 48}, {42, 0}, {43, 0}, {44, 127}, {45, 0}, {46, 2}, {47, 120}},
             {{"XpdlPSel_CmbBox", "GLB"}, {"XpdlPCh_CmbBox", "1"}, {"XpdlPNum_CmbBox", "OFF"},
              {"XpdlPBeg_CmbBox", "OFF"}, {"XpdlPMax_CmbBox", "127"}, {"XpdlPMin_CmbBox", "0"},
              {"BpmPSel_CmbBox", "GLB"}, {"BpmPBpm_CmbBox", "120"}}},
    ShowCase{"V.BEG PDL", {{41, 32}, {43, 1}}, {{"XpdlPBeg_CmbBox", "PDL"}, {"XpdlPCh_CmbBox", "1"}}},
    ShowCase{"V.BEG 1", {{41, 0}, {43, 1}}, {{"XpdlPBeg_CmbBox", "1"}}},
    ShowCase{"XPDL SEL above GLB", {{40, 5}}, {{"XpdlPSel_CmbBox", "GLB"}}},
    ShowCase{"tempo OFF with GLB", {{46, 3}, {47, 82}}, {{"BpmPSel_CmbBox", "GLB"}, {"BpmPBpm_CmbBox", "OFF"}}},
    ShowCase{"tempo 128 with PST", {{46, 1}, {47, 0}}, {{"BpmPSel_CmbBox", "PST"}, {"BpmPBpm_CmbBox", "128"}}},
    ShowCase{"tempo 40 with PST", {{46, 0}, {47, 40}}, {{"BpmPSel_CmbBox", "PST"}, {"BpmPBpm_CmbBox", "40"}}},
    ShowCase{"PC2 status 113", {{49, 113}, {57, 0}, {65, 0}, {73, 0}},
             {{"Pc2Ch_CmbBox", "2"}, {"Pc2Num_CmbBox", "OFF"}, {"Pc2Msb_CmbBox", "OFF"}, {"Pc2Lsb_CmbBox", "OFF"}}},
    ShowCase{"PC8 as stored", {{55, 9}, {63, 0}, {71, 127}, {79, 5}},
             {{"Pc8Ch_CmbBox", "10"}, {"Pc8Num_CmbBox", "1"}, {"Pc8Msb_CmbBox", "127"}, {"Pc8Lsb_CmbBox", "5"}}},
    ShowCase{"CC status 16", {{84, 16}, {92, 0}, {100, 77}},
             {{"Cc5Ch_CmbBox", "1"}, {"Cc5Num_CmbBox", "OFF"}, {"Cc5Val_CmbBox", "77"}}},
    ShowCase{"CC8 channel 16, number 0", {{87, 15}, {95, 0}, {103, 0}},
             {{"Cc8Ch_CmbBox", "16"}, {"Cc8Num_CmbBox", "0"}, {"Cc8Val_CmbBox", "0"}}},
    ShowCase{"a flagged number byte above 0 has no row", {{80, 16}, {88, 5}},
             {{"Cc1Ch_CmbBox", "1"}, {"Cc1Num_CmbBox", ""}}},
    ShowCase{"a status byte with bits no flag accounts for", {{80, 64 + 2}, {88, 3}},
             {{"Cc1Ch_CmbBox", ""}, {"Cc1Num_CmbBox", "3"}}},
    ShowCase{"a flagged V.BEG byte above 1 has no row", {{41, 32}, {43, 2}},
             {{"XpdlPBeg_CmbBox", ""}, {"XpdlPCh_CmbBox", "1"}}},
    ShowCase{"a tempo past OFF has no row", {{46, 1}, {47, 100}}, {{"BpmPBpm_CmbBox", ""}}}));

// ---- Typed texts that match no row ----------------------------------------------------------

struct TypedCase {
    const char *selector;
    const char *typed;
    const char *shown;
    int byte;  // the byte the shown row stores
    int value;
};

class TypedText : public PresetEditorTest, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedText, FallsBackToRowZeroOrFindsItsRow)
{
    const TypedCase &c = GetParam();
    // Storing 5 first makes each expected value prove that the commit wrote the byte.
    rec(15)[c.byte] = 5; // anything but what the row stores
    select(15);
    commit(c.selector, c.typed);
    EXPECT_EQ(box(c.selector)->currentText(), c.shown);
    EXPECT_EQ(rec(15)[c.byte], c.value);
}

// Texts are matched exactly after trimming blanks at the ends. "17", "0", "OF", "07", "200", ""
// and "1 6" match no row and fall back to row 0. " 5" is channel 5, stored as 4. Tempo "209" is
// 128 + 81, so byte 47 holds 81.
INSTANTIATE_TEST_SUITE_P(Table, TypedText, ::testing::Values(
    TypedCase{"Pc4Ch_CmbBox", "17", "1", 51, 0},
    TypedCase{"Pc4Ch_CmbBox", "0", "1", 51, 0},
    TypedCase{"Pc4Msb_CmbBox", "128", "0", 67, 0},
    TypedCase{"Pc4Num_CmbBox", "OF", "1", 59, 0},
    TypedCase{"Cc4Num_CmbBox", "O", "0", 91, 0},
    TypedCase{"Cc4Num_CmbBox", "07", "0", 91, 0},
    TypedCase{"Cc4Num_CmbBox", "200", "0", 91, 0},
    TypedCase{"Cc4Val_CmbBox", "", "0", 99, 0},
    TypedCase{"XpdlPMax_CmbBox", "OFF", "0", 44, 0},
    TypedCase{"XpdlPSel_CmbBox", "X", "PST", 40, 0},
    TypedCase{"Pc4Lsb_CmbBox", "99", "99", 75, 99},
    TypedCase{"BpmPBpm_CmbBox", "209", "209", 47, 81},
    TypedCase{"BpmPBpm_CmbBox", " 120 ", "120", 47, 120}, // blanks at the ends ignored
    TypedCase{"Pc4Ch_CmbBox", " 5", "5", 51, 4},
    TypedCase{"Pc4Ch_CmbBox", "1 6", "1", 51, 0}));       // an inner blank counts

// Choosing a row with the arrow keys commits it at once, with no Return.
TEST_F(PresetEditorTest, ChoosingARowCommitsAtOnce)
{
    select(2);
    QComboBox *bpm = box("BpmPBpm_CmbBox");
    // Row 2's tempo shows 120 under GLB.
    ASSERT_EQ(bpm->currentText(), "120");
    QTest::keyClick(bpm, Qt::Key_Down);
    EXPECT_EQ(bpm->currentText(), "121");
    // Down moves to the next row, 121, and writes byte 47 at once, while byte 46 keeps 2 (GLB
    // without the high bit).
    EXPECT_EQ(rec(2)[47], 121);
    EXPECT_EQ(rec(2)[46], 2);
}

// ---- Selection -----------------------------------------------------------------------------

TEST_F(PresetEditorTest, CtrlClickOnTheSelectedRowShowsTheGlobalPreset)
{
    // C1 (byte 2, bit 0) and CC1 VALUE are set so that the checks below prove the global preset is
    // shown.
    rec(360)[2] = 1;   // C1 on
    rec(360)[96] = 42; // CC1 VALUE
    // The window must be shown and exposed so that visualItemRect gives a real place to click.
    win().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&win()));
    QListWidget *list = presets();
    const QRect row = list->visualItemRect(list->item(0));
    // Ctrl-click on the selected row 0 deselects it, and an empty selection goes to row 360.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, row.center());
    EXPECT_EQ(selectedRow(), 360);
    EXPECT_EQ(mod().PresetNumber, 360);
    EXPECT_EQ(title()->text(), " GLOBAL PRST");
    EXPECT_EQ(counter(), "12 / 12 ");
    EXPECT_TRUE(control<QCheckBox>("C1ChkBox")->isChecked());
    EXPECT_EQ(box("Cc1Val_CmbBox")->currentText(), "42");
    EXPECT_EQ(box("Pc1Num_CmbBox")->currentText(), "OFF"); // the global preset's program changes are off
}

TEST_F(PresetEditorTest, FullDisplayGoesBackToRowZero)
{
    // 5 sets bits 0 and 2. After the full display, L1 and L3 show checked and L2 does not, and the
    // edits made on preset 9 are left behind.
    rec(0)[0] = 5;
    select(9);
    typeTitle("Q");
    QTest::mouseClick(control<QCheckBox>("L1ChkBox"), Qt::LeftButton);
    initialDisplay();
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(mod().PresetNumber, 0);
    EXPECT_EQ(title()->text(), "  BK01 PRST1");
    EXPECT_EQ(counter(), "12 / 12 ");
    EXPECT_TRUE(control<QCheckBox>("L1ChkBox")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("L2ChkBox")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("L3ChkBox")->isChecked());
    // The next edit goes to preset 0.
    commit("Cc2Val_CmbBox", "3");
    EXPECT_EQ(rec(0)[97], 3);
}

// ---- Title, more cases -----------------------------------------------------------------------

TEST_F(PresetEditorTest, RenamingTheGlobalPresetRewritesOnlyItsRow)
{
    // Snapshots of the five slot texts and the 360 available rows, which renaming preset 360 must
    // leave unchanged.
    QStringList slotTexts, av;
    for (int k = 0; k < 5; ++k)
        slotTexts << songSlots()->item(k)->text();
    for (int r = 0; r < 360; ++r)
        av << available()->item(r)->text();
    select(360);
    clearTitle();
    typeTitle("G");
    EXPECT_EQ(presets()->item(360)->text(), " GLOB PRST  : G");
    EXPECT_EQ(std::string(rec(360).begin() + 104, rec(360).begin() + 116), "G           ");
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(songSlots()->item(k)->text(), slotTexts[k]) << k;
    for (int r = 0; r < 360; ++r)
        ASSERT_EQ(available()->item(r)->text(), av[r]) << r;
}

TEST_F(PresetEditorTest, AnyKeyReleaseRewritesTheTitleAsTheFieldShowsIt)
{
    // Row 50 is BK11 PRST1.
    select(50);
    const auto before = mod().SysExBuffer;
    // The release of Left rewrites the title from the field, which still equals the stored title,
    // so no byte differs.
    QTest::keyClick(title(), Qt::Key_Left); // changes no text
    EXPECT_TRUE(changedSince(before).empty());
    EXPECT_EQ(presets()->item(50)->text(), " BK11 PRST1 :   BK11 PRST1");

    // An accented letter typed as the third character is stored as a blank
    // and shown as typed.
    clearTitle();
    typeTitle("AB");
    // é is sent as one key click with its text, making it the third character.
    QTest::sendKeyEvent(QTest::Click, title(), Qt::Key_Eacute, QString(QChar(0xE9)), Qt::NoModifier);
    typeTitle("D");
    EXPECT_EQ(std::string(rec(50).begin() + 104, rec(50).begin() + 116), "AB D        ");
    EXPECT_EQ(presets()->item(50)->text(), QString::fromUtf8(" BK11 PRST1 : AB\xc3\xa9" "D"));
    EXPECT_EQ(counter(), "4 / 12 ");

    // The field holds at most 12 characters.
    typeTitle("0123456789");
    // Four characters were already present, so only "01234567" of the typed digits fits, stored as
    // "AB D01234567".
    EXPECT_EQ(title()->text().size(), 12);
    EXPECT_EQ(counter(), "12 / 12 ");
    EXPECT_EQ(std::string(rec(50).begin() + 104, rec(50).begin() + 116), "AB D01234567");
}

// A title is counted, limited and stored per character, a character being a
// code point of the composed (NFC) text: the counter, the field, the rows
// and bytes 104-115 agree, one byte a character.
TEST_F(PresetEditorTest, TitleCharactersAgreeInCounterFieldRowsAndBytes)
{
    const QString eAcute = QString::fromUtf8("\u00e9");
    const QString combiningAcute = QString::fromUtf8("\u0301");
    const QString emoji = QString::fromUtf8("\U0001F600");
    enum How { Typed, Pasted };
    struct Case {
        const char *what;
        How how;
        QString input;
        QString field;
        const char *counter;
        const char *stored;
    };
    // e followed by U+0301 composes to é, one character, so "Cafe" plus the combining accent plus
    // "!" counts 5. An emoji, a surrogate pair in QString, counts as one character and is stored
    // as one blank. Pasted texts keep their first 12 characters.
    const Case cases[] = {
        {"ASCII", Typed, "AB~C 9", "AB~C 9", "6 / 12 ", "AB C 9      "},
        {"precomposed e acute", Typed, "Caf" + eAcute, "Caf" + eAcute, "4 / 12 ", "Caf         "},
        {"e and a combining acute", Typed, "Cafe" + combiningAcute + "!", "Caf" + eAcute + "!", "5 / 12 ",
         "Caf !       "},
        {"an emoji", Typed, "A" + emoji + "B", "A" + emoji + "B", "3 / 12 ", "A B         "},
        {"13 characters pasted", Pasted, "ABCDEFGHIJKLM", "ABCDEFGHIJKL", "12 / 12 ", "ABCDEFGHIJKL"},
        {"13 emoji pasted", Pasted, emoji.repeated(13), emoji.repeated(12), "12 / 12 ", "            "},
        {"13 e with combining acute pasted", Pasted, ("e" + combiningAcute).repeated(13), eAcute.repeated(12),
         "12 / 12 ", "            "},
    };
    // Slot 0 holds preset 0, so every case also checks that song slot's row.
    mod().PresetInSong = {0, 5, 5, 5, 5}; // the song shown holds preset 0 in slot 1
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clearTitle();
        if (c.how == Typed) {
            // One key a character, as a keyboard sends it (an emoji is one key
            // event with both halves of its surrogate pair).
            for (qsizetype i = 0; i < c.input.size();) {
                const qsizetype n = c.input[i].isHighSurrogate() ? 2 : 1;
                QTest::sendKeyEvent(QTest::Click, title(), Qt::Key_unknown, c.input.mid(i, n), Qt::NoModifier);
                i += n;
            }
        } else {
            QApplication::clipboard()->setText(c.input);
            title()->paste();
        }
        const std::string field = c.field.toStdString();
        EXPECT_EQ(title()->text().toStdString(), field);
        EXPECT_EQ(counter(), c.counter);
        EXPECT_EQ(std::string(rec(0).begin() + 104, rec(0).begin() + 116), c.stored);
        EXPECT_EQ(presets()->item(0)->text().toStdString(), " BK01 PRST1 : " + field);
        EXPECT_EQ(available()->item(0)->text().toStdString(), " BK01 PRST1 : " + field);
        EXPECT_EQ(songSlots()->item(0)->text().toStdString(), " PRST1 : " + field);
    }

    // A full field takes no further character, wherever it is typed: the
    // last one is not pushed out.
    title()->home(false);
    QTest::keyClick(title(), Qt::Key_X);
    // The field already holds twelve é, and X typed at its start is refused.
    EXPECT_EQ(title()->text(), eAcute.repeated(12));
    EXPECT_EQ(counter(), "12 / 12 ");
}

// ---- Copy, more cases --------------------------------------------------------------------------

TEST_F(PresetEditorTest, CopyTargetsNameTheirRowsInTheirOwnForm)
{
    // Preset 3 is copied onto rows 44, 45 and 359: a bank's last preset, the next bank's first and
    // the last row. Each target gets its own label followed by preset 3's title.
    select(3);
    const QString t = title()->text();
    for (const auto &[target, prefix] : {std::pair{" BK09 PRST5", " BK09 PRST5 : "},
                                         std::pair{" BK10 PRST1", " BK10 PRST1 : "},
                                         std::pair{" BK72 PRST5", " BK72 PRST5 : "}}) {
        commit("PresetCopy_CmbBox", target);
        prompts->answer(Prompts::Answer::Yes);
        QTest::mouseClick(control<QPushButton>("PresetCopy_Btn"), Qt::LeftButton);
        // PresetCopy holds the row the commit matched, so it indexes both the record and the rows.
        const int row = static_cast<int>(mod().PresetCopy);
        EXPECT_EQ(rec(row), rec(3)) << target;
        EXPECT_EQ(presets()->item(row)->text(), prefix + t);
        EXPECT_EQ(available()->item(row)->text(), prefix + t);
    }
    // The last target, 359, stays chosen, and the page still shows preset 3.
    EXPECT_EQ(mod().PresetCopy, 359);
    EXPECT_EQ(selectedRow(), 3);
}

TEST_F(PresetEditorTest, CopyOfTheGlobalPresetOntoPresetZero)
{
    select(360);
    // Slots 1 and 3 hold preset 0, the target, and slots 0 and 4 hold 200.
    mod().PresetInSong = {200, 0, 5, 0, 200}; // slots 2 and 4 hold the target
    commit("PresetCopy_CmbBox", " BK01 PRST1");
    const QString slot0 = songSlots()->item(0)->text();
    prompts->answer(Prompts::Answer::Yes);
    QTest::mouseClick(control<QPushButton>("PresetCopy_Btn"), Qt::LeftButton);
    EXPECT_EQ(rec(0), rec(360));
    // The global preset's title " GLOBAL PRST" lands after row 0's own label.
    EXPECT_EQ(presets()->item(0)->text(), " BK01 PRST1 :  GLOBAL PRST");
    EXPECT_EQ(available()->item(0)->text(), " BK01 PRST1 :  GLOBAL PRST");
    EXPECT_EQ(songSlots()->item(1)->text(), " PRST2 :  GLOBAL PRST");
    EXPECT_EQ(songSlots()->item(3)->text(), " PRST4 :  GLOBAL PRST");
    EXPECT_EQ(songSlots()->item(0)->text(), slot0);
    // The page still shows the source.
    EXPECT_EQ(selectedRow(), 360);
    EXPECT_EQ(title()->text(), " GLOBAL PRST");

    // A song slot holding preset 200 is rewritten like any other target.
    commit("PresetCopy_CmbBox", " BK41 PRST1");
    EXPECT_EQ(mod().PresetCopy, 200);
    prompts->answer(Prompts::Answer::Yes);
    QTest::mouseClick(control<QPushButton>("PresetCopy_Btn"), Qt::LeftButton);
    EXPECT_EQ(songSlots()->item(0)->text(), " PRST1 :  GLOBAL PRST");
    EXPECT_EQ(songSlots()->item(4)->text(), " PRST5 :  GLOBAL PRST");
}

TEST_F(PresetEditorTest, CopyOntoItselfChangesNoByteAndRenamesFromTheField)
{
    // " BK03 PRST1" is row 10, the selected preset itself.
    select(10);
    commit("PresetCopy_CmbBox", " BK03 PRST1");
    const auto before = mod().SysExBuffer;
    prompts->answer(Prompts::Answer::Yes);
    QTest::mouseClick(control<QPushButton>("PresetCopy_Btn"), Qt::LeftButton);
    EXPECT_TRUE(changedSince(before).empty());
    // The field shows the title without trailing blanks; so do the rows now.
    EXPECT_EQ(presets()->item(10)->text(), " BK03 PRST1 :   BK03 PRST1");
    // A second click asks again, since each click asks exactly once.
    prompts->answer(Prompts::Answer::Yes);
    QTest::mouseClick(control<QPushButton>("PresetCopy_Btn"), Qt::LeftButton);
    EXPECT_EQ(prompts->texts(), (QStringList{"Do you really want to copy?", "Do you really want to copy?"}));
}

// A target typed as its row shows it, without the leading blank the user
// cannot see (and in any letter case, blanks after it too), is that row:
// the copy lands there and BK01 PRST1 stays as it was.
TEST_F(PresetEditorTest, CopyTargetTypedAsShownIsThatRow)
{
    select(12);
    commit("Pc1Num_CmbBox", "OFF"); // the source differs from every target
    const Record first = rec(0);
    // "BK03 PRST1" without its leading blank is row 10, "bk72 prst5 " in lower case with a
    // trailing blank is row 359, and "GLOB PRST" is row 360.
    for (const auto &[typed, target] : {std::pair{"BK03 PRST1", 10}, std::pair{"bk72 prst5 ", 359},
                                        std::pair{"GLOB PRST", 360}}) {
        SCOPED_TRACE(typed);
        commit("PresetCopy_CmbBox", typed);
        EXPECT_EQ(mod().PresetCopy, target);
        // The box then shows the matched row's own text.
        EXPECT_EQ(box("PresetCopy_CmbBox")->currentText(), box("PresetCopy_CmbBox")->itemText(target));
        const auto before = mod().SysExBuffer;
        prompts->answer(Prompts::Answer::Yes);
        QTest::mouseClick(control<QPushButton>("PresetCopy_Btn"), Qt::LeftButton);
        EXPECT_EQ(rec(target), rec(12));
        // Only the target record changes, and row 0, the fallback, keeps its bytes.
        for (const auto &[packet, byte] : changedSince(before))
            ASSERT_EQ(packet, target) << byte;
        EXPECT_EQ(rec(0), first);
    }
}

// Every program-change and control-change selector writes the entry of its
// own row: PC(i+1) bytes 48+i, 56+i, 64+i, 72+i; CC(i+1) bytes 80+i, 88+i, 96+i.
TEST_F(PresetEditorTest, EverySelectorOfThePcAndCcPagesWritesItsOwnEntry)
{
    // Zeroing bytes 48-103 of record 100 starts every entry at channel 1 with no flag.
    std::fill(rec(100).begin() + 48, rec(100).begin() + 104, 0);
    select(100);
    const auto before = mod().SysExBuffer;
    // Even i sets #NUM to OFF and odd i sets a number. Every LSB is OFF.
    for (int i = 0; i < 8; ++i) {
        const QString n = QString::number(i + 1);
        const bool off = i % 2 == 0;
        commit(qPrintable("Pc" + n + "Ch_CmbBox"), QString::number(i + 2));        // channel i + 2
        commit(qPrintable("Pc" + n + "Num_CmbBox"), off ? "OFF" : QString::number(i + 10));
        commit(qPrintable("Pc" + n + "Msb_CmbBox"), QString::number(3 * i));
        commit(qPrintable("Pc" + n + "Lsb_CmbBox"), "OFF");
        commit(qPrintable("Cc" + n + "Ch_CmbBox"), QString::number(16 - i));       // channel 16 - i
        commit(qPrintable("Cc" + n + "Num_CmbBox"), off ? "OFF" : QString::number(100 + i));
        commit(qPrintable("Cc" + n + "Val_CmbBox"), QString::number(120 + i));
    }
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const bool off = i % 2 == 0;
        // Channel i+2 is stored as i+1, plus 16 for #NUM OFF on even i and 64 for LSB OFF. So i =
        // 0 gives 1+16+64 = 81, and i = 1 gives 2+64 = 66.
        EXPECT_EQ(rec(100)[48 + i], (i + 1) + (off ? 16 : 0) + 64);
        EXPECT_EQ(rec(100)[56 + i], off ? 0 : i + 9); // program "n" is stored as n - 1
        EXPECT_EQ(rec(100)[64 + i], 3 * i);
        EXPECT_EQ(rec(100)[72 + i], 0);
        // Channel 16-i is stored as 15-i, plus 16 when #NUM is OFF, so i = 0 gives 31.
        EXPECT_EQ(rec(100)[80 + i], (15 - i) + (off ? 16 : 0));
        EXPECT_EQ(rec(100)[88 + i], off ? 0 : 100 + i);
        EXPECT_EQ(rec(100)[96 + i], 120 + i);
    }
    // Every difference must lie in record 100, within the PC and CC bytes 48-103.
    for (const auto &[packet, byte] : changedSince(before)) {
        EXPECT_EQ(packet, 100);
        EXPECT_TRUE(byte >= 48 && byte <= 103) << byte;
    }
}

// ---- Titles shown from the record ------------------------------------------------------------

TEST_F(PresetEditorTest, StoredTitlesShowInRowsFieldAndCounter)
{
    const struct {
        const char *stored; // bytes 104-115
        const char *field;
        const char *counter;
    } cases[] = {
        {"            ", "", "0 / 12 "},
        {" AB  CD     ", " AB  CD", "7 / 12 "},
        {"ABCDEFGHIJKL", "ABCDEFGHIJKL", "12 / 12 "},
    };
    // Each case writes the same twelve bytes into records 46 and 360, redisplays, then selects 46.
    // The field drops trailing blanks but keeps leading and inner ones: " AB  CD     " shows " AB
    // CD", 7 characters.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        std::copy(c.stored, c.stored + 12, rec(46).begin() + 104);
        std::copy(c.stored, c.stored + 12, rec(360).begin() + 104);
        initialDisplay();
        EXPECT_EQ(presets()->item(46)->text(), QString(" BK10 PRST2 : ") + c.stored);
        EXPECT_EQ(available()->item(46)->text(), QString(" BK10 PRST2 : ") + c.stored);
        EXPECT_EQ(presets()->item(360)->text(), QString(" GLOB PRST  : ") + c.stored);
        select(46);
        EXPECT_EQ(title()->text(), c.field);
        EXPECT_EQ(counter(), c.counter);
    }
    // Bytes 31 and 127 show as blanks too.
    rec(46)[104] = 31;
    rec(46)[115] = 127;
    initialDisplay();
    // 'A' replaced by 31 and 'L' replaced by 127 both show as blanks, and the bytes stay stored.
    EXPECT_EQ(presets()->item(46)->text(), " BK10 PRST2 :  BCDEFGHIJK ");
    EXPECT_EQ(rec(46)[104], 31);
}

// A typed text is committed when the user leaves the field: by Tab, or by
// clicking COPY right after typing a target.
TEST_F(PresetEditorTest, LeavingASelectorCommitsItsText)
{
    // The window must be active so that focus moves on Tab and on the button click.
    win().show();
    win().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win()));
    select(8);
    QComboBox *lsb = box("Pc6Lsb_CmbBox");
    lsb->setFocus();
    lsb->lineEdit()->clear();
    QTest::keyClicks(lsb->lineEdit(), "12");
    // Pc6 LSB is byte 72 + 5 = 77. Typing alone writes nothing, and Tab commits 12.
    EXPECT_EQ(rec(8)[77], 0); // nothing before the commit
    QTest::keyClick(lsb->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(rec(8)[77], 12);

    QComboBox *target = box("PresetCopy_CmbBox");
    target->setFocus();
    target->lineEdit()->clear();
    // The target is typed but not committed. The click on COPY leaves the box, which commits row 7
    // before the copy runs, so preset 8 lands on row 7.
    QTest::keyClicks(target->lineEdit(), " BK02 PRST3");
    prompts->answer(Prompts::Answer::Yes);
    QTest::mouseClick(control<QPushButton>("PresetCopy_Btn"), Qt::LeftButton);
    EXPECT_EQ(mod().PresetCopy, 7);
    EXPECT_EQ(rec(7), rec(8));
}
