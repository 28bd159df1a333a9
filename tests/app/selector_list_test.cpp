// A selector's own drop-down list, opened and closed again without a choice,
// writes nothing: the text typed before stays in the field, and the user
// types on and commits it. A row chosen from the list is written at once.
#include "AppFixture.h"

#include "support/PopupChoice.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <cctype>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kPreset1 = 0;
constexpr int kSong1 = 361;
constexpr int kGlobalMidi = 510;

struct ListCase {
    const char *what;
    std::function<void(AppFixture::Image &)> stored; // the image opened first, if any
    int page;                                       // of TabPanel1
    const char *selector;
    const char *typed;
    void (*open)(QComboBox *);
    void (*close)(QComboBox *);
    const char *more; // typed after the list has closed, then Return
    std::vector<AppFixture::ImageByte> written;
    std::int64_t copyTarget; // PresetCopy after the Return

    friend void PrintTo(const ListCase &c, std::ostream *os) { *os << c.what; }
};

class SelectorList : public AppFixture, public ::testing::WithParamInterface<ListCase> {
protected:
    void SetUp() override { build(); }

    // The window shown on `page` with the focus in the selector, its text
    // selected, as after a click into it.
    QComboBox *focus(int page, const char *name)
    {
        win().show();
        win().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&win()));
        control<QTabWidget>("TabPanel1")->setCurrentIndex(page);
        QComboBox *box = control<QComboBox>(name);
        box->setFocus();
        QApplication::processEvents();
        box->lineEdit()->selectAll();
        return box;
    }
};

} // namespace

TEST_P(SelectorList, OpenedAndClosedWritesNothingUntilTheCommit)
{
    const ListCase &c = GetParam();
    if (c.stored)
        openImage(c.stored);
    QComboBox *box = focus(c.page, c.selector);
    const Image before = mod().SysExBuffer;

    QTest::keyClicks(box->lineEdit(), c.typed);
    c.open(box);
    ASSERT_TRUE(listOpen(box));
    c.close(box);
    ASSERT_FALSE(listOpen(box));
    EXPECT_TRUE(changedBytes(before).empty());
    EXPECT_EQ(mod().PresetCopy, 0);
    EXPECT_EQ(box->lineEdit()->text().toStdString(), c.typed);
    EXPECT_TRUE(box->hasFocus());

    QTest::keyClicks(box->lineEdit(), c.more);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(changedBytes(before), c.written);
    EXPECT_EQ(mod().PresetCopy, c.copyTarget);
}

INSTANTIATE_TEST_SUITE_P(Table, SelectorList, ::testing::Values(
    // Song 1, slot 1: "GLB" (1, 83) becomes 120 (0, 120).
    ListCase{"song tempo, part of 120, arrow, Escape", {}, 2, "BpmSBpm_CmbBox", "12", openListByArrow,
             closeListByEscape, "0", {{kSong1, 2, 0}, {kSong1, 3, 120}}, 0},
    // L1's #NUM stored as 64 becomes "OFF": flag 16 in the status byte, 0.
    ListCase{"global #NUM, part of OFF, Alt+Down, click outside",
             [](AppFixture::Image &image) { image[kGlobalMidi][0] = 0; image[kGlobalMidi][1] = 64; },
             1, "CcL1Num_CmbBox", "OF", openListByAltDown, closeListByClickOutside, "F",
             {{kGlobalMidi, 0, 16}, {kGlobalMidi, 1, 0}}, 0},
    // A whole row typed: the box itself picks that row as the list opens,
    // which is no commit either. Preset 1 "GLB" 120 becomes "GLB" 150.
    ListCase{"preset tempo, a whole row, Alt+Down, Escape", {}, 0, "BpmPBpm_CmbBox", "150", openListByAltDown,
             closeListByEscape, "", {{kPreset1, 46, 3}, {kPreset1, 47, 22}}, 0},
    ListCase{"preset copy target, part of a row, arrow, click outside", {}, 0, "PresetCopy_CmbBox", "BK03 PR",
             openListByArrow, closeListByClickOutside, "ST1", {}, 10}),
    [](const auto &info) {
        std::string name;
        for (const char *p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name += *p;
        return name;
    });

// A row chosen from the list after typing is written at once, with no Return.
TEST_F(SelectorList, RowChosenFromTheListIsWrittenAtOnce)
{
    openImage([](Image &image) { image[kGlobalMidi][1] = 64; image[kGlobalMidi][0] = 0; });
    QComboBox *box = focus(1, "CcL1Num_CmbBox");
    const Image before = mod().SysExBuffer;
    QTest::keyClicks(box->lineEdit(), "1");
    chooseListRowByMouse(box, 100);
    EXPECT_EQ(box->currentText(), "100");
    EXPECT_EQ(changedBytes(before), (std::vector<ImageByte>{{kGlobalMidi, 1, 100}}));
}

// A copy target typed as its row shows it, the list opened and closed
// again, then COPY clicked: leaving the field for the button commits the
// target, and the copy lands on the row typed, not on BK01 PRST1.
TEST_F(SelectorList, CopyTargetTypedThenListOpenedAndClosedIsWhatCOPYUses)
{
    QComboBox *box = focus(0, "PresetCopy_CmbBox");
    control<QListWidget>("List_Preset")->setCurrentRow(12, QItemSelectionModel::ClearAndSelect);
    box->setFocus();
    box->lineEdit()->selectAll();
    mod().SysExBuffer[12][100] = 9; // the source differs from every other record
    const Image before = mod().SysExBuffer;

    QTest::keyClicks(box->lineEdit(), "BK03 PRST1");
    openListByArrow(box);
    closeListByEscape(box);
    prompts->answer(Prompts::Answer::Yes);
    auto *copy = control<QPushButton>("PresetCopy_Btn");
    clickInWindow(copy, copy->mapTo(copy->window(), copy->rect().center()));

    EXPECT_EQ(prompts->texts(), QStringList{"Do you really want to copy?"});
    EXPECT_EQ(mod().PresetCopy, 10);
    EXPECT_EQ(box->currentText().toStdString(), " BK03 PRST1");
    EXPECT_EQ(mod().SysExBuffer[10], mod().SysExBuffer[12]);
    for (const ImageByte &b : changedBytes(before))
        EXPECT_EQ(b.packet, 10) << b.byte;
}
