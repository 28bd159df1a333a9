// picgen: draws every named picture of the editor.
//
//   picgen <output folder>
//
// Writes <name>.png for every picture of the catalogue (forms/core/PictureCatalogue.h),
// varlox_pictures.qrc listing them under the prefix /pictures, and
// contact_sheet.png showing every picture with its name under it.
//
// Geometry shared by all routing-panel pictures (cells are 46 pixels high):
//   - the signal runs along the centre line y = 23. A mono line is 2 pixels
//     thick (rows 22-23); a stereo line is two 2-pixel rails (rows 19-20 and
//     25-26) around the same centre;
//   - in an 18-pixel connector cell, lines that leave through the top or bottom
//     edge run at x = 5 where a branch merges back (rows 4-5 for mono) and at
//     x = 13 where the signal splits into a branch (columns 12-13), so a merge
//     followed directly by a split uses both without touching;
//   - loop pictures end in a jack at each side (rows 18-28), which takes a mono
//     or a stereo line alike.
// The connector cells of a column sit straight above each other in the panel,
// so a line that leaves one cell at the top enters the cell above at the bottom
// at the same x.

#include "forms/core/PictureCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {

constexpr int CellW = pictures::ConnectorCellWidth;
constexpr int LoopW = pictures::OrderCellWidth;
constexpr int CellH = pictures::CellHeight;
constexpr qreal MidY = 23;   // the signal's centre line
constexpr qreal MergeX = 5;  // vertical line where a branch merges back
constexpr qreal SplitX = 13; // vertical line where the signal splits

const QColor LineColour(0x20, 0x24, 0x28);
const QString FontFamily = QStringLiteral("DejaVu Sans");

QImage blankImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QFont font(int pixelSize, bool bold)
{
    QFont f(FontFamily);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// ---------------------------------------------------------------- signal lines

// One run of a signal line: a polyline, mono or stereo.
struct Run {
    std::vector<QPointF> points;
    bool stereo;
};

// A picture made of signal lines, with dots where a mono line branches.
struct LineDrawing {
    std::vector<Run> runs;
    std::vector<QPointF> dots;

    LineDrawing &operator+=(const LineDrawing &other)
    {
        runs.insert(runs.end(), other.runs.begin(), other.runs.end());
        dots.insert(dots.end(), other.dots.begin(), other.dots.end());
        return *this;
    }
};

LineDrawing operator+(LineDrawing a, const LineDrawing &b)
{
    a += b;
    return a;
}

QPainterPath pathOf(const Run &run)
{
    QPainterPath path(run.points.front());
    for (size_t i = 1; i < run.points.size(); ++i)
        path.lineTo(run.points[i]);
    return path;
}

// Stereo runs are a wide stroke with its middle cleared, drawn so that joining
// stereo runs merge into one double line and a mono run ends on the outer rail.
void drawLines(QImage &img, const LineDrawing &d)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    auto stroke = [&](const Run &run, qreal width) {
        p.setPen(QPen(LineColour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(pathOf(run));
    };
    for (const Run &r : d.runs)
        if (r.stereo)
            stroke(r, 8);
    for (const Run &r : d.runs)
        if (!r.stereo)
            stroke(r, 2);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    for (const Run &r : d.runs)
        if (r.stereo)
            stroke(r, 4);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(LineColour);
    for (const QPointF &c : d.dots)
        p.drawEllipse(c, 3, 3);
}

// Points of a connector cell.
const QPointF LeftEdge(0, MidY), RightEdge(CellW, MidY);
const QPointF MergeTop(MergeX, 0), MergeMid(MergeX, MidY), MergeBottom(MergeX, CellH);
const QPointF SplitTop(SplitX, 0), SplitMid(SplitX, MidY), SplitBottom(SplitX, CellH);

LineDrawing run(std::vector<QPointF> points, bool stereo)
{
    return LineDrawing{{Run{std::move(points), stereo}}, {}};
}

LineDrawing dotIfMono(LineDrawing d, QPointF at, bool stereo)
{
    if (!stereo)
        d.dots.push_back(at);
    return d;
}

// Which parts of a mix point carry a stereo signal, per line picture set.
struct SetWidths {
    bool input;  // the signal that reaches the mix point and feeds its branch
    bool point;  // the mix point's own loop, on its way to the merge
    bool branch; // the branch, on its way down to the merge
    bool output; // the merged signal after the mix point
};

// Set 0: everything mono (the mixer needs no stereo return, or the chain is
// crowded). Set 1: both the mix point's loop and its branch loop return stereo.
// Set 2: the mix point's loop returns stereo, its branch is mono. Set 3: the
// branch loop returns stereo, the mix point's loop is mono. Set 4: a stereo
// signal already reaches the mix point, so all of it is stereo.
SetWidths setWidths(int set)
{
    switch (set) {
    case 1: return {false, true, true, true};
    case 2: return {false, true, false, true};
    case 3: return {false, false, true, true};
    case 4: return {true, true, true, true};
    default: return {false, false, false, false};
    }
}

// The primitive shapes. Row 0 is the main chain; rows 1 and 2 lie above it.

// Row 0, left of a mix point: the chain runs on, and the branch leaves upward.
LineDrawing splitUp(const SetWidths &w)
{
    return dotIfMono(run({LeftEdge, RightEdge}, w.input) + run({SplitMid, SplitTop}, w.input), SplitMid, w.input);
}

// Row 1 (or 2), left of the branch cell: the branch comes up from below and
// turns right into the branch cell.
LineDrawing branchIn(const SetWidths &w)
{
    return run({SplitBottom, SplitMid, RightEdge}, w.input);
}

// Row 1, left of a branch cell that itself branches again: the branch comes up,
// turns right into its cell and also goes on up into row 2.
LineDrawing branchInAndUp(const SetWidths &w)
{
    return dotIfMono(run({SplitBottom, SplitTop}, w.input) + run({SplitMid, RightEdge}, w.input), SplitMid, w.input);
}

// Row 1 (or 2), right of the branch cell: the branch comes from the left and
// turns down towards the merge.
LineDrawing branchOut(const SetWidths &w)
{
    return run({LeftEdge, MergeMid, MergeBottom}, w.branch);
}

// Row 1, right of a branch cell under which row 2 merges too: the branch comes
// from the left and joins the line coming down from row 2.
LineDrawing branchOutAndFromAbove(const SetWidths &w)
{
    return dotIfMono(run({MergeTop, MergeBottom}, w.branch) + run({LeftEdge, MergeMid}, w.branch), MergeMid, w.branch);
}

// Row 0, right of a mix point: the branch comes down and joins the chain.
LineDrawing mergeDown(const SetWidths &w)
{
    LineDrawing d;
    if (w.point == w.output)
        d = run({LeftEdge, RightEdge}, w.output) + run({MergeTop, MergeMid}, w.branch);
    else
        d = run({MergeTop, MergeMid, RightEdge}, w.output) + run({LeftEdge, MergeMid}, w.point);
    return dotIfMono(d, MergeMid, w.point || w.branch || w.output);
}

// The connector picture of line picture set `set` at index `index`, by the
// place the routing display gives that index.
LineDrawing connector(int set, int index)
{
    const SetWidths w = setWidths(set);
    switch (index) {
    case 0: return splitUp(w);                                  // row 0, before a mix point
    case 1: return branchIn(w);                                 // row 1, before the branch cell
    case 2: return branchInAndUp(w);                            // row 1, branch cell branches again
    case 3: return branchOutAndFromAbove(w);                    // row 1, merge with row 2 above
    case 4: return branchOut(w);                                // row 1, after the branch cell
    case 5: return mergeDown(w);                                // row 0, after a mix point
    case 6: return branchOut(w) + branchIn(w);                  // rows 1/2, mix point after mix point
    case 7: return branchOutAndFromAbove(w) + branchInAndUp(w); // row 1, both branch again
    case 8: return branchIn(w);                                 // row 2, before its dry cell
    case 9: return branchOut(w);                                // row 2, after its dry cell
    case 10: return mergeDown(w) + splitUp(w);                  // row 0, mix point after mix point
    case 12: return branchOutAndFromAbove(w) + branchIn(w);     // row 1, left branch branched again
    case 13: return branchOut(w) + branchInAndUp(w);            // row 1, new branch branches again
    default: return run({LeftEdge, RightEdge}, false);          // 11: never placed; a plain line
    }
}

QImage lineImage(int width, const LineDrawing &d)
{
    QImage img = blankImage(width, CellH);
    drawLines(img, d);
    return img;
}

// A dry path through an order cell: the unprocessed signal beside a loop.
QImage dryPath(bool stereo)
{
    QImage img = lineImage(LoopW, run({QPointF(0, MidY), QPointF(LoopW, MidY)}, stereo));
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(QColor(0x55, 0x5b, 0x62));
    p.setFont(font(9, true));
    p.drawText(QRectF(0, 4, LoopW, 13), Qt::AlignCenter, QStringLiteral("DRY"));
    return img;
}

// ---------------------------------------------------------------------- loops

struct LoopStyle {
    const char *label;
    QColor body;
};

const LoopStyle LoopStyles[8] = {
    {"L1", QColor(0xc0, 0x39, 0x2b)}, {"L2", QColor(0xd3, 0x6a, 0x10)}, {"L3", QColor(0xb8, 0x94, 0x0a)},
    {"L4", QColor(0x2e, 0x8b, 0x4e)}, {"L5", QColor(0x24, 0x6f, 0xb0)}, {"L6", QColor(0x7a, 0x3f, 0x9d)},
    {"VL", QColor(0x5d, 0x6d, 0x7e)}, {"BM", QColor(0x13, 0x8d, 0x85)},
};

const QColor HaloColour(0x2e, 0xc4, 0xff);
const QColor SpillColour(0xff, 0x9a, 0x1a);

// A loop as a small pedal: jacks at both sides on the signal line, an LED, the
// loop's name and a footswitch. Selected: a bright blue halo and the LED lit.
// Spill-over: an orange "SP" plate in place of the footswitch.
QImage loopPicture(const LoopStyle &style, bool selected, bool spill)
{
    QImage img = blankImage(LoopW, CellH);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(HaloColour);
        p.drawRoundedRect(QRectF(0, 0, LoopW, CellH), 5, 5);
    }

    // Jacks, on the signal line at both edges.
    p.setPen(QPen(QColor(0x3a, 0x3d, 0x40), 1));
    p.setBrush(QColor(0xa8, 0xad, 0xb2));
    p.drawRect(QRectF(0.5, 18.5, 3, 10));
    p.drawRect(QRectF(LoopW - 3.5, 18.5, 3, 10));

    // Enclosure.
    const QRectF box(3.5, 3.5, LoopW - 7, CellH - 7);
    QLinearGradient shade(box.topLeft(), box.bottomLeft());
    shade.setColorAt(0, style.body.lighter(selected ? 140 : 120));
    shade.setColorAt(1, style.body.darker(selected ? 105 : 125));
    p.setPen(QPen(selected ? QColor(0x20, 0x20, 0x20) : style.body.darker(170), selected ? 1.6 : 1));
    p.setBrush(shade);
    p.drawRoundedRect(box, 3.5, 3.5);

    // LED.
    const QPointF led(LoopW / 2.0, 8.5);
    if (selected) {
        QRadialGradient glow(led, 5);
        glow.setColorAt(0, QColor(255, 60, 40, 220));
        glow.setColorAt(1, QColor(255, 60, 40, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(led, 5, 5);
        p.setBrush(QColor(0xff, 0x4a, 0x30));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x50, 0x14, 0x10));
    }
    p.drawEllipse(led, 2, 2);

    // Name.
    const QRectF labelBox(3, 12, LoopW - 6, 15);
    p.setFont(font(12, true));
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(labelBox.translated(0.7, 0.7), Qt::AlignCenter, QString::fromLatin1(style.label));
    p.setPen(Qt::white);
    p.drawText(labelBox, Qt::AlignCenter, QString::fromLatin1(style.label));

    if (spill) {
        const QRectF plate(6, 28.5, LoopW - 12, 11);
        p.setPen(QPen(QColor(0x5a, 0x30, 0x00), 1));
        p.setBrush(SpillColour);
        p.drawRoundedRect(plate, 2, 2);
        p.setFont(font(9, true));
        p.setPen(Qt::black);
        p.drawText(plate, Qt::AlignCenter, QStringLiteral("SP"));
    } else {
        const QPointF sw(LoopW / 2.0, 34);
        QRadialGradient metal(sw + QPointF(-1.5, -1.5), 5);
        metal.setColorAt(0, QColor(0xf4, 0xf4, 0xf4));
        metal.setColorAt(1, QColor(0x80, 0x84, 0x88));
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
        p.setBrush(metal);
        p.drawEllipse(sw, 4.5, 4.5);
    }
    return img;
}

// ------------------------------------------------------- banner, guitar, logo

// Only the top 32 rows are drawn: the banner's lower rows lie over the tab
// headers of the main window and stay transparent.
QImage banner()
{
    QImage img = blankImage(250, 45);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF plate(0.5, 0.5, 249, 31);
    QLinearGradient bg(plate.topLeft(), plate.bottomLeft());
    bg.setColorAt(0, QColor(0x3a, 0x42, 0x4c));
    bg.setColorAt(1, QColor(0x1c, 0x20, 0x25));
    p.setPen(QPen(QColor(0x10, 0x12, 0x14), 1));
    p.setBrush(bg);
    p.drawRoundedRect(plate, 5, 5);
    p.setPen(QPen(SpillColour, 2));
    p.drawLine(QPointF(8, 27), QPointF(242, 27));

    // A small loop sign: a signal line that leaves and comes back.
    p.setPen(QPen(SpillColour, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath loopSign(QPointF(8, 19));
    loopSign.lineTo(14, 19);
    loopSign.cubicTo(14, 5, 30, 5, 30, 19);
    loopSign.lineTo(36, 19);
    p.drawPath(loopSign);

    QFont f = font(19, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(f);
    const QRectF textBox(42, 1, 204, 25);
    const QString first = QStringLiteral("VARLOX ");
    p.setPen(Qt::white);
    p.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, first);
    const qreal offset = QFontMetricsF(f).horizontalAdvance(first);
    p.setPen(SpillColour);
    p.drawText(textBox.adjusted(offset, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("EDITOR"));
    return img;
}

// The input of the routing panel: an electric guitar whose cable leaves the
// right edge on the signal line of the panel's bottom row (y = 110 here,
// because the canvas starts 87 pixels above that row).
QImage guitar()
{
    QImage img = blankImage(47, 138);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    constexpr qreal cableY = 110;

    // Cable and plug.
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(QColor(0xb0, 0xb4, 0xb8));
    p.drawRoundedRect(QRectF(35.5, cableY - 3, 6, 6), 1.5, 1.5);
    p.setBrush(QColor(0x22, 0x22, 0x22));
    p.drawRect(QRectF(41.5, cableY - 2.5, 2.5, 5));
    p.fillRect(QRectF(44, cableY - 1, 3, 2), LineColour); // same rows as a mono line

    // Body with two horns and a waist.
    QPainterPath body(QPointF(16, 87));
    body.cubicTo(14, 82, 10, 75, 6, 78);
    body.cubicTo(3, 81, 4, 89, 8, 94);
    body.cubicTo(11, 99, 2, 104, 3, 114);
    body.cubicTo(4, 126, 14, 129, 20, 129);
    body.cubicTo(28, 129, 37, 125, 37, 113);
    body.cubicTo(37, 103, 30, 99, 32, 93);
    body.cubicTo(34, 88, 35, 78, 32, 75);
    body.cubicTo(28, 72, 24, 80, 22, 87);
    body.closeSubpath();
    QRadialGradient burst(QPointF(20, 104), 27);
    burst.setColorAt(0, QColor(0xf5, 0xb0, 0x40));
    burst.setColorAt(0.55, QColor(0xc0, 0x5a, 0x18));
    burst.setColorAt(1, QColor(0x3a, 0x12, 0x06));
    p.setPen(QPen(QColor(0x22, 0x10, 0x06), 1));
    p.setBrush(burst);
    p.drawPath(body);

    // Pickguard, pickups, bridge, knobs.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf2, 0xec, 0xdc));
    QPainterPath guard(QPointF(12, 88));
    guard.cubicTo(10, 96, 10, 110, 14, 118);
    guard.lineTo(25, 118);
    guard.cubicTo(27, 108, 27, 96, 25, 88);
    guard.closeSubpath();
    p.drawPath(guard);
    p.setBrush(QColor(0x18, 0x18, 0x18));
    p.drawRoundedRect(QRectF(13.5, 94, 11, 4), 1, 1);
    p.drawRoundedRect(QRectF(13.5, 104, 11, 4), 1, 1);
    p.setBrush(QColor(0xc8, 0xcc, 0xd0));
    p.drawRect(QRectF(13.5, 113, 11, 3));
    p.setBrush(QColor(0xe8, 0xd8, 0xa0));
    p.drawEllipse(QPointF(30, 114), 2, 2);
    p.drawEllipse(QPointF(27, 121), 2, 2);

    // Neck, fretboard, frets, headstock with tuners.
    p.setBrush(QColor(0x4a, 0x2a, 0x18));
    p.drawRect(QRectF(16.5, 14, 5, 76));
    p.setPen(QPen(QColor(0xd8, 0xd8, 0xd8), 0.8));
    for (qreal y = 20; y < 86; y += 7.5 - (y - 20) * 0.04)
        p.drawLine(QPointF(16.5, y), QPointF(21.5, y));
    p.setPen(QPen(QColor(0x22, 0x10, 0x06), 1));
    p.setBrush(QColor(0xd8, 0xb0, 0x70));
    QPainterPath head(QPointF(16, 15));
    head.lineTo(14, 3);
    head.quadTo(19, -1, 24, 3);
    head.lineTo(22, 15);
    head.closeSubpath();
    p.drawPath(head);
    p.setBrush(QColor(0xc8, 0xcc, 0xd0));
    for (int i = 0; i < 3; ++i) {
        p.drawEllipse(QPointF(12.5, 5 + 3.5 * i), 1.6, 1.6);
        p.drawEllipse(QPointF(25.5, 5 + 3.5 * i), 1.6, 1.6);
    }
    // Strings.
    p.setPen(QPen(QColor(0xf0, 0xf0, 0xf0, 180), 0.5));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(17.8 + 1.2 * i, 14), QPointF(17.8 + 1.2 * i, 114));
    return img;
}

// The emblem of the name: a ring with "VX" and the full name under it.
QImage logo()
{
    QImage img = blankImage(80, 80);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QPointF c(40, 40);
    QRadialGradient bg(c + QPointF(-10, -12), 46);
    bg.setColorAt(0, QColor(0x3c, 0x46, 0x52));
    bg.setColorAt(1, QColor(0x14, 0x18, 0x1c));
    p.setPen(QPen(SpillColour, 4));
    p.setBrush(bg);
    p.drawEllipse(c, 37, 37);
    p.setPen(QPen(QColor(0xff, 0xff, 0xff, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 32, 32);

    QFont big = font(30, true);
    p.setFont(big);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 14, 80, 34), Qt::AlignCenter, QStringLiteral("VX"));
    QFont small = font(9, true);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    p.setFont(small);
    p.setPen(SpillColour);
    p.drawText(QRectF(0, 48, 80, 12), Qt::AlignCenter, QStringLiteral("VARLOX"));
    return img;
}

// ------------------------------------------------------------ the whole set

using Painter = std::function<QImage()>;

std::map<QString, Painter> painters()
{
    std::map<QString, Painter> m;
    for (int e = 0; e < 8; ++e) {
        const LoopStyle &s = LoopStyles[e];
        const QString base = QString::fromLatin1(s.label);
        m[base] = [&s] { return loopPicture(s, false, false); };
        m[base + "S"] = [&s] { return loopPicture(s, true, false); };
        m[base + "D"] = [&s] { return loopPicture(s, false, true); };
        m[base + "SD"] = [&s] { return loopPicture(s, true, true); };
    }
    for (int set = 0; set <= 4; ++set) {
        const int count = set == 0 ? 14 : 10;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("MIX%1%2").arg(set).arg(i, 1, 16).toUpper();
            m[name] = [set, i] { return lineImage(CellW, connector(set, i)); };
        }
    }
    m["Mono0"] = [] { return lineImage(CellW, run({LeftEdge, RightEdge}, false)); };
    m["Stereo0"] = [] { return lineImage(CellW, run({LeftEdge, RightEdge}, true)); };
    m["SignalBlank"] = [] { return blankImage(CellW, CellH); };
    m["LpBlank1"] = [] { return blankImage(LoopW, CellH); };
    m["DryM"] = [] { return dryPath(false); };
    m["DryS"] = [] { return dryPath(true); };
    m["Editor"] = banner;
    m["Guitar"] = guitar;
    m["VxLogo"] = logo;
    return m;
}

// Every picture twice its size, with its name under it, on the panel's grey.
QImage contactSheet(const std::vector<std::pair<QString, QImage>> &all)
{
    constexpr int scale = 2, gap = 14, labelH = 16, sheetW = 1240;
    int x = gap, y = gap, rowH = 0;
    std::vector<QPoint> places;
    for (const auto &[name, img] : all) {
        const int w = std::max(img.width() * scale, 60), h = img.height() * scale + labelH;
        if (x + w > sheetW - gap) {
            x = gap;
            y += rowH + gap;
            rowH = 0;
        }
        places.emplace_back(x, y);
        x += w + gap;
        rowH = std::max(rowH, h);
    }
    QImage sheet(sheetW, y + rowH + gap, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xec, 0xec, 0xec));
    QPainter p(&sheet);
    p.setFont(font(11, false));
    for (size_t i = 0; i < all.size(); ++i) {
        const QImage &img = all[i].second;
        const QRect target(places[i], img.size() * scale);
        p.setPen(QColor(0xc8, 0xc8, 0xc8));
        p.drawRect(target.adjusted(-1, -1, 0, 0));
        p.drawImage(target, img);
        p.setPen(Qt::black);
        p.drawText(QRect(places[i].x() - 4, target.bottom() + 2, std::max(target.width(), 60) + 8, labelH),
                   Qt::AlignHCenter | Qt::AlignTop, all[i].first);
    }
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: picgen <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "picgen: cannot create %s\n", argv[1]);
        return 1;
    }

    const auto drawers = painters();
    std::vector<std::pair<QString, QImage>> all;
    QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/pictures\">\n");
    for (const pictures::PictureEntry &entry : pictures::catalogue) {
        const QString name = QString::fromLatin1(entry.name.data(), qsizetype(entry.name.size()));
        const auto it = drawers.find(name);
        if (it == drawers.end()) {
            std::fprintf(stderr, "picgen: no drawing for %s\n", qPrintable(name));
            return 1;
        }
        const QImage img = it->second();
        if (img.width() != entry.width || img.height() != entry.height) {
            std::fprintf(stderr, "picgen: %s is %dx%d, the catalogue says %dx%d\n", qPrintable(name),
                         img.width(), img.height(), entry.width, entry.height);
            return 1;
        }
        const QString file = name + QStringLiteral(".png");
        if (!img.save(out.filePath(file), "PNG")) {
            std::fprintf(stderr, "picgen: cannot write %s\n", qPrintable(out.filePath(file)));
            return 1;
        }
        qrc += QStringLiteral("  <file>%1</file>\n").arg(file);
        all.emplace_back(name, img);
    }
    if (drawers.size() != all.size()) {
        std::fprintf(stderr, "picgen: %zu drawings for %zu catalogue names\n", drawers.size(), all.size());
        return 1;
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");

    QFile qrcFile(out.filePath(QStringLiteral("varlox_pictures.qrc")));
    if (!qrcFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || qrcFile.write(qrc.toUtf8()) < 0) {
        std::fprintf(stderr, "picgen: cannot write the resource list\n");
        return 1;
    }
    qrcFile.close();
    if (!contactSheet(all).save(out.filePath(QStringLiteral("contact_sheet.png")), "PNG")) {
        std::fprintf(stderr, "picgen: cannot write the contact sheet\n");
        return 1;
    }
    return 0;
}
