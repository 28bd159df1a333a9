/*
 * Builds the DATA LOAD dialog from its rows and drives its timers. Only Timer1 starts at opening;
 * its single tick sends the request and then hands over to Timer2.
 */
#include "transfers/Window3.h"

#include "transfers/core/SysExAssembler.h"

#include <QTimer>

#include <vector>

namespace {

// The dialog's controls, in design order. Text sizes are in pixels, as in
// the main window.
const std::vector<forms::ControlRow> &loadRows()
{
    using forms::Kind;
    static const std::vector<forms::ControlRow> rows{
        {1, "PushButton2", Kind::PushButton, nullptr, 0, 288, 136, 80, 22, 0, "CANCEL", false, 0, forms::Align::Left,
         forms::Action},
        {2, "ProgressBar1", Kind::ProgressBar, nullptr, 0, 32, 136, 230, 20, 0},
        {3, "Label3", Kind::Label, nullptr, 0, 162, 160, 100, 20, 0, "0 %", false, 0, forms::Align::Center},
        {4, "Label1", Kind::Label, nullptr, 0, 127, 40, 160, 30, 0, "Please, Wait !!!", true, 20},
        {5, "Label2", Kind::Label, nullptr, 0, 111, 79, 173, 20, 0, "Data is being Received.", true, 15},
    };
    return rows;
}

} // namespace

Window3::Window3(QWidget *tabPanel, QWidget *parent)
    : TransferDialog({"Window3", "DATA LOAD", QSize(400, 200), loadRows(), "PushButton2", "ProgressBar1", "Label3", 1000, 100},
                     tabPanel, parent)
{
    // Unlike DATA DUMP, Timer2 is not started here.
    Event_Open();
}

void Window3::Event_Open()
{
    showProgress(transfers::loadProgress(0));
    timer1()->start();
}

void Window3::Timer1_Action()
{
    // Stopping first keeps Timer1 to one tick, so the request is sent once.
    timer1()->stop();
    stepJob(); // the request
    // If that first step ended the transfer, for example after a cancel, Timer2 is never started.
    if (!ended())
        timer2()->start();
}
