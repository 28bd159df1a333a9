#include "transfers/Window4.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <vector>

namespace {

// The dialog's controls, in design order. Text sizes are in pixels, as in
// the main window.
const std::vector<forms::ControlRow> &updateRows()
{
    using forms::Kind;
    static const std::vector<forms::ControlRow> rows{
        {1, "Label1", Kind::Label, nullptr, 0, 200, 20, 200, 30, 0, "Update Firmware !!!", true, 20},
        {2, "Label2", Kind::Label, nullptr, 0, 43, 62, 500, 25, 0,
         "1. Connect the output of your MIDI interface to MIDI IN on the VARLOX.", true, 14},
        {3, "Label3", Kind::Label, nullptr, 0, 43, 89, 550, 25, 0,
         "2. Plug in power while holding the BANK DOWN and BANK UP switches down.", true, 14},
        {4, "Label4", Kind::Label, nullptr, 0, 63, 160, 296, 20, 0, "", false, 0, forms::Align::Center},
        {5, "ProgressBar1", Kind::ProgressBar, nullptr, 0, 43, 136, 316, 20, 0},
        {6, "PushButton1", Kind::PushButton, nullptr, 0, 383, 136, 80, 22, 0, "UPDATE", false, 0, forms::Align::Left,
         forms::Action},
        {7, "PushButton2", Kind::PushButton, nullptr, 0, 479, 136, 80, 22, 1, "CANCEL", false, 0, forms::Align::Left,
         forms::Action},
    };
    return rows;
}

// The sweep: the bar rises through 0..100, one step a tick, stays full for
// kSweepEnd - 101 ticks, and at kSweepEnd gives way to the closing text.
constexpr int kSweepFull = 100;
constexpr int kSweepEnd = 131;
const QString kLoaded = QStringLiteral(" The firmware file has been successfully loaded.");

} // namespace

Window4::Window4(QWidget *tabPanel, QWidget *parent)
    : TransferDialog({"Window4", "UPDATE FIRMWARE", QSize(600, 200), updateRows(), "PushButton2", "ProgressBar1", "Label4", 7, 50},
                     tabPanel, parent)
{
    auto *update = form().control<QPushButton>(QStringLiteral("PushButton1"));
    update->setDefault(true); // Return presses it
    form().events().bindAction(update, forms::Action, [this] { PushButton1_Action(); });
    Event_Open();
}

void Window4::Event_Open()
{
    label()->clear();
    bar()->setMaximum(100);
    bar()->setValue(0);
    m_percent = 0;
    timer1()->start();
    timer2()->stop();
}

void Window4::PushButton1_Action()
{
    // Starting a running timer again would put its next tick off: a held
    // Return key would hold the sending up.
    if (!ended() && !timer2()->isActive())
        timer2()->start();
}

void Window4::Timer1_Action()
{
    if (m_percent <= kSweepFull) {
        bar()->setValue(m_percent);
        ++m_percent;
    } else if (m_percent < kSweepEnd) {
        ++m_percent;
    } else {
        timer1()->stop();
        bar()->setValue(0);
        label()->setText(kLoaded);
    }
}
