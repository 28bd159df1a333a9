// The named pictures: every picture the program can ask for loads at the size
// of the cell or canvas it fills, unknown names have no picture, and the
// connector pictures join up where the routing panel puts them side by side.
#include "forms/Pictures.h"

#include <QImage>
#include <QSet>
#include <QSize>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

// The picture of a name; a name the catalogue does not know fails the test.
QPixmap picture(const QString &name)
{
    const std::optional<pictures::PictureId> id = pictures::idOf(name);
    if (!id) {
        ADD_FAILURE() << "no picture named " << name.toStdString();
        return {};
    }
    return pictures::get(*id);
}

// The routing panel's cells: order cells (loops, dry paths) and connector cells.
const QSize OrderCell(32, 46);
const QSize ConnectorCell(18, 46);

struct Expected {
    QString name;
    QSize size;
};

const char *const Elements[] = {"L1", "L2", "L3", "L4", "L5", "L6", "VL", "BM"};

QString lineName(int set, int index)
{
    return QStringLiteral("MIX%1%2").arg(set).arg(index, 1, 16).toUpper();
}

std::vector<Expected> expectedPictures()
{
    std::vector<Expected> all;
    for (const char *element : Elements)
        for (const char *variant : {"", "S", "D", "SD"})
            all.push_back({QString::fromLatin1(element) + QString::fromLatin1(variant), OrderCell});
    for (int index = 0; index < 14; ++index)
        all.push_back({lineName(0, index), ConnectorCell});
    for (int set = 1; set <= 4; ++set)
        for (int index = 0; index < 10; ++index)
            all.push_back({lineName(set, index), ConnectorCell});
    all.push_back({"DryS", OrderCell});
    all.push_back({"DryM", OrderCell});
    all.push_back({"Mono0", ConnectorCell});
    all.push_back({"Stereo0", ConnectorCell});
    all.push_back({"SignalBlank", ConnectorCell});
    all.push_back({"LpBlank1", OrderCell});
    all.push_back({"Editor", QSize(250, 45)}); // Canvas2 of the top strip
    all.push_back({"Guitar", QSize(47, 138)}); // Canvas1 of the routing panel
    all.push_back({"VxLogo", QSize(80, 80)});  // Canvas1 of the INFO dialog
    return all;
}

TEST(Pictures, EveryPictureLoadsAtTheSizeOfItsCell)
{
    for (const Expected &e : expectedPictures()) {
        SCOPED_TRACE(e.name.toStdString());
        const QPixmap pixmap = picture(e.name);
        ASSERT_FALSE(pixmap.isNull());
        EXPECT_EQ(pixmap.size(), e.size);
    }
}

TEST(Pictures, NameListHoldsExactlyTheProgramsNinetyFivePictures)
{
    const QStringList &names = pictures::names();
    EXPECT_EQ(names.size(), 95);
    const QSet<QString> unique(names.cbegin(), names.cend());
    EXPECT_EQ(unique.size(), 95);
    QSet<QString> expected;
    for (const Expected &e : expectedPictures())
        expected.insert(e.name);
    EXPECT_EQ(unique, expected);
}

TEST(Pictures, UnknownNamesHaveNoPicture)
{
    for (const char *name : {"", "L7", "l1", "L1 ", "MIX0E", "MIX1A", "MIX50", "Mono", "Stereo1"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(pictures::idOf(QString::fromLatin1(name)));
    }
}

// The numbered look-ups of the routing panel reach exactly the pictures of
// their names.
TEST(Pictures, NumberedLookUpsNameTheirPictures)
{
    for (int e = 0; e < pictures::kElementCount; ++e) {
        const QString base = QString::fromLatin1(Elements[e]);
        EXPECT_EQ(pictures::idOf(base), pictures::elementPicture(e, false, false));
        EXPECT_EQ(pictures::idOf(base + "S"), pictures::elementPicture(e, true, false));
        EXPECT_EQ(pictures::idOf(base + "D"), pictures::elementPicture(e, false, true));
        EXPECT_EQ(pictures::idOf(base + "SD"), pictures::elementPicture(e, true, true));
    }
    for (int set = 0; set < pictures::kLineSetCount; ++set)
        for (int n = 0; n < pictures::lineSetSize(set); ++n)
            EXPECT_EQ(pictures::idOf(lineName(set, n)), pictures::linePicture(set, n)) << set << " " << n;
    EXPECT_FALSE(pictures::elementPicture(-1, false, false));
    EXPECT_FALSE(pictures::linePicture(0, 14));
    EXPECT_FALSE(pictures::linePicture(2, -1));
}

TEST(Pictures, EveryUseOfANameGetsTheSamePicture)
{
    EXPECT_EQ(picture("BMSD").cacheKey(), picture("BMSD").cacheKey());
    EXPECT_NE(picture("BMSD").cacheKey(), picture("BMD").cacheKey());
}

TEST(Pictures, SelectedAndSpillOverVariantsLookDifferent)
{
    for (const char *element : Elements) {
        SCOPED_TRACE(element);
        const QString base = QString::fromLatin1(element);
        const QStringList variants{base, base + "S", base + "D", base + "SD"};
        for (int i = 0; i < variants.size(); ++i)
            for (int j = i + 1; j < variants.size(); ++j)
                EXPECT_NE(picture(variants[i]).toImage(), picture(variants[j]).toImage())
                    << variants[i].toStdString() << " vs " << variants[j].toStdString();
    }
    EXPECT_NE(picture("Mono0").toImage(), picture("Stereo0").toImage());
    EXPECT_NE(picture("DryM").toImage(), picture("DryS").toImage());
}

// ------------------------------------------------------------- joining up

// The drawn pixels along one edge of a picture: rows of a side edge, columns of
// the top or bottom edge.
enum class Edge { Left, Right, Top, Bottom };

std::vector<int> edgeProfile(const QString &name, Edge edge)
{
    const QImage img = picture(name).toImage().convertToFormat(QImage::Format_ARGB32);
    std::vector<int> drawn;
    const bool side = edge == Edge::Left || edge == Edge::Right;
    const int length = side ? img.height() : img.width();
    for (int i = 0; i < length; ++i) {
        const int x = edge == Edge::Left ? 0 : edge == Edge::Right ? img.width() - 1 : i;
        const int y = edge == Edge::Top ? 0 : edge == Edge::Bottom ? img.height() - 1 : i;
        if (qAlpha(img.pixel(x, y)) > 128)
            drawn.push_back(i);
    }
    return drawn;
}

const std::vector<int> MonoRows{22, 23};
const std::vector<int> StereoRows{19, 20, 25, 26};

TEST(Pictures, PlainLinesRunOnTheSignalLineOfEveryCell)
{
    EXPECT_EQ(edgeProfile("Mono0", Edge::Left), MonoRows);
    EXPECT_EQ(edgeProfile("Mono0", Edge::Right), MonoRows);
    EXPECT_EQ(edgeProfile("Stereo0", Edge::Left), StereoRows);
    EXPECT_EQ(edgeProfile("Stereo0", Edge::Right), StereoRows);
    EXPECT_EQ(edgeProfile("DryM", Edge::Left), MonoRows);
    EXPECT_EQ(edgeProfile("DryS", Edge::Right), StereoRows);
    EXPECT_TRUE(edgeProfile("SignalBlank", Edge::Left).empty());
    EXPECT_TRUE(edgeProfile("LpBlank1", Edge::Right).empty());
}

// Loops meet mono and stereo lines alike: their jacks cover both.
TEST(Pictures, LoopJacksTakeMonoAndStereoLines)
{
    for (const Expected &e : expectedPictures()) {
        if (e.size != OrderCell || e.name.startsWith("Dry") || e.name == "LpBlank1")
            continue;
        SCOPED_TRACE(e.name.toStdString());
        for (Edge edge : {Edge::Left, Edge::Right}) {
            const std::vector<int> jack = edgeProfile(e.name, edge);
            for (int row : StereoRows)
                EXPECT_NE(std::find(jack.begin(), jack.end(), row), jack.end()) << row;
        }
    }
}

// The guitar's cable leaves its canvas on the signal line of the panel's bottom
// row: the canvas starts at y 579 and the bottom row's cells at y 666.
TEST(Pictures, GuitarCableMeetsTheFirstConnectorCell)
{
    std::vector<int> cable;
    for (int row : MonoRows)
        cable.push_back(row + (666 - 579));
    EXPECT_EQ(edgeProfile("Guitar", Edge::Right), cable);
}

// Which edges of each connector picture carry a line, from where the routing
// display puts it: row 0 pictures stand between two row-0 elements and have the
// panel edge or a blank cell below; a picture with nothing above it (a blank
// cell or the top of the panel) has no line at its top; a row-1 or row-2
// picture next to a blank order cell has no line on that side.
struct EdgeUse {
    int index;
    bool left, right, top, bottom;
};

const EdgeUse ConnectorEdges[] = {
    {0, true, true, true, false},  // row 0 before a mix point
    {1, false, true, false, true}, // row 1 before the branch cell
    {2, false, true, true, true},  // row 1 before a branch cell that branches again
    {3, true, false, true, true},  // row 1 after it, row 2 merging from above
    {4, true, false, false, true}, // row 1 after the branch cell
    {5, true, true, true, false},  // row 0 after a mix point
    {6, true, true, false, true},  // row 1 (or 2) between two branches
    {7, true, true, true, true},   // row 1 between two branches that branch again
    {8, false, true, false, true}, // row 2 before its dry cell
    {9, true, false, false, true}, // row 2 after its dry cell
    {10, true, true, true, false}, // row 0 between two mix points
    {12, true, true, true, true},  // row 1, the left branch branched again
    {13, true, true, true, true},  // row 1, the new branch branches again
};

TEST(Pictures, ConnectorsCarryLinesToTheEdgesTheirPlacesNeed)
{
    for (int set = 0; set <= 4; ++set)
        for (const EdgeUse &use : ConnectorEdges) {
            if (set > 0 && use.index > 9)
                continue;
            const QString name = lineName(set, use.index);
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(!edgeProfile(name, Edge::Left).empty(), use.left);
            EXPECT_EQ(!edgeProfile(name, Edge::Right).empty(), use.right);
            EXPECT_EQ(!edgeProfile(name, Edge::Top).empty(), use.top);
            EXPECT_EQ(!edgeProfile(name, Edge::Bottom).empty(), use.bottom);
            for (Edge side : {Edge::Left, Edge::Right}) {
                const std::vector<int> rows = edgeProfile(name, side);
                EXPECT_TRUE(rows.empty() || rows == MonoRows || rows == StereoRows);
            }
        }
}

// Connector cells of one column stand straight above each other; the routing
// display paints these pairs (lower row, row above) into the same column.
TEST(Pictures, ConnectorsStackedInAColumnMeetAtTheSameColumns)
{
    const std::pair<int, int> stacked[] = {
        {0, 1}, {0, 2}, {5, 4}, {5, 3},            // row 0 under row 1
        {2, 8}, {3, 9},                            // row 1 under row 2
        {10, 6}, {10, 13}, {10, 12}, {10, 7},      // side-by-side mix points, rows 0/1
        {13, 8}, {12, 9}, {7, 6},                  // and rows 1/2
    };
    for (int set = 0; set <= 4; ++set)
        for (const auto &[lower, upper] : stacked) {
            if (set > 0 && (lower > 9 || upper > 9))
                continue;
            const QString below = lineName(set, lower), above = lineName(set, upper);
            SCOPED_TRACE((below + " under " + above).toStdString());
            EXPECT_EQ(edgeProfile(below, Edge::Top), edgeProfile(above, Edge::Bottom));
        }
}

} // namespace
