// The routing panel through the real widgets: clicks on the order cells,
// the four buttons, the message boxes and the preset list.
#include "RoutingTestSupport.h"
#include "app/AppFixture.h"
#include "data/Packet.h"
#include "editors/routing/RoutingEditor.h"
#include "forms/Canvas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct RoutingEditorTest : AppFixture {
    void SetUp() override { build(); }

    forms::Canvas *cell(const char *kind, int column, int row) const
    {
        char name[32];
        std::snprintf(name, sizeof name, "%s%02d%02d_PB", kind, column, row);
        return control<forms::Canvas>(name);
    }
    QString order(int column, int row = 0) const { return cell("Order", column, row)->pictureName(); }
    QString connector(int column, int row = 0) const { return cell("Signal", column, row)->pictureName(); }
    void click(int column, int row = 0) { QTest::mouseClick(cell("Order", column, row), Qt::LeftButton); }
    void press(const char *button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    void selectPreset(int row)
    {
        control<QListWidget>("List_Preset")->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    std::array<int, 8> row0(int preset) const
    {
        std::array<int, 8> r{};
        for (int c = 0; c < 8; ++c)
            r[c] = mod().SysExBuffer[preset][8 + c];
        return r;
    }
    // Names of the order cells of rows 0 and 1 that show a selected loop.
    QStringList selectedCells() const
    {
        QStringList names;
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 9; ++column) {
                const QString name = order(column, row);
                if ((name.endsWith('S') && name != "DryS") || name.endsWith("SD"))
                    names << name;
            }
        return names;
    }
};

constexpr std::array<int, 8> kBuiltIn{0, 1, 2, 3, 7, 6, 4, 5};

TEST_F(RoutingEditorTest, StartUpShowsTheFirstPresetsOrder)
{
    const char *const loops[] = {"L1", "L2", "L3", "L4", "BM", "VL", "L5", "L6"};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(order(c), loops[c]);
        EXPECT_EQ(connector(c), "Mono0");
        EXPECT_EQ(order(c, 1), "LpBlank1");
        EXPECT_EQ(connector(c, 2), "SignalBlank");
    }
    EXPECT_EQ(connector(8), "Mono0");
    EXPECT_EQ(order(8), "LpBlank1");
}

TEST_F(RoutingEditorTest, L3MovedLeftRewritesTheRecordAndStaysSelected)
{
    click(2); // the cell that shows L3
    EXPECT_EQ(order(2), "L3S");
    press("LeftShiftBtn");
    EXPECT_EQ(row0(0), (std::array<int, 8>{0, 2, 1, 3, 7, 6, 4, 5}));
    EXPECT_EQ(order(1), "L3S");
    EXPECT_EQ(order(2), "L2");
    EXPECT_TRUE(prompts->texts().isEmpty());
    press("RightShiftBtn");
    EXPECT_EQ(row0(0), kBuiltIn);
    EXPECT_EQ(order(2), "L3S");
}

TEST_F(RoutingEditorTest, MixAndSpillOverShowTheirPictures)
{
    click(2);
    press("MixBtn");
    EXPECT_EQ(mod().SysExBuffer[0][10], 98);
    EXPECT_EQ(mod().SysExBuffer[0][22], 11);
    EXPECT_EQ(order(2), "L3S");
    EXPECT_EQ(order(2, 1), "DryM");
    EXPECT_EQ(connector(2), "MIX00");
    EXPECT_EQ(connector(2, 1), "MIX01");
    EXPECT_EQ(connector(3), "MIX05");
    EXPECT_EQ(connector(3, 1), "MIX04");
    press("MixBtn");
    click(0);
    press("SpillOverBtn");
    EXPECT_EQ(row0(0), (std::array<int, 8>{16, 1, 2, 3, 7, 6, 4, 5}));
    EXPECT_EQ(order(0), "L1SD");
    click(1);
    EXPECT_EQ(order(0), "L1D");
    EXPECT_EQ(order(1), "L2S");
}

TEST_F(RoutingEditorTest, ChoosingAnotherPresetDropsTheSelection)
{
    click(2);
    mod().SysExBuffer[7][10] = 18; // preset 7: L3 with spill-over
    selectPreset(7);
    EXPECT_TRUE(selectedCells().isEmpty());
    EXPECT_EQ(order(2), "L3D");
    press("MixBtn");
    EXPECT_EQ(prompts->texts(), QStringList{"Select a loop !!!"});
    EXPECT_EQ(row0(7), (std::array<int, 8>{0, 1, 18, 3, 7, 6, 4, 5}));
    EXPECT_EQ(row0(0), kBuiltIn);
}

TEST_F(RoutingEditorTest, EveryButtonWithoutASelectionSaysSelectALoop)
{
    for (const char *button : {"LeftShiftBtn", "RightShiftBtn", "SpillOverBtn", "MixBtn"})
        press(button);
    EXPECT_EQ(prompts->texts(), QStringList(4, "Select a loop !!!"));
    EXPECT_EQ(row0(0), kBuiltIn);
}

TEST_F(RoutingEditorTest, ARefusalShowsItsMessageOnceAndLeavesTheOrder)
{
    click(5); // VL
    press("SpillOverBtn");
    EXPECT_EQ(prompts->texts(), QStringList{"This Loop can't be mixed !!!"});
    EXPECT_EQ(row0(0), kBuiltIn);
    EXPECT_EQ(selectedCells(), QStringList{"VLS"});
}

TEST_F(RoutingEditorTest, ClicksOnCellsWithoutALoopChangeNothing)
{
    click(3);
    click(8);
    click(8, 1);
    click(3, 1);
    click(3, 2); // the top row takes no clicks
    EXPECT_EQ(selectedCells(), QStringList{"L4S"});
}

// ---- Orders from a file ----------------------------------------------------------------
// A file holds an order no edit builds in preset 0: it is edited by the same
// rules (and its mixers counted by them), refused only where they can't be
// followed or would drop a loop. Each case opens the file, clicks a loop,
// presses its buttons and saves the image again; the saved file differs from
// the opened one in the order bytes of preset 0 at most.

struct StoredOrderCase {
    const char *what;
    routingtest::Order stored;
    int click; // order cell
    std::vector<const char *> buttons;
    routingtest::Order saved;
    QStringList messages;
};
void PrintTo(const StoredOrderCase &c, std::ostream *os) { *os << c.what; }

struct StoredOrders : RoutingEditorTest, ::testing::WithParamInterface<StoredOrderCase> {
    QTemporaryDir dir;
};

void putOrder(AppFixture::Image &image, const routingtest::Order &o)
{
    for (int c = 0; c < 8; ++c) {
        image[0][8 + c] = static_cast<std::uint8_t>(o.row0[c]);
        image[0][20 + c] = static_cast<std::uint8_t>(o.row1[c]);
    }
}

// The .syx file of the built-in defaults with `o` in preset 0.
QByteArray fileWithOrder(const routingtest::Order &o)
{
    auto m = std::make_unique<varlox::Module1>();
    m->InitialLoad();
    m->ArrangeData();
    putOrder(m->SysExBuffer, o);
    m->MakeOutputFile();
    return QByteArray(reinterpret_cast<const char *>(m->OutBuffer.data()), static_cast<qsizetype>(m->OutBuffer.size()));
}

TEST_P(StoredOrders, AreEditedByTheRulesAndSaved)
{
    const StoredOrderCase &c = GetParam();
    openImage([&](Image &image) { putOrder(image, c.stored); });
    ASSERT_TRUE(prompts->texts().isEmpty());
    click(c.click % 9, c.click / 9);
    ASSERT_EQ(selectedCells().size(), 1);
    for (const char *button : c.buttons)
        press(button);
    EXPECT_EQ(prompts->texts(), c.messages);

    const QString path = dir.filePath(QStringLiteral("saved.syx"));
    prompts->file(path);
    app->_FileSaveAs_Action();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    ASSERT_EQ(saved.size(), varlox::kImageSize);
    routingtest::Order savedOrder;
    for (int col = 0; col < 8; ++col) { // packet 0 comes first in the file
        savedOrder.row0[col] = static_cast<std::uint8_t>(saved[varlox::kDataOffset + 8 + col]);
        savedOrder.row1[col] = static_cast<std::uint8_t>(saved[varlox::kDataOffset + 20 + col]);
    }
    EXPECT_EQ(savedOrder, c.saved);
    EXPECT_TRUE(saved == fileWithOrder(c.saved)) << "a byte besides the order changed";
}

using routingtest::Order;
constexpr Order kZeroBranchRow{{0, 1, 2, 3, 7, 6, 4, 5}, {0, 0, 0, 0, 0, 0, 0, 0}};
constexpr Order kL5TwiceOverTheLimit{{16, 17, 18, 3, 7, 6, 4, 4}};
constexpr Order kL3TwiceBmNinth{{0, 97, 2, 3, 4, 5, 6, 7}, {15, 2, 15, 15, 15, 15, 15, 15}};

INSTANTIATE_TEST_SUITE_P(
    Files, StoredOrders,
    ::testing::Values(
        StoredOrderCase{"zeros in the branch row, << on L3", kZeroBranchRow, 2, {"LeftShiftBtn"},
                        Order{{0, 2, 1, 3, 7, 6, 4, 5}, {0, 0, 0, 0, 0, 0, 0, 0}}, {}},
        StoredOrderCase{"zeros in the branch row, SP.OV on L3", kZeroBranchRow, 2, {"SpillOverBtn"},
                        Order{{0, 1, 18, 3, 7, 6, 4, 5}, {0, 0, 0, 0, 0, 0, 0, 0}}, {}},
        StoredOrderCase{"L5 twice, MIX on L1", Order{{0, 1, 2, 3, 7, 6, 4, 4}}, 0, {"MixBtn"},
                        Order{{96, 1, 2, 3, 7, 6, 4, 4}, {11, 15, 15, 15, 15, 15, 15, 15}}, {}},
        StoredOrderCase{"over the limit, SP.OV takes L1's spill-over off", kL5TwiceOverTheLimit, 0, {"SpillOverBtn"},
                        Order{{0, 17, 18, 3, 7, 6, 4, 4}}, {}},
        StoredOrderCase{"over the limit, << on L2 stays over it", kL5TwiceOverTheLimit, 1, {"LeftShiftBtn"},
                        kL5TwiceOverTheLimit, {"No more mixers !!!"}},
        StoredOrderCase{"seven elements, << on L3", Order{{0, 1, 2, 3, 7, 6, 4, 12}}, 2, {"LeftShiftBtn"},
                        Order{{0, 1, 2, 3, 7, 6, 4, 12}}, {"This Loop can't be mixed !!!"}},
        // L3 in L2's branch and again in the chain, BM ninth: taking the
        // branch L3 out on either side would push BM out of the record.
        StoredOrderCase{"a loop twice, << and >> on the branch loop of a full chain", kL3TwiceBmNinth, 10,
                        {"LeftShiftBtn", "RightShiftBtn"}, kL3TwiceBmNinth,
                        {"This Loop can't be mixed !!!", "This Loop can't be mixed !!!"}}),
    [](const auto &info) { return std::to_string(info.index); });

TEST_F(RoutingEditorTest, TheReturnSettingsRedrawKeepsTheSelection)
{
    click(7); // L6
    mod().SysExBuffer[varlox::kUtilityPacket][13] = 1; // "LP6 RETURN" STEREO
    app->routingEditor().returnSettingsChanged();
    EXPECT_EQ(connector(8), "Stereo0");
    EXPECT_EQ(selectedCells(), QStringList{"L6S"});
}

TEST_F(RoutingEditorTest, TheFullDisplayDropsTheSelection)
{
    click(7);
    app->InitialDisplay();
    EXPECT_TRUE(selectedCells().isEmpty());
    press("MixBtn");
    EXPECT_EQ(prompts->texts(), QStringList{"Select a loop !!!"});
}

TEST_F(RoutingEditorTest, EditsGoToTheShownPresetsRecordOnly)
{
    selectPreset(360); // the global preset
    click(2);
    press("LeftShiftBtn");
    EXPECT_EQ(row0(360), (std::array<int, 8>{0, 2, 1, 3, 7, 6, 4, 5}));
    EXPECT_EQ(row0(359), kBuiltIn);
    EXPECT_EQ(row0(0), kBuiltIn);
}

} // namespace

// "LP5 RETURN" changed on the GLOBAL SETTING page, through its selector:
// the panel is redrawn for the stereo return with the selected loop kept.
TEST_F(RoutingEditorTest, ChangingLp5ReturnOnTheGlobalPageRedrawsWithTheSelectionKept)
{
    click(6); // L5
    press("RightShiftBtn"); // L5 last: its return feeds the output
    ASSERT_EQ(order(7), "L5S");
    QStringList monoConnectors;
    for (int c = 0; c < 9; ++c)
        monoConnectors << connector(c);

    auto *lp5 = control<QComboBox>("UtilLp8Return_CmbBox");
    lp5->lineEdit()->selectAll();
    QTest::keyClicks(lp5->lineEdit(), "STEREO");
    QTest::keyClick(lp5->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(mod().SysExBuffer[varlox::kUtilityPacket][12], 1);

    EXPECT_EQ(selectedCells(), QStringList{"L5S"});
    EXPECT_EQ(order(7), "L5S");
    QStringList stereoConnectors;
    for (int c = 0; c < 9; ++c)
        stereoConnectors << connector(c);
    EXPECT_NE(stereoConnectors, monoConnectors);
    EXPECT_EQ(connector(8), "Stereo0"); // the output after the stereo L5
}
