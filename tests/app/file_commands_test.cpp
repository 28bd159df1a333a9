// File New, Open and Save As through the prompt seam: the save question,
// refusals of bad files, failed saves, and files written back unchanged.
#include "AppFixture.h"

#include "app/MenuBar1.h"
#include "data/Packet.h"

#include <QAction>
#include <QCheckBox>
#include <QTest>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <array>
#include <fstream>

using Answer = Prompts::Answer;
using Kind = ScriptedPrompts::Kind;

namespace {

// prompts->texts() is compared with these texts whole, so the leading space of the save question
// has to match exactly.
const QString kQuestion = " Do you want to save?";
const QString kInvalid = "Invalid Data !!!";
// Same text as kSyxFilter; the Open test checks that the open dialog is shown with it.
const QString kFilter = "Syx File (*.syx)";

// A file that cannot be opened reads as an empty array, the same as an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Binary mode and a fresh stream each call: an existing file is replaced, and an empty vector
// leaves an empty file, which the empty.syx case needs.
void writeFile(const QString &path, const std::vector<std::uint8_t> &bytes)
{
    std::ofstream(path.toStdString(), std::ios::binary)
        .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A valid serialised image that differs from the built-in defaults: preset
// 0's title reads "FILE TITLE", and a byte of the global MIDI record differs.
std::vector<std::uint8_t> validImage()
{
    // Built the same way as showsDefaults() builds its reference, so only the title and the one
    // global byte set this image apart from the defaults.
    auto m = std::make_unique<varlox::Module1>();
    m->InitialLoad();
    m->ArrangeData();
    // Twelve characters padded with spaces; the loop copies only these twelve, never the
    // terminating null. The Open test expects the page to show "FILE TITLE" without the padding.
    const char title[] = "FILE TITLE  ";
    for (int i = 0; i < 12; ++i)
        m->SysExBuffer[0][104 + i] = static_cast<std::uint8_t>(title[i]);
    // Adding one modulo 128 keeps a 7-bit data value: 127 wraps to 0, anything else goes up by
    // one.
    m->SysExBuffer[510][1] = static_cast<std::uint8_t>((m->SysExBuffer[510][1] + 1) % 128);
    m->MakeOutputFile();
    return {m->OutBuffer.begin(), m->OutBuffer.end()};
}

struct FileTest : AppFixture {
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        build();
    }

    // The user's edit of one byte of the image, as an editor writes it.
    void edit() { mod().SysExBuffer[3][30] = static_cast<std::uint8_t>((mod().SysExBuffer[3][30] + 1) % 128); }
    // Adding 127 modulo 128 takes one away, so undoEdit() after edit() restores the byte exactly:
    // 5 -> 6 -> 5, and 127 -> 0 -> 127.
    void undoEdit() { mod().SysExBuffer[3][30] = static_cast<std::uint8_t>((mod().SysExBuffer[3][30] + 127) % 128); }

    // Picks copy targets other than the first, as the user would.
    void chooseCopyTargets()
    {
        // The page's selector row and the module's copy fields are set separately, so state()
        // shows whether a command reset either of them.
        control<QComboBox>("PresetCopy_CmbBox")->setCurrentIndex(7);
        mod().PresetCopy = 7;
        mod().SongCopy = 3;
        mod().SetCopy = 2;
    }

    // Everything a refused or stopped command must leave alone: the image, its snapshot,
    // SysExType, the three copy targets and the selector's row.
    struct State {
        decltype(varlox::Module1::SysExBuffer) image;
        decltype(varlox::Module1::SysExBufferOld) snapshot;
        std::int64_t sysExType, presetCopy, songCopy, setCopy;
        int presetCopyRow;
        bool operator==(const State &) const = default;
    };
    State state() const
    {
        return {mod().SysExBuffer, mod().SysExBufferOld, mod().SysExType, mod().PresetCopy, mod().SongCopy,
                mod().SetCopy, control<QComboBox>("PresetCopy_CmbBox")->currentIndex()};
    }
    // True only when both the image and the snapshot match a freshly defaulted module, that is,
    // when New ran and took its snapshot.
    bool showsDefaults() const
    {
        auto d = std::make_unique<varlox::Module1>();
        d->InitialLoad();
        d->ArrangeData();
        return d->SysExBuffer == mod().SysExBuffer && d->SysExBufferOld == mod().SysExBufferOld;
    }
};

} // namespace

TEST_F(FileTest, BadFilesAreRefusedAndChangeNothing)
{
    std::vector<std::uint8_t> corrupted = validImage();
    corrupted[5 * varlox::kPacketSize + varlox::kPacketEndByte] = 0x00; // packet 5 loses its F7
    std::vector<std::uint8_t> misnumbered = validImage();
    // Flipping the low bit of packet 200's number makes it claim a neighbouring number while the
    // length stays right.
    misnumbered[200 * varlox::kPacketSize + varlox::kPacketNumberLowByte] ^= 1;
    std::vector<std::uint8_t> highByte = validImage(); // a data byte no unit sends
    highByte[42 * varlox::kPacketSize + varlox::kDataOffset + 3] = 0x80;
    std::vector<std::uint8_t> longer = validImage();
    // One byte more or one less than a valid image: only the length tells these apart from good
    // files.
    longer.push_back(0xF7);
    std::vector<std::uint8_t> shorter = validImage();
    shorter.pop_back();
    const struct { const char *name; std::vector<std::uint8_t> bytes; } cases[] = {
        {"empty.syx", {}},
        {"short.syx", shorter},
        {"long.syx", longer},
        {"corrupted.syx", corrupted},
        {"misnumbered.syx", misnumbered},
        {"high-byte.syx", highByte},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for every case, so texts() holds only the prompts of this case.
        prompts->clear();
        chooseCopyTargets();
        // Each pass edits the image again, so the save question is due in every case.
        edit();
        mod().SysExType = 1; // as after a DATA LOAD: the question comes first
        const State before = state();
        writeFile(path(c.name), c.bytes);
        // The answers are taken in the order the prompts come: No to the save question, then the
        // name for the open dialog.
        prompts->answer(Answer::No).file(path(c.name));
        app->_FileOpen_Action();
        // The question, then the refusal, and no other box: nothing reports a specific fault.
        EXPECT_EQ(prompts->texts(), QStringList({kQuestion, kInvalid}));
        EXPECT_TRUE(state() == before);
        // ErrorCheck stays 1 after each refusal.
        EXPECT_EQ(mod().ErrorCheck, 1);
        mod().SysExType = 0;
    }
}

TEST_F(FileTest, ValidFileOpensShowsAndSavesBackByteIdentical)
{
    const std::vector<std::uint8_t> image = validImage();
    writeFile(path("in.syx"), image);
    // Chosen before the Open so the checks below show that Open put every copy target back on its
    // first row.
    chooseCopyTargets();
    prompts->file(path("in.syx"));
    app->_FileOpen_Action();
    EXPECT_TRUE(prompts->texts().isEmpty());
    // texts() stays empty although shown() holds the open dialog, whose recorded text is the
    // filter it was given.
    EXPECT_EQ(prompts->shown().front().text, kFilter);
    EXPECT_EQ(mod().SysExBuffer[0][104], 'F');
    // The opened image is also the new snapshot, so no save question follows this Open.
    EXPECT_EQ(mod().SysExBuffer, mod().SysExBufferOld);
    EXPECT_EQ(control<QLineEdit>("TxtPresetTitle")->text(), "FILE TITLE");
    EXPECT_EQ(control<QComboBox>("PresetCopy_CmbBox")->currentIndex(), 0);
    EXPECT_EQ(mod().PresetCopy, 0);
    EXPECT_EQ(mod().SongCopy, 0);
    EXPECT_EQ(mod().SetCopy, 0);
    EXPECT_EQ(mod().SysExType, 0);

    prompts->file(path("out.syx"));
    app->_FileSaveAs_Action();
    EXPECT_TRUE(prompts->texts().isEmpty());
    // The saved file must equal the opened one byte for byte.
    EXPECT_EQ(readAll(path("out.syx")), QByteArray(reinterpret_cast<const char *>(image.data()), int(image.size())));
}

TEST_F(FileTest, SaveQuestionAppearsOnlyAfterAChange)
{
    // Right after start-up, after New, after Open and after an edit undone
    // by hand: no question.
    writeFile(path("in.syx"), validImage());
    prompts->file(path("in.syx"));
    app->_FileOpen_Action();
    app->_FileNew_Action();
    edit();
    // An edit undone by hand brings the image back to the snapshot, so the next New asks nothing.
    undoEdit();
    app->_FileNew_Action();
    EXPECT_TRUE(prompts->texts().isEmpty());

    // After an edit New asks; after Save As it still asks (no new snapshot).
    edit();
    prompts->answer(Answer::Cancel);
    app->_FileNew_Action();
    // Save As writes the file but takes no new snapshot, so the Open below still asks.
    prompts->file(path("saved.syx"));
    app->_FileSaveAs_Action();
    prompts->answer(Answer::Cancel);
    app->_FileOpen_Action();
    EXPECT_EQ(prompts->texts(), QStringList({kQuestion, kQuestion}));
    // Every scripted answer was used: no prompt was skipped and none was left waiting.
    EXPECT_TRUE(prompts->scriptUsedUp());
}

TEST_F(FileTest, AnswersToTheSaveQuestion)
{
    const struct {
        const char *name;
        std::function<void(ScriptedPrompts &, const FileTest &)> script;
        bool newRuns;        // the defaults replace the edit
        bool savedFile;      // "saved.syx" written
        QList<Kind> shown;
    } cases[] = {
        {"Cancel stops", [](ScriptedPrompts &p, const FileTest &) { p.answer(Answer::Cancel); }, false, false,
         {Kind::YesNoCancel}},
        {"No goes on", [](ScriptedPrompts &p, const FileTest &) { p.answer(Answer::No); }, true, false,
         {Kind::YesNoCancel}},
        {"Yes saves, then goes on",
         [](ScriptedPrompts &p, const FileTest &t) { p.answer(Answer::Yes).file(t.path("saved.syx")); }, true, true,
         {Kind::YesNoCancel, Kind::SaveFile}},
        {"Yes, then a cancelled save stops", [](ScriptedPrompts &p, const FileTest &) { p.answer(Answer::Yes).file(""); },
         false, false, {Kind::YesNoCancel, Kind::SaveFile}},
        {"Yes, then a failed save stops",
         [](ScriptedPrompts &p, const FileTest &t) { p.answer(Answer::Yes).file(t.path("plain.txt/saved.syx")); }, false,
         false, {Kind::YesNoCancel, Kind::SaveFile, Kind::Message}},
    };
    // A regular file used as a folder in a path, so a save below it fails.
    writeFile(path("plain.txt"), {1, 2, 3}); // a regular file: nothing can be saved under it
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        mod().SysExChange(); // back to the defaults, whatever the last case left
        // ChangeCheck set means New will ask; answering No lets it reset to the defaults.
        if (mod().ChangeCheck)
            prompts->answer(Answer::No);
        app->_FileNew_Action();
        // Removed before each case so the exists check below reflects only this case's save.
        QFile::remove(path("saved.syx"));
        prompts->clear();
        edit();
        const State edited = state();
        c.script(*prompts, *this);
        app->_FileNew_Action();
        EXPECT_EQ(prompts->kinds(), c.shown);
        EXPECT_TRUE(prompts->scriptUsedUp());
        if (c.newRuns)
            EXPECT_TRUE(showsDefaults());
        else
            EXPECT_TRUE(state() == edited);
        EXPECT_EQ(QFile::exists(path("saved.syx")), c.savedFile);
        if (c.savedFile) {
            // The file holds the edited data, not the defaults.
            auto check = std::make_unique<varlox::Module1>();
            const QByteArray bytes = readAll(path("saved.syx"));
            ASSERT_EQ(bytes.size(), varlox::kImageSize);
            // A fresh module takes in the written bytes as if received; it must accept them and
            // end up with the edited image.
            ASSERT_TRUE(check->AcceptIncoming(std::span(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size())));
            EXPECT_EQ(check->SysExBuffer, edited.image);
        }
    }
}

TEST_F(FileTest, OpenAfterYesAndCancelledSaveKeepsTheEdit)
{
    writeFile(path("in.syx"), validImage());
    edit();
    const State edited = state();
    // An empty name is the cancelled save dialog; after it Open must stop before showing its own
    // dialog.
    prompts->answer(Answer::Yes).file(""); // no open dialog may follow
    app->_FileOpen_Action();
    EXPECT_EQ(prompts->kinds(), QList<Kind>({Kind::YesNoCancel, Kind::SaveFile}));
    EXPECT_TRUE(state() == edited);
}

TEST_F(FileTest, FailedSaveIsReportedAndChangesNothing)
{
    writeFile(path("plain.txt"), {1, 2, 3});
    edit();
    chooseCopyTargets();
    const State before = state();
    // The folder part is plain.txt, a regular file, so this save must fail and be reported.
    const QString target = path("plain.txt/out.syx");
    prompts->file(target);
    app->_FileSaveAs_Action();
    ASSERT_EQ(prompts->texts().size(), 1);
    EXPECT_TRUE(prompts->texts().front().contains("out.syx")) << prompts->texts().front().toStdString();
    EXPECT_TRUE(state() == before);
    // The failed save leaves the regular file in its way untouched.
    EXPECT_EQ(readAll(path("plain.txt")), QByteArray("\x01\x02\x03", 3));
}

TEST_F(FileTest, SaveUsesTheNameAsGivenAndReplacesAnOldFile)
{
    prompts->file(path("foo"));
    app->_FileSaveAs_Action();
    EXPECT_TRUE(QFile::exists(path("foo")));
    // The name is used as typed: no .syx is added.
    EXPECT_FALSE(QFile::exists(path("foo.syx")));
    EXPECT_EQ(readAll(path("foo")).size(), varlox::kImageSize);

    writeFile(path("old.syx"), {1, 2, 3});
    prompts->file(path("old.syx"));
    app->_FileSaveAs_Action();
    // The image did not change between the two saves, so the replaced file equals foo byte for
    // byte.
    EXPECT_EQ(readAll(path("old.syx")), readAll(path("foo")));
    EXPECT_TRUE(prompts->texts().isEmpty());
}

TEST_F(FileTest, CancelledOrMissingOpenChangesNothingSilently)
{
    edit();
    mod().SysExType = 1;
    const State before = state();
    // The open dialog is cancelled here, and the second Open names a file that does not exist.
    prompts->answer(Answer::No).file("");
    app->_FileOpen_Action();
    prompts->answer(Answer::No).file(path("nothing-here.syx"));
    app->_FileOpen_Action();
    // Only the two save questions appear: neither a cancelled dialog nor a missing file is
    // reported.
    EXPECT_EQ(prompts->texts(), QStringList({kQuestion, kQuestion}));
    EXPECT_TRUE(state() == before);
}

TEST_F(FileTest, UnreadableFileIsReported)
{
    // A folder with a .syx name exists but cannot be read as a file, so the Open must report it.
    QDir(dir.path()).mkdir("folder.syx"); // exists, but no file to read
    const State before = state();
    prompts->file(path("folder.syx"));
    app->_FileOpen_Action();
    ASSERT_EQ(prompts->texts().size(), 1);
    EXPECT_TRUE(prompts->texts().front().contains("folder.syx"));
    EXPECT_TRUE(state() == before);
}

TEST_F(FileTest, MenuItemsRunTheFileCommands)
{
    edit();
    prompts->answer(Answer::No);
    app->menuBar().item("FileNew")->trigger();
    EXPECT_TRUE(showsDefaults());
    prompts->file("");
    app->menuBar().item("FileOpen")->trigger();
    prompts->file("");
    app->menuBar().item("FileSaveAs")->trigger();
    // Only New asks the save question; Open follows a New that just reset the image, so it does
    // not ask.
    EXPECT_EQ(prompts->kinds(), QList<Kind>({Kind::YesNoCancel, Kind::OpenFile, Kind::SaveFile}));
}

TEST_F(FileTest, UserEditOnThePageMakesNewAsk)
{
    // A click on a combination box writes the image; clicking it again
    // restores the byte, and the question goes away with it.
    QCheckBox *box = control<QCheckBox>("L3ChkBox");
    win().show();
    // The first click writes the image, so the New below asks; the Cancel keeps the edit.
    QTest::mouseClick(box, Qt::LeftButton);
    prompts->answer(Answer::Cancel);
    app->_FileNew_Action();
    EXPECT_EQ(prompts->texts(), QStringList({kQuestion}));
    QTest::mouseClick(box, Qt::LeftButton);
    // No answer is scripted: after the second click restores the byte, this New must not ask at
    // all.
    app->_FileNew_Action();
    EXPECT_EQ(prompts->texts(), QStringList({kQuestion}));
    EXPECT_TRUE(prompts->scriptUsedUp());
}

// A text typed into a selector without Return is committed when a menu opens
// (the menu takes the focus from the field), so Save As writes what the page shows.
TEST_F(FileTest, OpeningAMenuCommitsATypedSelectorText)
{
    win().show();
    win().activateWindow();
    // The window must be active for the selector to hold the focus that the menu takes away.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win()));
    QComboBox *lsb = control<QComboBox>("Pc6Lsb_CmbBox");
    lsb->setFocus();
    lsb->lineEdit()->clear();
    QTest::keyClicks(lsb->lineEdit(), "12");
    ASSERT_EQ(mod().SysExBuffer[0][77], 0); // "OFF" until the text is committed

    QMenu *file = win().menuBar()->findChild<QMenu *>("FileMenu");
    ASSERT_TRUE(file);
    // Opening the menu takes the focus from the field, which commits the typed 12 to the image.
    file->popup(QPoint(0, 0));
    EXPECT_EQ(mod().SysExBuffer[0][77], 12);
    file->hide();

    const auto committed = mod().SysExBuffer;
    file->popup(QPoint(0, 0)); // nothing pending any more
    EXPECT_EQ(mod().SysExBuffer, committed);
    file->hide();
}
