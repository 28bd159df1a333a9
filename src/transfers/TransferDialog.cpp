#include "transfers/TransferDialog.h"

#include "midi/MidiKit.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

TransferDialog::TransferDialog(const Design &design, QWidget *tabPanel, QWidget *parent)
    : QDialog(parent), m_tabPanel(tabPanel),
      m_timer1(addTimer("Timer1", design.timer1Period)), m_timer2(addTimer("Timer2", design.timer2Period))
{
    setObjectName(QLatin1String(design.name));
    setWindowTitle(QLatin1String(design.title));
    // A title, and no close, minimise, maximise or full-screen button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(design.size);
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xE1, 0xE1, 0xE1));
    setPalette(palette);
    setAutoFillBackground(true);
    m_form.build(this, design.rows);
    m_bar = m_form.control<QProgressBar>(QLatin1String(design.bar));
    m_label = m_form.control<QLabel>(QLatin1String(design.label));
    fitLabels();

    auto *cancelButton = m_form.control<QPushButton>(QLatin1String(design.cancelButton));
    cancelButton->setDefault(false);
    cancelButton->setAutoDefault(false);
    m_form.events().bindAction(cancelButton, forms::Action, [this] { cancel(); });
    connect(m_timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
    connect(m_timer2, &QTimer::timeout, this, &TransferDialog::Timer2_Action);
}

namespace {

// Room kept between a widened label and the dialog's edges.
constexpr int kLabelMargin = 8;
// No label's text is made smaller than this.
constexpr int kSmallestTextPixels = 9;

struct LabelRoom {
    int left, width; // the widest box the label may take
};

// A label in a column (left-aligned text whose left edge another label
// shares) keeps its left edge, so the lines still start together, and may
// widen to the right; any other label may widen about its centre.
LabelRoom roomOf(const QLabel *label, bool inColumn, int dialogWidth)
{
    if (inColumn)
        return {label->x(), std::max(label->width(), dialogWidth - kLabelMargin - label->x())};
    return {kLabelMargin, dialogWidth - 2 * kLabelMargin};
}

int textWidth(const QFont &font, const QString &text)
{
    return QFontMetrics(font).horizontalAdvance(text) + 2;
}

// The label's font, made smaller a pixel at a time until its text fits
// `width` (or reaches the smallest size).
QFont fittingFont(const QLabel *label, int width)
{
    QFont font = label->font();
    int pixels = QFontInfo(font).pixelSize();
    while (textWidth(font, label->text()) > width && pixels > kSmallestTextPixels)
        font.setPixelSize(--pixels);
    return font;
}

} // namespace

void TransferDialog::fitLabels()
{
    // The designed boxes are tight for this system's fonts. Where a label's
    // text is wider than its box, the box widens (see roomOf) so the text
    // shows whole; where even that room is too narrow, the text gets
    // smaller. Labels designed in one font keep one font: each takes the
    // smallest that any of them needs, so lines of one kind look alike.
    std::vector<QLabel *> labels;
    QHash<int, int> lefts; // left edge -> labels on it
    for (const forms::BuiltControl &control : m_form.controls())
        if (auto *label = qobject_cast<QLabel *>(control.widget)) {
            labels.push_back(label);
            ++lefts[label->x()];
        }
    const auto inColumn = [&lefts](const QLabel *label) {
        return !(label->alignment() & Qt::AlignHCenter) && lefts.value(label->x()) > 1;
    };

    QHash<QString, QFont> fonts; // designed font -> the font its labels take
    for (const QLabel *label : labels) {
        const QFont fitting = fittingFont(label, roomOf(label, inColumn(label), width()).width);
        auto it = fonts.find(label->font().key());
        if (it == fonts.end())
            fonts.insert(label->font().key(), fitting);
        else if (QFontInfo(fitting).pixelSize() < QFontInfo(*it).pixelSize())
            *it = fitting;
    }
    for (QLabel *label : labels) {
        const bool column = inColumn(label);
        const LabelRoom room = roomOf(label, column, width());
        label->setFont(fonts.value(label->font().key()));
        const int needed = textWidth(label->font(), label->text());
        if (needed <= label->width())
            continue;
        const int newWidth = std::min(needed, room.width);
        const int left = column ? label->x()
                                : std::clamp(label->geometry().center().x() - newWidth / 2, room.left,
                                             room.left + room.width - newWidth);
        label->setGeometry(left, label->y(), newWidth, label->height());
    }
}

// The job goes first, then the streams it uses (see the members' order); a
// stream still open is closed as it goes.
TransferDialog::~TransferDialog() = default;

void TransferDialog::start(std::vector<std::unique_ptr<MidiKitStream>> streams,
                           std::unique_ptr<transfers::TransferJob> job)
{
    m_streams = std::move(streams);
    m_job = std::move(job);
}

// Precise, so that a tick never comes early.
QTimer *TransferDialog::addTimer(const char *name, int periodMs)
{
    auto *timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(periodMs);
    return timer;
}

void TransferDialog::showProgress(const transfers::TransferProgress &progress)
{
    m_bar->setMaximum(progress.maximum);
    // Near the end the value passes the maximum: the bar then stays full.
    m_bar->setValue(std::min(progress.value, progress.maximum));
    m_label->setText(QString::number(progress.percent) + QStringLiteral(" %"));
}

void TransferDialog::stepJob()
{
    if (m_ended || !m_job)
        return;
    m_job->step();
    showProgress(m_job->progress());
    if (m_job->finished())
        finish();
}

void TransferDialog::cancel()
{
    if (m_ended)
        return;
    if (!m_job) { // nothing handed over yet: nothing to wait for
        endTransfer();
        return;
    }
    m_job->cancel();
    if (m_job->finished())
        finish();
}

void TransferDialog::finish()
{
    m_timer1->stop(); // no tick during the finishing step and its messages
    m_timer2->stop();
    if (m_finishingStep)
        m_finishingStep();
    endTransfer();
}

void TransferDialog::endTransfer()
{
    if (m_ended)
        return;
    m_ended = true;
    m_job.reset();
    m_streams.clear(); // each stream closes as it goes
    m_timer1->stop();
    m_timer2->stop();
    close();
    if (m_tabPanel)
        m_tabPanel->setEnabled(true);
    emit transferEnded();
}

void TransferDialog::reject()
{
    if (m_ended)
        QDialog::reject();
    else
        cancel();
}

void TransferDialog::closeEvent(QCloseEvent *event)
{
    if (!m_ended) {
        // A close is answered now (quitting the program waits on it, and an
        // ignored close would refuse the quit): the transfer stops here, as
        // CANCEL would stop it at the next tick.
        if (m_job)
            m_job->cancel();
        finish();
    }
    QDialog::closeEvent(event);
}
