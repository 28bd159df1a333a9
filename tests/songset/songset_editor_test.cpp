// The song and set-list editor driven through the real widgets of the main
// window, offscreen, on the built-in defaults.
#include "app/AppFixture.h"

#include "forms/EventRouter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

// Shows a QString in a failure message.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Record = std::array<std::uint8_t, 128>;

// Song n sits at packet kSong1 + n - 1: song 7 is 367 and song 10 is 370. Each slot k holds its
// preset in bytes 8(k-1) and 8(k-1)+1 and its tempo in the two bytes after, each value as high *
// 128 + low. For example, preset 200 is stored as (1, 72). The title takes bytes 48 to 59.
constexpr int kSong1 = 361; // packet of song 1
// Set list n sits at packet kSet1 + n - 1, so set list 40 is 499. Position p of a set list is byte
// p - 1 and holds the zero-based song: song 58 is stored as 57.
constexpr int kSet1 = 460;  // packet of set list 1

// This is what a slot or position row shows after its label when the stored preset or song names
// no row.
const QString kBlankTitle(12, QLatin1Char(' '));

// Page helpers for the song and set-list tab. Every accessor looks its widget up by object name
// through the fixture on each call, so the helper keeps no state besides the fixture reference.
struct SongSet {
    AppFixture &f;

    QListWidget *list(const char *name) const { return f.control<QListWidget>(name); }
    QListWidget *songs() const { return list("List_Song"); }
    QListWidget *slotList() const { return list("List_PresetInSong"); }
    QListWidget *presets() const { return list("List_AvPreset"); }
    QListWidget *sets() const { return list("List_Set"); }
    QListWidget *positions() const { return list("List_SongInSet"); }
    QListWidget *available() const { return list("List_AvSong"); }
    QLineEdit *title() const { return f.control<QLineEdit>("TxtSongTitle"); }
    // The label reads "n / 12 ", with n the length of the title in the field. The default title
    // gives "12 / 12 ", and a cleared one gives "0 / 12 ".
    QString counter() const { return f.control<QLabel>("SongTitleNumber")->text(); }
    QComboBox *box(const char *name) const { return f.control<QComboBox>(name); }
    // Row r must exist in the named list.
    QString row(const char *name, int r) const { return list(name)->item(r)->text(); }
    // This returns a reference into the fixture's image. Tests write through it to plant values
    // without any event, and the app only sees them on its next read.
    Record &rec(int packet) const { return f.mod().SysExBuffer[packet]; }

    // Gives the row of the first selected item, or -1 with none selected. Tests use -1 to show
    // that a stored value names no row of that list.
    static int selected(const QListWidget *l)
    {
        const auto sel = l->selectedItems();
        return sel.isEmpty() ? -1 : l->row(sel.first());
    }

    // The user selects a row.
    static void select(QListWidget *l, int r) { l->setCurrentRow(r, QItemSelectionModel::ClearAndSelect); }

    // The ASSERT inside this void helper returns from the helper only, and the calling test goes
    // on. The window must be exposed so that item rectangles and mouse positions have real
    // geometry.
    void showSongPage() const
    {
        f.win().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.win()));
        f.control<QTabWidget>("TabPanel1")->setCurrentIndex(2);
    }

    // The user double-clicks a row of a list on the SONG / SET page.
    void doubleClick(QListWidget *l, int r) const
    {
        // Clicks on a hidden list would land nowhere, so the page is shown first.
        showSongPage();
        // Far rows such as preset 200 lie outside the viewport, so their rectangle is scrolled
        // into view before its centre is taken.
        l->scrollToItem(l->item(r));
        const QPoint at = l->visualItemRect(l->item(r)).center();
        // A widget double click: press and release, then the second press
        // (as a double-click event) and its release.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, at);
    }

    // Uses select-all and a Delete key press rather than setText, so the edit sees a key event as
    // it would from the user.
    void clearTitle() const
    {
        title()->selectAll();
        QTest::keyClick(title(), Qt::Key_Delete);
    }

    // Each typed character reaches the field as its own key event after the clear.
    void typeTitle(const QString &text) const
    {
        clearTitle();
        QTest::keyClicks(title(), text);
    }

    // The answer is queued before the click, because the copy button asks "Do you really want to
    // copy?" and the prompt takes the next scripted answer.
    void copy(const char *button, Prompts::Answer answer) const
    {
        f.prompts->answer(answer);
        QTest::mouseClick(f.control<QPushButton>(button), Qt::LeftButton);
    }
};

// A byte of the image that an edit changes: (packet, byte, new value).
using Byte = AppFixture::ImageByte;

// Gives the bytes from..to inclusive, so text(rec, 48, 59) is the twelve title bytes.
std::string text(const Record &r, int from, int to) { return std::string(r.begin() + from, r.begin() + to + 1); }

// Each test starts from a built app on the defaults. The page helper is bound to this fixture.
struct SongSetEditorTest : AppFixture {
    SongSet page{*this};
    void SetUp() override { build(); }
};

} // namespace

// ---- Full display -------------------------------------------------------------

TEST_F(SongSetEditorTest, DefaultsShowSongOneSlotOneAndSetListOne)
{
    // A song row is " SONG nn : " followed by the title field's text. The default title is six
    // blanks and "SONGnn".
    EXPECT_EQ(page.row("List_Song", 0), " SONG 01 :       SONG01");
    EXPECT_EQ(page.row("List_Song", 9), " SONG 10 :       SONG10");
    EXPECT_EQ(page.row("List_Song", 98), " SONG 99 :       SONG99");
    // Every available-song row mirrors the song list row with the same number.
    for (int s = 0; s < 99; ++s)
        EXPECT_EQ(page.row("List_AvSong", s), page.row("List_Song", s)) << s;
    EXPECT_EQ(page.row("List_Set", 0), " SET 01");
    EXPECT_EQ(page.row("List_Set", 9), " SET 10");
    EXPECT_EQ(page.row("List_Set", 39), " SET 40");
    // On the defaults all five slots of song 1 hold preset 0, which shows as bank 1, preset 1.
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(page.row("List_PresetInSong", p), QStringLiteral(" PRST%1 :   BK01 PRST1").arg(p + 1));
    EXPECT_EQ(page.title()->text(), "      SONG01");
    EXPECT_EQ(page.counter(), "12 / 12 ");
    // The default slot tempo GLB is stored as 211, that is (1, 83) in the tempo bytes.
    EXPECT_EQ(page.box("BpmSBpm_CmbBox")->currentText(), "GLB");
    // Set list 1 holds songs 1 to 40, numbered by position.
    for (int i = 0; i < 40; ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(page.row("List_SongInSet", i), " SONG " + n + " :       SONG" + n) << i;
    }
    // After the first full display, the first row of every list is selected.
    for (const char *name : {"List_Song", "List_PresetInSong", "List_AvPreset", "List_Set", "List_SongInSet", "List_AvSong"})
        EXPECT_EQ(SongSet::selected(page.list(name)), 0) << name;
    EXPECT_EQ(mod().SongNumber, 0);
    EXPECT_EQ(mod().SetNumber, 0);
    EXPECT_EQ(mod().SongBpm, 211);
}

// A full display resets the selections and rebuilds the rows from the image, not from the field
// text.
TEST_F(SongSetEditorTest, FullDisplayGoesBackToTheFirstRowsAndTheStoredTitles)
{
    SongSet::select(page.songs(), 6);
    SongSet::select(page.slotList(), 3);
    SongSet::select(page.sets(), 20);
    page.typeTitle("A~B");
    EXPECT_EQ(page.row("List_Song", 6), " SONG 07 : A~B");
    // The full display is called directly, with three lists moved off row 0 and a typed title
    // still shown.
    app->InitialDisplay();
    // The stored form shows here: the "~" was kept as a blank, and the title is padded to twelve
    // characters.
    EXPECT_EQ(page.row("List_Song", 6), " SONG 07 : A B         ");
    for (const char *name : {"List_Song", "List_PresetInSong", "List_Set", "List_SongInSet"})
        EXPECT_EQ(SongSet::selected(page.list(name)), 0) << name;
    EXPECT_EQ(page.title()->text(), "      SONG01");
}

// ---- Edits --------------------------------------------------------------------

namespace {

// One row expected after an edit: list name, row, full text.
struct RowText {
    const char *list;
    int row;
    const char *text;
};

// One table entry. Its name becomes the test-name suffix through the name generator at the end of
// the table.
struct EditCase {
    const char *name;
    std::function<void(SongSet &)> edit;
    std::vector<Byte> bytes; // every byte of the image that changes, and to what
    std::vector<RowText> rows;
    // Prints only the name, so a failure message does not try to print the lambda or the vectors.
    friend void PrintTo(const EditCase &c, std::ostream *os) { *os << c.name; }
};

// Builds the app like SongSetEditorTest, but each test body makes its own page helper around the
// fixture.
struct SongSetEdit : AppFixture, ::testing::WithParamInterface<EditCase> {
    void SetUp() override { build(); }
};

} // namespace

// The whole list of changed bytes is compared with the expected list, so an edit that writes one
// byte too many, or misses one, fails. The listed rows are then checked as text.
TEST_P(SongSetEdit, WritesOnlyItsBytesAndRewritesItsRows)
{
    const EditCase &c = GetParam();
    SongSet page{*this};
    // The image is copied before the edit, to diff it afterwards.
    const Image before = mod().SysExBuffer;
    c.edit(page);
    EXPECT_EQ(changedBytes(before), c.bytes);
    for (const RowText &r : c.rows)
        EXPECT_EQ(page.row(r.list, r.row), r.text) << r.list << " " << r.row;
}

INSTANTIATE_TEST_SUITE_P(Table, SongSetEdit, ::testing::Values(
    EditCase{"Song5Slot3Preset200ByDoubleClick",
             [](SongSet &p) {
                 // Song 5 is packet 365, and slot 3 keeps its preset in bytes 16 and 17. Preset
                 // 200 is 1 * 128 + 72, so both bytes change. The bank shown is 200 / 5 + 1 = 41,
                 // and the preset shown is 200 % 5 + 1 = 1.
                 SongSet::select(p.songs(), 4);
                 SongSet::select(p.slotList(), 2);
                 p.doubleClick(p.presets(), 200);
             },
             {{365, 16, 1}, {365, 17, 72}},
             {{"List_PresetInSong", 2, " PRST3 :   BK41 PRST1"}, {"List_PresetInSong", 1, " PRST2 :   BK01 PRST1"}}},
    EditCase{"Tempo40",
             [](SongSet &p) { p.f.commit("BpmSBpm_CmbBox", "40"); },
             {{kSong1, 2, 0}, {kSong1, 3, 40}}, {}},
    EditCase{"Tempo209OnSlot5",
             [](SongSet &p) {
                 // Slot 5's tempo lies in bytes 34 and 35. 209 = 1 * 128 + 81, and the default 211
                 // already has high byte 1, so only the low byte changes.
                 SongSet::select(p.slotList(), 4);
                 // On slot 1 the commits below change the tempo bytes as follows. 40 rewrites both
                 // bytes to (0, 40). PST changes only the low byte, to 82, so PST is 210. " 128 "
                 // is trimmed to 128 = (1, 0), so only the low byte goes to 0. "3" names no row
                 // and is stored as 40.
                 p.f.commit("BpmSBpm_CmbBox", "209");
             },
             {{kSong1, 35, 81}}, {}},
    EditCase{"TempoPst",
             [](SongSet &p) { p.f.commit("BpmSBpm_CmbBox", "PST"); },
             {{kSong1, 3, 82}}, {}},
    EditCase{"TempoGlbAfter128",
             [](SongSet &p) {
                 // Going to 128 and back with a lowercase "glb" restores the default 211, so no
                 // byte differs from the snapshot.
                 p.f.commit("BpmSBpm_CmbBox", "128");
                 p.f.commit("BpmSBpm_CmbBox", "glb");
             },
             {}, {}},
    EditCase{"TempoTypedBetweenBlanks",
             [](SongSet &p) { p.f.commit("BpmSBpm_CmbBox", " 128 "); },
             {{kSong1, 3, 0}}, {}},
    EditCase{"TempoTextOfNoRowIs40",
             [](SongSet &p) { p.f.commit("BpmSBpm_CmbBox", "3"); },
             {{kSong1, 2, 0}, {kSong1, 3, 40}}, {}},
    EditCase{"TitleAbcOnSong10",
             [](SongSet &p) {
                 // Row 9 is song 10, packet 370. Title bytes 51 to 53 already hold blanks, so only
                 // nine of the twelve bytes change.
                 SongSet::select(p.songs(), 9);
                 p.typeTitle("ABC");
             },
             // "      SONG10" becomes "ABC" and nine blanks
             {{370, 48, 'A'}, {370, 49, 'B'}, {370, 50, 'C'}, {370, 54, ' '}, {370, 55, ' '}, {370, 56, ' '},
              {370, 57, ' '}, {370, 58, ' '}, {370, 59, ' '}},
             {{"List_Song", 9, " SONG 10 : ABC"}, {"List_AvSong", 9, " SONG 10 : ABC"},
              {"List_SongInSet", 9, " SONG 10 : ABC"}, {"List_SongInSet", 8, " SONG 09 :       SONG09"}}},
    EditCase{"Song12AtPositions3And17OfSet5",
             [](SongSet &p) {
                 // Set list 5 is packet 464. Positions 3 and 17 are bytes 2 and 16, and available
                 // row 11 is song 12, stored as 11. Position 4 keeps its default song.
                 SongSet::select(p.sets(), 4);
                 SongSet::select(p.positions(), 2);
                 p.doubleClick(p.available(), 11);
                 SongSet::select(p.positions(), 16);
                 p.doubleClick(p.available(), 11);
             },
             {{464, 2, 11}, {464, 16, 11}},
             {{"List_SongInSet", 2, " SONG 03 :       SONG12"}, {"List_SongInSet", 16, " SONG 17 :       SONG12"},
              {"List_SongInSet", 3, " SONG 04 :       SONG04"}}},
    EditCase{"SameSongAgainWritesTheSameByte",
             [](SongSet &p) {
                 // On the defaults, position 6 of set list 1 already holds song 6, so the double
                 // click stores the value that is already there.
                 SongSet::select(p.positions(), 5);
                 p.doubleClick(p.available(), 5);
             },
             {}, {{"List_SongInSet", 5, " SONG 06 :       SONG06"}}}),
    [](const ::testing::TestParamInfo<EditCase> &i) { return std::string(i.param.name); });

// Shows that a title edit stores the title's stored form while every row that shows the song gets
// the typed text, and that the set-list records stay untouched.
TEST_F(SongSetEditorTest, TitleEditsStoreTheRuleAndShowWhatWasTyped)
{
    SongSet::select(page.sets(), 2);
    // Row 9 of the available list is song 10, and the default positions 4 and 18 of set list 3
    // hold other songs.
    for (int i : {3, 17}) { // song 10 stands at positions 4 and 18 of set list 3
        SongSet::select(page.positions(), i);
        page.doubleClick(page.available(), 9);
    }
    SongSet::select(page.songs(), 9);
    page.clearTitle();
    // A cleared title is stored as twelve blanks, while the rows show nothing after the label.
    EXPECT_EQ(text(page.rec(370), 48, 59), std::string(12, ' '));
    EXPECT_EQ(page.row("List_Song", 9), " SONG 10 : ");
    EXPECT_EQ(page.row("List_SongInSet", 3), " SONG 04 : ");
    EXPECT_EQ(page.row("List_SongInSet", 17), " SONG 18 : ");
    EXPECT_EQ(page.counter(), "0 / 12 ");

    QTest::keyClicks(page.title(), "A~");
    // "é" goes in as a key event with text only and no known key code.
    QTest::sendKeyEvent(QTest::Click, page.title(), Qt::Key_unknown, QStringLiteral("\u00e9"), Qt::NoModifier);
    QTest::keyClicks(page.title(), "Z");
    // In the stored title both "~" and "é" became blanks, while the rows keep what was typed.
    EXPECT_EQ(text(page.rec(370), 48, 59), "A  Z        ");
    EXPECT_EQ(page.row("List_AvSong", 9), QString::fromUtf8(" SONG 10 : A~\u00e9Z"));
    EXPECT_EQ(page.row("List_SongInSet", 17), QString::fromUtf8(" SONG 18 : A~\u00e9Z"));
    EXPECT_EQ(page.row("List_SongInSet", 16), " SONG 17 :       SONG17");
    EXPECT_EQ(page.counter(), "4 / 12 ");
    EXPECT_EQ(mod().SongNumber, 9);
    // Only set list 3 (packet 462) holds song 10 (value 9) at position 4. Every other set list
    // keeps its default value 3 at that position.
    for (int t = 460; t < 500; ++t) // no set-list record changes
        EXPECT_EQ(page.rec(t)[3], t == 462 ? 9 : 3);

    // A pasted title has no key release of its own; it is stored all the same.
    page.title()->selectAll();
    QApplication::clipboard()->setText("PASTED");
    page.title()->paste();
    EXPECT_EQ(text(page.rec(370), 48, 59), "PASTED      ");
    EXPECT_EQ(page.row("List_Song", 9), " SONG 10 : PASTED");
    EXPECT_EQ(page.counter(), "6 / 12 ");

    // An accent typed as a second code point is one character of the title.
    page.title()->selectAll();
    // "e" with a combining accent shows as a single "é" and counts as one character of the twelve,
    // stored as one blank.
    QApplication::clipboard()->setText(QString::fromUtf8("e\u0301X"));
    page.title()->paste();
    EXPECT_EQ(text(page.rec(370), 48, 59), " X          ");
    EXPECT_EQ(page.row("List_Song", 9), QString::fromUtf8(" SONG 10 : \u00e9X"));
    EXPECT_EQ(page.counter(), "2 / 12 ");
}

// ---- Selection ------------------------------------------------------------------

TEST_F(SongSetEditorTest, SongAndSlotSelectionShowsWithoutWriting)
{
    // Song 7's record is changed directly, before it is selected, so the values shown can only
    // come from reading the image.
    Record &song7 = page.rec(kSong1 + 6);
    song7[8] = 1;   // slot 2: preset 150 ...
    song7[9] = 22;
    song7[10] = 0;  // ... at tempo 99
    song7[11] = 99;
    song7[48] = '*';
    const Image before = mod().SysExBuffer;

    // Selecting a song shows its stored title, moves the slot selection to slot 1 and shows slot
    // 1's tempo.
    SongSet::select(page.songs(), 6);
    EXPECT_EQ(page.title()->text(), "*     SONG07");
    EXPECT_EQ(mod().SongNumber, 6);
    // Preset 150 = (1, 22), which shows as bank 150 / 5 + 1 = 31, preset 1.
    EXPECT_EQ(page.row("List_PresetInSong", 1), " PRST2 :   BK31 PRST1");
    EXPECT_EQ(SongSet::selected(page.slotList()), 0);
    EXPECT_EQ(page.box("BpmSBpm_CmbBox")->currentText(), "GLB");

    // Selecting slot 2 selects its preset row and shows its tempo, and it mirrors both into the
    // model's fields without writing any image byte.
    SongSet::select(page.slotList(), 1);
    EXPECT_EQ(SongSet::selected(page.presets()), 150);
    EXPECT_EQ(page.box("BpmSBpm_CmbBox")->currentText(), "99");
    EXPECT_EQ(mod().SongBpm, 99);
    EXPECT_EQ(mod().PresetInSong[1], 150);
    EXPECT_TRUE(changedBytes(before).empty());

    // A tempo set, another slot, and back: the tempo just set.
    commit("BpmSBpm_CmbBox", "128");
    // Slot 5 still holds GLB. Going back to slot 2 shows the 128 that the commit stored.
    SongSet::select(page.slotList(), 4);
    EXPECT_EQ(page.box("BpmSBpm_CmbBox")->currentText(), "GLB");
    SongSet::select(page.slotList(), 1);
    EXPECT_EQ(page.box("BpmSBpm_CmbBox")->currentText(), "128");

    // Another song starts again at slot 1.
    SongSet::select(page.songs(), 2);
    EXPECT_EQ(SongSet::selected(page.slotList()), 0);
    EXPECT_EQ(SongSet::selected(page.presets()), 0);
}

TEST_F(SongSetEditorTest, ListsLeftWithoutASelectionTakeTheirLastRow)
{
    // Song 99 (packet 459) and set list 40 (packet 499) are the last records of each kind.
    page.rec(kSet1 + 39)[39] = 57; // set list 40, position 40: song 58
    page.rec(kSong1 + 98)[16] = 2; // song 99, slot 3: preset 300
    page.rec(kSong1 + 98)[17] = 44;

    // With its selection cleared, a list takes its last row. For the song list that also loads
    // song 99 into the title, the slot rows and the model.
    page.songs()->clearSelection();
    EXPECT_EQ(SongSet::selected(page.songs()), 98);
    EXPECT_EQ(mod().SongNumber, 98);
    EXPECT_EQ(page.title()->text(), "      SONG99");
    // Preset 300 = (2, 44), which shows as bank 61, preset 1.
    EXPECT_EQ(page.row("List_PresetInSong", 2), " PRST3 :   BK61 PRST1");

    page.slotList()->clearSelection();
    EXPECT_EQ(SongSet::selected(page.slotList()), 4);

    // Selecting set list 40 moves the position list back to row 0.
    page.sets()->clearSelection();
    EXPECT_EQ(SongSet::selected(page.sets()), 39);
    EXPECT_EQ(mod().SetNumber, 39);
    EXPECT_EQ(page.row("List_SongInSet", 39), " SONG 40 :       SONG58");
    EXPECT_EQ(SongSet::selected(page.positions()), 0);

    page.positions()->clearSelection();
    // The stored song 58 (value 57) selects row 57 of the available songs.
    EXPECT_EQ(SongSet::selected(page.positions()), 39);
    EXPECT_EQ(SongSet::selected(page.available()), 57);

    // Double clicks with nothing selected act on the last row.
    const Image before = mod().SysExBuffer;
    page.presets()->clearSelection();
    // With no selection the preset list takes its last row, 359 = (2, 103), for slot 5 of song 99
    // in bytes 32 and 33. The available list's last row is song 99, value 98, stored at position
    // 40.
    win().events().dispatch("List_AvPreset_DoubleClick", {});
    page.available()->clearSelection();
    win().events().dispatch("List_AvSong_DoubleClick", {});
    EXPECT_EQ(changedBytes(before),
              (std::vector<Byte>{{kSong1 + 98, 32, 2}, {kSong1 + 98, 33, 103}, {kSet1 + 39, 39, 98}}));
    EXPECT_EQ(page.row("List_PresetInSong", 4), " PRST5 :   BK72 PRST5");
    EXPECT_EQ(page.row("List_SongInSet", 39), " SONG 40 :       SONG99");
}

TEST_F(SongSetEditorTest, EveryListPaintsItsCellsGrey)
{
    for (const char *handler : {"List_Song_CellBackgroundPaint", "List_PresetInSong_CellBackgroundPaint",
                                "List_AvPreset_CellBackgroundPaint", "List_Set_CellBackgroundPaint",
                                "List_SongInSet_CellBackgroundPaint", "List_AvSong_CellBackgroundPaint"}) {
        // The image starts black, so grey at two opposite corners shows that the handler filled
        // the whole 40 x 12 cell.
        QImage img(40, 12, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        EventArgs a;
        a.painter = &p;
        a.row = 3;
        a.width = 40;
        a.height = 12;
        // Every handler answers false.
        EXPECT_FALSE(win().events().dispatch(handler, a)) << handler;
        // The painter is ended before the pixels are read.
        p.end();
        EXPECT_EQ(img.pixel(0, 0), qRgb(235, 235, 235)) << handler;
        EXPECT_EQ(img.pixel(39, 11), qRgb(235, 235, 235)) << handler;
    }
    // Below its five rows the slot list is grey as well.
    page.showSongPage();
    QListWidget *slotRows = page.slotList();
    const QRect last = slotRows->visualItemRect(slotRows->item(4));
    const QImage shown = slotRows->viewport()->grab().toImage();
    // A point 40 pixels below the last of the five slot rows lies outside every item.
    EXPECT_EQ(shown.pixelColor(last.center().x(), last.bottom() + 40), QColor(235, 235, 235));
}

// The preset editor's title edit reaches the slot rows of the song shown.
TEST_F(SongSetEditorTest, APresetTitleEditRewritesTheSlotsThatHoldIt)
{
    // After this, slot 2 holds preset 7 (bank 2, preset 3), while slots 1, 3, 4 and 5 keep preset
    // 0.
    SongSet::select(page.slotList(), 1);
    page.doubleClick(page.presets(), 7);
    // The preset title field renames the preset selected in List_Preset. Here that is row 0, the
    // preset in every slot except slot 2.
    QLineEdit *presetTitle = control<QLineEdit>("TxtPresetTitle");
    presetTitle->selectAll();
    QTest::keyClicks(presetTitle, "LEAD");
    for (int p : {0, 2, 3, 4})
        EXPECT_EQ(page.row("List_PresetInSong", p), QStringLiteral(" PRST%1 : LEAD").arg(p + 1));
    EXPECT_EQ(page.row("List_PresetInSong", 1), " PRST2 :   BK02 PRST3");

    // The global preset stands in no slot.
    control<QListWidget>("List_Preset")->setCurrentRow(360, QItemSelectionModel::ClearAndSelect);
    // With row 360 selected, typing renames that preset, and no slot row changes.
    presetTitle->selectAll();
    QTest::keyClicks(presetTitle, "G");
    EXPECT_EQ(page.row("List_PresetInSong", 0), " PRST1 : LEAD");
}

// ---- Copy -------------------------------------------------------------------------

TEST_F(SongSetEditorTest, CopyAnsweredNoChangesNothing)
{
    // The copy targets are taken from the box text. " SONG 05" gives the zero-based target 4, and
    // " SET 07" gives 6.
    commit("SongCopy_CmbBox", " SONG 05");
    commit("SetCopy_CmbBox", " SET 07");
    const Image before = mod().SysExBuffer;
    page.copy("SongCopy_Btn", Prompts::Answer::No);
    page.copy("SetCopy_Btn", Prompts::Answer::No);
    EXPECT_EQ(prompts->texts(), QStringList({"Do you really want to copy?", "Do you really want to copy?"}));
    EXPECT_TRUE(changedBytes(before).empty());
    EXPECT_EQ(page.row("List_Song", 4), " SONG 05 :       SONG05");
    EXPECT_EQ(mod().SongCopy, 4);
    EXPECT_EQ(mod().SetCopy, 6);
}

TEST_F(SongSetEditorTest, SongCopyCarriesTheRecordAndRenamesTheTargetsRows)
{
    // Song 3's bytes 5, 40, 100 and 127 are set to 2, 20, 50 and 63. The copy must carry them as
    // well as the slot and title bytes.
    Record &source = page.rec(kSong1 + 2);
    for (int j : {5, 40, 100, 127})
        source[j] = static_cast<std::uint8_t>(j / 2); // bytes no editor uses travel too
    SongSet::select(page.positions(), 0);
    // Position 1 of set list 1 gets song 21 as well, so two position rows show the target.
    page.doubleClick(page.available(), 20); // song 21 at positions 1 and 21 of set list 1
    SongSet::select(page.songs(), 2);
    // The source title is typed with a "~". Its stored bytes carry a blank there, but the renamed
    // rows show "~COPY".
    page.typeTitle("~COPY");
    commit("SongCopy_CmbBox", " SONG 21");
    // The snapshot is taken after the title edit, so the expected record includes the stored
    // title.
    const Record copied = source;
    const Record set1 = page.rec(kSet1);

    // The answer Yes copies song 3's record onto song 21. The source and set list 1 keep their
    // bytes, and the song selection stays on song 3.
    page.copy("SongCopy_Btn", Prompts::Answer::Yes);
    EXPECT_EQ(page.rec(kSong1 + 20), copied);
    EXPECT_EQ(page.rec(kSong1 + 2), copied);
    EXPECT_EQ(page.rec(kSet1), set1);
    EXPECT_EQ(page.row("List_Song", 20), " SONG 21 : ~COPY");
    EXPECT_EQ(page.row("List_AvSong", 20), " SONG 21 : ~COPY");
    EXPECT_EQ(page.row("List_SongInSet", 0), " SONG 01 : ~COPY");
    EXPECT_EQ(page.row("List_SongInSet", 20), " SONG 21 : ~COPY");
    EXPECT_EQ(page.row("List_SongInSet", 2), " SONG 03 : ~COPY"); // the source, as the title edit wrote it
    EXPECT_EQ(SongSet::selected(page.songs()), 2);
    EXPECT_EQ(mod().SongCopy, 20);

    // Onto itself: no byte changes, its rows are written from the field.
    commit("SongCopy_CmbBox", " SONG 03");
    const Image before = mod().SysExBuffer;
    page.copy("SongCopy_Btn", Prompts::Answer::Yes);
    EXPECT_TRUE(changedBytes(before).empty());
    EXPECT_EQ(page.row("List_Song", 2), " SONG 03 : ~COPY");
    // Every scripted prompt answer was taken, one for each copy.
    EXPECT_TRUE(prompts->scriptUsedUp());
}

TEST_F(SongSetEditorTest, SetCopyCarriesTheRecordAndRedrawsNothing)
{
    // Byte 0 is position 1, so set list 4 starts with song 78. Byte 90 lies beyond the forty
    // positions.
    Record &set4 = page.rec(kSet1 + 3);
    set4[0] = 77;
    set4[90] = 5;
    SongSet::select(page.sets(), 3);
    commit("SetCopy_CmbBox", " SET 40");
    page.copy("SetCopy_Btn", Prompts::Answer::Yes);
    EXPECT_EQ(page.rec(kSet1 + 39), set4);
    // The set selection stays on set list 4, and the copied contents only show once set list 40 is
    // selected.
    EXPECT_EQ(SongSet::selected(page.sets()), 3);
    SongSet::select(page.sets(), 39);
    EXPECT_EQ(page.row("List_SongInSet", 0), " SONG 01 :       SONG78");

    const Image before = mod().SysExBuffer;
    page.copy("SetCopy_Btn", Prompts::Answer::Yes); // onto itself
    EXPECT_TRUE(changedBytes(before).empty());
}

// A target typed as its row shows it, without the leading blank the user
// cannot see, is that row: the copy lands there and song 1 and set list 1
// stay as they were.
TEST_F(SongSetEditorTest, CopyTargetsTypedAsShownAreThoseRows)
{
    // Snapshots of song 1 and set list 1 show that a target which failed to parse did not fall
    // back to row 0.
    const Record song1 = page.rec(kSong1);
    const Record set1 = page.rec(kSet1);
    page.rec(kSong1 + 2)[100] = 9; // the sources differ from every target
    page.rec(kSet1 + 3)[0] = 77;
    SongSet::select(page.songs(), 2);
    SongSet::select(page.sets(), 3);

    // Targets are matched ignoring case and outer blanks, and the box then shows the row's own
    // text with its leading blank.
    commit("SongCopy_CmbBox", "SONG 05");
    commit("SetCopy_CmbBox", "set 07 ");
    EXPECT_EQ(page.box("SongCopy_CmbBox")->currentText(), " SONG 05");
    EXPECT_EQ(page.box("SetCopy_CmbBox")->currentText(), " SET 07");
    const Image before = mod().SysExBuffer;
    page.copy("SongCopy_Btn", Prompts::Answer::Yes);
    page.copy("SetCopy_Btn", Prompts::Answer::Yes);
    EXPECT_EQ(page.rec(kSong1 + 4), page.rec(kSong1 + 2));
    EXPECT_EQ(page.rec(kSet1 + 6), page.rec(kSet1 + 3));
    // Only the two target records may differ from the snapshot.
    for (const auto &[packet, byte] : changedSince(before))
        ASSERT_TRUE(packet == kSong1 + 4 || packet == kSet1 + 6) << packet << ":" << byte;
    EXPECT_EQ(page.rec(kSong1), song1);
    EXPECT_EQ(page.rec(kSet1), set1);
    // The target's row shows the source's title, because the whole record was copied.
    EXPECT_EQ(page.row("List_Song", 4), " SONG 05 :       SONG03");
}

TEST_F(SongSetEditorTest, CopyTargetsFallBackToTheFirstRowAndResetOnNewAndOpen)
{
    commit("SongCopy_CmbBox", " SONG 99");
    commit("SetCopy_CmbBox", " SET 40");
    EXPECT_EQ(mod().SongCopy, 98);
    EXPECT_EQ(mod().SetCopy, 39);
    // "SONG 100" matches no row, so the box falls back to its first row and the target to 0.
    commit("SongCopy_CmbBox", "SONG 100"); // names no row
    EXPECT_EQ(page.box("SongCopy_CmbBox")->currentText(), " SONG 01");
    EXPECT_EQ(mod().SongCopy, 0);

    commit("SongCopy_CmbBox", " SONG 50");
    // With an unchanged image, File New asks nothing and resets both copy targets.
    app->_FileNew_Action(); // the image is unchanged: no question
    EXPECT_EQ(mod().SongCopy, 0);
    EXPECT_EQ(mod().SetCopy, 0);
    EXPECT_EQ(page.box("SongCopy_CmbBox")->currentIndex(), 0);
    EXPECT_EQ(page.box("SetCopy_CmbBox")->currentIndex(), 0);

    commit("SongCopy_CmbBox", " SONG 12");
    commit("SetCopy_CmbBox", " SET 12");
    // Opening an image resets both targets too.
    openImage(); // the defaults
    EXPECT_EQ(mod().SongCopy, 0);
    EXPECT_EQ(mod().SetCopy, 0);
    EXPECT_EQ(page.box("SetCopy_CmbBox")->currentText(), " SET 01");
    EXPECT_TRUE(prompts->scriptUsedUp());
}

// ---- Stored values that name nothing ---------------------------------------------------

TEST_F(SongSetEditorTest, OddStoredValuesShowNothingAndStayUntilTheirOwnEdit)
{
    // Values that name no row of their list are planted before the image is read, so the first
    // display has to cope with them.
    const Image written = openImage([](Image &image) {
        Record &song1 = image[kSong1];
        song1[0] = 125; // slot 1: preset 16000
        song1[1] = 0;
        song1[10] = 0;  // slot 2: tempo 5
        song1[11] = 5;
        song1[18] = 1;  // slot 3: tempo 250
        song1[19] = 122;
        song1[24] = 2;  // slot 4: preset 360, the global preset
        song1[25] = 104;
        image[kSet1][0] = 120; // set list 1, position 1: song 121
        image[kSet1][5] = 99;  // position 6: song 100
    });
    // The opened image produced no prompt, and the image holds exactly what was written.
    ASSERT_TRUE(prompts->texts().isEmpty()); // accepted
    const Image opened = mod().SysExBuffer;
    ASSERT_EQ(opened, written);

    QComboBox *bpm = page.box("BpmSBpm_CmbBox");
    // Preset 16000 = (125, 0) lies beyond the preset list. Preset 360 = (2, 104) is the global
    // preset, which no slot row names. Both rows show only blanks.
    EXPECT_EQ(page.row("List_PresetInSong", 0), " PRST1 : " + kBlankTitle);
    EXPECT_EQ(page.row("List_PresetInSong", 3), " PRST4 : " + kBlankTitle);
    EXPECT_EQ(SongSet::selected(page.presets()), -1);
    EXPECT_EQ(bpm->currentText(), "GLB");
    // Songs 121 and 100 name no row of the 99 songs, so both rows show blanks and the available
    // list has no selection.
    EXPECT_EQ(page.row("List_SongInSet", 0), " SONG 01 : " + kBlankTitle);
    EXPECT_EQ(page.row("List_SongInSet", 5), " SONG 06 : " + kBlankTitle);
    EXPECT_EQ(SongSet::selected(page.available()), -1);

    // Looking around writes nothing.
    for (int p : {1, 2}) {
        // Tempos 5 and 250 name no entry of the tempo box, so it has no current entry and empty
        // text.
        SongSet::select(page.slotList(), p);
        EXPECT_EQ(bpm->currentIndex(), -1) << p;
        EXPECT_EQ(bpm->currentText(), "") << p;
        EXPECT_EQ(SongSet::selected(page.presets()), 0) << p;
    }
    SongSet::select(page.slotList(), 3);
    EXPECT_EQ(SongSet::selected(page.presets()), -1);
    SongSet::select(page.positions(), 5);
    EXPECT_EQ(SongSet::selected(page.available()), -1);
    SongSet::select(page.songs(), 4);
    SongSet::select(page.songs(), 0);
    SongSet::select(page.sets(), 1);
    SongSet::select(page.sets(), 0);
    // Typing into the title and back to its original text rewrites the song's rows only where song
    // 1 stands in a position, and after the retyping the image is back to what was opened.
    page.typeTitle("X"); // song 1 is at no position of set list 1 now
    page.typeTitle("      SONG01");
    EXPECT_EQ(page.row("List_SongInSet", 0), " SONG 01 : " + kBlankTitle);
    EXPECT_EQ(mod().SysExBuffer, opened);
    // After the model recomputes its change state, ChangeCheck reads 0.
    mod().SysExChange();
    EXPECT_EQ(mod().ChangeCheck, 0);

    // The global preset's new title reaches no slot.
    control<QListWidget>("List_Preset")->setCurrentRow(360, QItemSelectionModel::ClearAndSelect);
    control<QLineEdit>("TxtPresetTitle")->selectAll();
    QTest::keyClicks(control<QLineEdit>("TxtPresetTitle"), "G");
    EXPECT_EQ(page.row("List_PresetInSong", 3), " PRST4 : " + kBlankTitle);
    // The image is restored from the snapshot, so that the diffs below show only the edits made
    // after this point.
    mod().SysExBuffer = opened;

    // Each field changes only with its own edit.
    SongSet::select(page.slotList(), 1);
    // Tempo 100 = (0, 100), and byte 10 already holds 0, so only byte 11 changes. The odd preset
    // in slot 1 stays.
    commit("BpmSBpm_CmbBox", "100");
    EXPECT_EQ(changedBytes(opened), (std::vector<Byte>{{kSong1, 11, 100}}));
    SongSet::select(page.slotList(), 0);
    // Preset 3 = (0, 3) replaces 16000 in bytes 0 and 1. The tempo written before is still in the
    // diff.
    page.doubleClick(page.presets(), 3);
    EXPECT_EQ(changedBytes(opened),
              (std::vector<Byte>{{kSong1, 0, 0}, {kSong1, 1, 3}, {kSong1, 11, 100}}));
    SongSet::select(page.positions(), 0);
    // Position 1 now stores song 2 (value 1), while the odd song 100 at position 6 stays.
    page.doubleClick(page.available(), 1);
    EXPECT_EQ(page.rec(kSet1)[0], 1);
    EXPECT_EQ(page.rec(kSet1)[5], 99);
    EXPECT_EQ(page.row("List_SongInSet", 0), " SONG 01 :       SONG02");
}

// Before the first full display nothing is selected: no event writes or asks.
struct SongSetEditorBeforeDisplay : AppFixture {
    // create() makes the window without the first display, so no list has a selection.
    void SetUp() override { create(); } // built, not started
};

TEST_F(SongSetEditorBeforeDisplay, EventsAreIgnored)
{
    QComboBox *bpm = control<QComboBox>("BpmSBpm_CmbBox");
    // The box gets entries so that the typed "41" names one of them and Return commits it.
    bpm->addItems({"40", "41"});
    bpm->lineEdit()->clear();
    QTest::keyClicks(bpm->lineEdit(), "41");
    QTest::keyClick(bpm->lineEdit(), Qt::Key_Return);
    QTest::keyClicks(control<QLineEdit>("TxtSongTitle"), "A");
    for (const char *name : {"List_Song_Change", "List_PresetInSong_Change", "List_AvPreset_DoubleClick",
                             "List_Set_Change", "List_SongInSet_Change", "List_AvSong_DoubleClick"})
        win().events().dispatch(name, {});
    QTest::mouseClick(control<QPushButton>("SongCopy_Btn"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("SetCopy_Btn"), Qt::LeftButton);
    // Every byte of the image is still zero after all of the events and clicks above.
    for (const auto &packet : mod().SysExBuffer)
        for (std::uint8_t b : packet)
            ASSERT_EQ(b, 0);
    // Neither copy button showed its prompt.
    EXPECT_TRUE(prompts->shown().isEmpty());
}
