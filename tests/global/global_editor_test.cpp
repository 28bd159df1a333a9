// The global settings editor driven through the real selectors of the
// GLOBAL SETTING page, offscreen, on the built-in defaults and on opened files.
#include "app/AppFixture.h"

#include "data/ValueLists.h"
#include "editors/global/GlobalEditor.h"
#include "editors/global/core/GlobalCodec.h"
#include "forms/core/ControlNames.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kMidi = varlox::kGlobalMidiPacket;
constexpr int kUtil = varlox::kUtilityPacket;
constexpr std::int64_t OFF = varlox::kOffPosition;
constexpr std::uint8_t kSentinel = 0x2A; // in the bytes that belong to no field

using Byte = std::pair<int, int>; // (packet, data byte)

QString targetSelector(int t, int c)
{
    return QStringLiteral("Cc%1%2_CmbBox")
        .arg(QLatin1String(controlnames::kGlobalTargets[t]), QLatin1String(controlnames::kGlobalColumns[c]));
}

QString utilitySelector(int k) { return QStringLiteral("Util%1_CmbBox").arg(QLatin1String(controlnames::kUtilitySettings[k])); }

struct GlobalEditorTest : AppFixture {
    void SetUp() override { build(); }

    QComboBox *box(const QString &name) const { return win().control<QComboBox>(name); }
    std::array<std::uint8_t, 128> &rec(int packet) const { return mod().SysExBuffer[packet]; }

    // Fills the bytes of packets 510 and 511 that belong to no field.
    void fillUnusedBytes()
    {
        for (int j = 80; j < 128; ++j)
            if (j != 120 && j != 121)
                rec(kMidi)[j] = kSentinel;
        for (int j = 19; j < 128; ++j)
            rec(kUtil)[j] = kSentinel;
    }

    // Opens a .syx file of the built-in defaults changed by `change`; the
    // file is taken as it is.
    void openAccepted(const std::function<void(Image &)> &change)
    {
        const Image written = openImage(change);
        ASSERT_TRUE(prompts->texts().isEmpty()) << prompts->texts().join(QLatin1Char('|')).toStdString();
        ASSERT_EQ(mod().SysExBuffer, written);
    }

    bool imageChanged() const
    {
        mod().SysExChange();
        return mod().ChangeCheck != 0;
    }
};

} // namespace

// ---- Defaults ------------------------------------------------------------------------------

TEST_F(GlobalEditorTest, DefaultsShowOnEverySelector)
{
    for (int t = 0; t < global::kTargets; ++t) {
        const std::array<const char *, 4> shown{"1", "OFF", "127", "0"};
        for (int c = 0; c < global::kColumns; ++c)
            EXPECT_EQ(box(targetSelector(t, c))->currentText(), shown[c]) << targetSelector(t, c).toStdString();
        EXPECT_EQ(mod().GlobalCc[t], (global::TargetEntry{0, OFF, 127, 0})) << t;
    }
    EXPECT_EQ(box("MidiInCh_CmbBox")->currentText(), "1");
    EXPECT_EQ(box("MidiOutThru_CmbBox")->currentText(), "OUT");

    const std::array<const char *, 19> utility{"PRESET",  "BI CHANGE", "BANK DOWN", "OUT.L/R", "72",
                                               "SEND",    "MTC",       "1 BAR",     "10 ms",   "LATCHED",
                                               "LATCHED", "OUT.L",     "MONO",      "MONO",    "OFF",
                                               "ENABLE",  "NO ASSIGN", "OFF",       "NO ASSIGN"};
    for (int k = 0; k < global::kUtilitySettings; ++k)
        EXPECT_EQ(box(utilitySelector(k))->currentText(), utility[k]) << k;
    EXPECT_EQ(mod().Utility, (global::UtilityValues{0, 1, 1, 1, 71, 1, 1, 0, 9, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
    EXPECT_FALSE(imageChanged());
}

// ---- Edits, each through the real selector ------------------------------------------------

struct Step {
    const char *selector;
    const char *text;
};

struct EditCase {
    const char *what;
    std::vector<Step> steps;                    // typed and committed with Return, in order
    int packet;
    std::vector<std::pair<int, int>> bytes;     // (data byte, value) after the steps
    const char *shownBy;                        // this selector then shows
    const char *shown;                          // ... this text
};

void PrintTo(const EditCase &c, std::ostream *os) { *os << c.what; }

struct GlobalEdit : GlobalEditorTest, ::testing::WithParamInterface<EditCase> {};

// Each case starts from the defaults with the bytes that belong to no field
// filled: only the listed bytes may differ afterwards.
TEST_P(GlobalEdit, WritesOnlyItsOwnBytes)
{
    const EditCase &c = GetParam();
    fillUnusedBytes();
    const Image before = mod().SysExBuffer;
    for (const Step &s : c.steps)
        commit(QLatin1String(s.selector), QLatin1String(s.text));
    std::set<Byte> allowed;
    for (const auto &[byte, value] : c.bytes) {
        EXPECT_EQ(rec(c.packet)[byte], value) << "byte " << byte;
        allowed.emplace(c.packet, byte);
    }
    for (const Byte &b : changedSince(before))
        EXPECT_TRUE(allowed.count(b)) << "packet " << b.first << " byte " << b.second;
    EXPECT_EQ(box(QLatin1String(c.shownBy))->currentText(), c.shown);

    // The decoded copies follow the image.
    for (int t = 0; t < global::kTargets; ++t)
        EXPECT_EQ(mod().GlobalCc[t], global::decodeTarget(rec(kMidi), t)) << t;
    EXPECT_EQ(mod().MidiInCh, rec(kMidi)[120]);
    EXPECT_EQ(mod().MidiOutThru, rec(kMidi)[121]);
    EXPECT_EQ(mod().Utility, global::decodeUtility(rec(kUtil)));
}

INSTANTIATE_TEST_SUITE_P(Table, GlobalEdit, ::testing::Values(
    EditCase{"L4 CH 5 keeps #NUM OFF", {{"CcL4Ch_CmbBox", "5"}}, kMidi, {{12, 20}, {13, 0}, {14, 127}, {15, 0}},
             "CcL4Ch_CmbBox", "5"},
    EditCase{"MT CH 16, the rest OFF",
             {{"CcMTCh_CmbBox", "16"}, {"CcMTVOn_CmbBox", "OFF"}, {"CcMTVOff_CmbBox", "OFF"}}, kMidi,
             {{76, 127}, {77, 0}, {78, 0}, {79, 0}}, "CcMTVOn_CmbBox", "OFF"},
    EditCase{"#NUM 64 where OFF was shown", {{"CcL6Num_CmbBox", "64"}}, kMidi, {{20, 0}, {21, 64}, {22, 127}, {23, 0}},
             "CcL6Num_CmbBox", "64"},
    EditCase{"#NUM OFF again", {{"CcL6Num_CmbBox", "64"}, {"CcL6Num_CmbBox", "OFF"}}, kMidi,
             {{20, 16}, {21, 0}, {22, 127}, {23, 0}}, "CcL6Num_CmbBox", "OFF"},
    EditCase{"XPDL V.MAX 100", {{"CcXpdlVOn_CmbBox", "100"}}, kMidi, {{72, 16}, {73, 0}, {74, 100}, {75, 0}},
             "CcXpdlVOn_CmbBox", "100"},
    EditCase{"XPDL V.MIN offers no OFF", {{"CcXpdlVOff_CmbBox", "OFF"}}, kMidi, {{72, 16}, {73, 0}, {74, 127}, {75, 0}},
             "CcXpdlVOff_CmbBox", "0"},
    EditCase{"letters in V.OFF after OFF", {{"CcC1VOff_CmbBox", "OFF"}, {"CcC1VOff_CmbBox", "abc"}}, kMidi,
             {{52, 16}, {53, 0}, {54, 127}, {55, 0}}, "CcC1VOff_CmbBox", "0"},
    EditCase{"MIDI IN CH --", {{"MidiInCh_CmbBox", "--"}}, kMidi, {{120, 16}}, "MidiInCh_CmbBox", "--"},
    EditCase{"MIDI IN CH 17 has no row", {{"MidiInCh_CmbBox", "5"}, {"MidiInCh_CmbBox", "17"}}, kMidi, {{120, 0}},
             "MidiInCh_CmbBox", "1"},
    EditCase{"OUT/THRU THRU", {{"MidiOutThru_CmbBox", "THRU"}}, kMidi, {{121, 1}}, "MidiOutThru_CmbBox", "THRU"},
    EditCase{"OUT/THRU typed in small letters", {{"MidiOutThru_CmbBox", "thru"}}, kMidi, {{121, 1}},
             "MidiOutThru_CmbBox", "THRU"},
    EditCase{"OPERATE.MODE SET 01", {{"UtilOpMode_CmbBox", "SET 01"}}, kUtil, {{0, 2}}, "UtilOpMode_CmbBox", "SET 01"},
    EditCase{"OPERATE.MODE SET 40", {{"UtilOpMode_CmbBox", "SET 40"}}, kUtil, {{0, 41}}, "UtilOpMode_CmbBox", "SET 40"},
    EditCase{"OPERATE.MODE SET 41 has no row", {{"UtilOpMode_CmbBox", "SONG"}, {"UtilOpMode_CmbBox", "SET 41"}},
             kUtil, {{0, 0}}, "UtilOpMode_CmbBox", "PRESET"},
    EditCase{"XPDL RATE 50 ms", {{"UtilXpdlRate_CmbBox", "50 ms"}}, kUtil, {{8, 49}}, "UtilXpdlRate_CmbBox", "50 ms"},
    EditCase{"MAX BANK NUM partial text", {{"UtilMaxBankNum_CmbBox", "7x"}}, kUtil, {{4, 0}}, "UtilMaxBankNum_CmbBox",
             "1"},
    EditCase{"LP6 SEND.R SPLIT ON", {{"UtilLp9SendSprit_CmbBox", "ON"}}, kUtil, {{14, 1}}, "UtilLp9SendSprit_CmbBox",
             "ON"}));

// Every grid selector writes its own target's bytes: each target gets values
// of its own in all four columns.
TEST_F(GlobalEditorTest, EveryGridSelectorWritesItsOwnTarget)
{
    fillUnusedBytes();
    for (int t = 0; t < global::kTargets; ++t) {
        const global::TargetEntry want{t % 15 + 1, t + 30, t + 60, t + 90};
        for (int c = 0; c < global::kColumns; ++c) {
            const Image before = mod().SysExBuffer;
            const std::int64_t shown = c == 0 ? want[c] + 1 : want[c]; // channel rows read position + 1
            commit(targetSelector(t, c), QString::number(shown));
            for (const Byte &b : changedSince(before))
                ASSERT_TRUE(b.first == kMidi && b.second / 4 == t) << targetSelector(t, c).toStdString();
        }
        EXPECT_EQ(global::decodeTarget(rec(kMidi), t), want) << t;
        EXPECT_EQ(rec(kMidi)[4 * t], want[0]) << t; // no flag left
        EXPECT_EQ(mod().GlobalCc[t], want) << t;
    }
}

TEST_F(GlobalEditorTest, EveryUtilitySelectorWritesItsOwnByte)
{
    fillUnusedBytes();
    for (int k = 0; k < global::kUtilitySettings; ++k) {
        const auto &rows = valuelists::rows(global::utilityList(k));
        const int last = static_cast<int>(rows.size()) - 1;
        const int row = mod().Utility[k] == last ? 0 : last;
        const Image before = mod().SysExBuffer;
        commit(utilitySelector(k), QString::fromStdString(rows[row]));
        EXPECT_EQ(changedSince(before), (std::vector<Byte>{{kUtil, k}})) << k;
        EXPECT_EQ(rec(kUtil)[k], row) << k;
        EXPECT_EQ(mod().Utility[k], row) << k;
    }
}

// A text is taken when it is committed, not while it is typed; choosing a
// row with the arrow keys commits at once.
TEST_F(GlobalEditorTest, OnlyACommittedTextIsTaken)
{
    QComboBox *in = box("MidiInCh_CmbBox");
    in->lineEdit()->clear();
    QTest::keyClicks(in->lineEdit(), "-");
    EXPECT_EQ(rec(kMidi)[120], 0);
    QTest::keyClicks(in->lineEdit(), "-");
    QTest::keyClick(in->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(rec(kMidi)[120], 16);

    QTest::keyClick(box("UtilFs1_CmbBox"), Qt::Key_Down);
    EXPECT_EQ(box("UtilFs1_CmbBox")->currentText(), "MOMENTARY");
    EXPECT_EQ(rec(kUtil)[9], 1);
}

// ---- The routing panel's returns -------------------------------------------------------------

TEST_F(GlobalEditorTest, OnlyTheReturnSettingsAskForTheRoutingPanel)
{
    QSignalSpy redraws(&app->globalEditor(), &GlobalEditor::returnModeChanged);
    commit("UtilLp8Return_CmbBox", "STEREO");
    EXPECT_EQ(redraws.count(), 1);
    EXPECT_EQ(rec(kUtil)[12], 1); // written before the panel is asked to redraw
    commit("UtilLp9Return_CmbBox", "STEREO");
    EXPECT_EQ(redraws.count(), 2);
    EXPECT_EQ(rec(kUtil)[13], 1);

    commit("UtilLp9SendSprit_CmbBox", "ON");
    commit("UtilGroupselect_CmbBox", "C1 TO C3");
    commit("CcL5Ch_CmbBox", "2");
    commit("MidiOutThru_CmbBox", "THRU");
    app->InitialDisplay();
    EXPECT_EQ(redraws.count(), 2);
    EXPECT_EQ(box("UtilLp8Return_CmbBox")->currentText(), "STEREO");
}

// ---- Opened files -------------------------------------------------------------------------------

TEST_F(GlobalEditorTest, OpenShowsTheFilesSettings)
{
    openAccepted([](Image &img) {
        img[kMidi][20] = 10 + 32; // L6: CH 11, V.ON OFF
        img[kMidi][21] = 64;
        img[kMidi][22] = 0;
        img[kMidi][23] = 3;
        img[kMidi][4] = 0; // L2: #NUM 0 without its flag reads "0"
        img[kMidi][120] = 16;
        img[kMidi][121] = 1;
        img[kUtil][0] = 41;
        img[kUtil][8] = 49;
        img[kUtil][12] = 1;
        img[kUtil][16] = 6;
    });
    const std::array<const char *, 4> l6{"11", "64", "OFF", "3"};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(box(targetSelector(5, c))->currentText(), l6[c]);
    EXPECT_EQ(mod().GlobalCc[5], (global::TargetEntry{10, 64, OFF, 3}));
    EXPECT_EQ(box("CcL2Num_CmbBox")->currentText(), "0");
    EXPECT_EQ(box("MidiInCh_CmbBox")->currentText(), "--");
    EXPECT_EQ(box("MidiOutThru_CmbBox")->currentText(), "THRU");
    EXPECT_EQ(box("UtilOpMode_CmbBox")->currentText(), "SET 40");
    EXPECT_EQ(box("UtilXpdlRate_CmbBox")->currentText(), "50 ms");
    EXPECT_EQ(box("UtilLp8Return_CmbBox")->currentText(), "STEREO");
    EXPECT_EQ(box("UtilLpOnMute_CmbBox")->currentText(), "LOOP6");
    EXPECT_EQ(mod().Utility, global::decodeUtility(rec(kUtil)));
    EXPECT_FALSE(imageChanged());
}

// Stored values without a row show no selection and stay in the image; an
// edit of another field of the same target writes valid bytes only, and
// only an edit of that very field replaces a lone odd byte.
TEST_F(GlobalEditorTest, ValuesWithoutARowShowNothingAndStayUntilEdited)
{
    openAccepted([](Image &img) {
        img[kMidi][120] = 20;
        img[kMidi][8] = 3 + 16; // L3: CH 4 with #NUM's flag over 127
        img[kMidi][9] = 127;
        img[kMidi][72] = 32; // XPDL: V.MAX's flag, which its list cannot show, over 100
        img[kMidi][74] = 100;
        img[kUtil][3] = 99;
    });
    EXPECT_EQ(box("MidiInCh_CmbBox")->currentIndex(), -1);
    EXPECT_EQ(box("CcL3Num_CmbBox")->currentIndex(), -1);
    EXPECT_EQ(box("CcL3Ch_CmbBox")->currentText(), "4");
    EXPECT_EQ(box("CcL3VOn_CmbBox")->currentText(), "127");
    EXPECT_EQ(box("CcXpdlVOn_CmbBox")->currentIndex(), -1);
    EXPECT_EQ(box("CcXpdlNum_CmbBox")->currentText(), "0");
    EXPECT_EQ(box("UtilMutePosition_CmbBox")->currentIndex(), -1);
    EXPECT_EQ(box("UtilFs2_CmbBox")->currentText(), "LATCHED");
    app->InitialDisplay(); // showing again changes nothing either
    EXPECT_FALSE(imageChanged());

    // Other fields: the odd bytes of the other targets and settings stay.
    commit("MidiOutThru_CmbBox", "THRU");
    commit("UtilClickless_CmbBox", "OFF");
    commit("CcL2Ch_CmbBox", "3");
    EXPECT_EQ(rec(kMidi)[120], 20);
    EXPECT_EQ(rec(kUtil)[3], 99);
    EXPECT_EQ(rec(kMidi)[8], 19);
    EXPECT_EQ(rec(kMidi)[9], 127);

    // Another column of the odd targets: the whole target is written with
    // valid bytes, the flagged #NUM as "OFF", the XPDL V.MAX as its byte.
    commit("CcL3Ch_CmbBox", "7");
    EXPECT_EQ((std::array<int, 4>{rec(kMidi)[8], rec(kMidi)[9], rec(kMidi)[10], rec(kMidi)[11]}),
              (std::array<int, 4>{6 + 16, 0, 127, 0}));
    EXPECT_EQ(box("CcL3Num_CmbBox")->currentText(), "OFF");
    commit("CcXpdlNum_CmbBox", "5");
    EXPECT_EQ((std::array<int, 4>{rec(kMidi)[72], rec(kMidi)[73], rec(kMidi)[74], rec(kMidi)[75]}),
              (std::array<int, 4>{0, 5, 100, 0}));
    EXPECT_EQ(box("CcXpdlVOn_CmbBox")->currentText(), "100");

    // The very field.
    commit("MidiInCh_CmbBox", "2");
    commit("UtilMutePosition_CmbBox", "NO ASSIGN");
    EXPECT_EQ(rec(kMidi)[120], 1);
    EXPECT_EQ(rec(kUtil)[3], 2);
    for (int packet : {kMidi, kUtil})
        for (std::uint8_t b : rec(packet))
            ASSERT_LT(b, 128);
}
