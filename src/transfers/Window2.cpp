#include "transfers/Window2.h"

#include "transfers/core/SendPacing.h"

#include <QTimer>

#include <vector>

namespace {

// The dialog's controls, in design order. Text sizes are in pixels, as in
// the main window.
const std::vector<forms::ControlRow> &dumpRows()
{
    using forms::Kind;
    static const std::vector<forms::ControlRow> rows{
        {1, "PushButton1", Kind::PushButton, nullptr, 0, 288, 136, 80, 22, 0, "CANCEL", false, 0, forms::Align::Left,
         forms::Action},
        {2, "Label1", Kind::Label, nullptr, 0, 127, 40, 155, 30, 0, "Please, Wait !!!", true, 20},
        {3, "ProgressBar1", Kind::ProgressBar, nullptr, 0, 32, 136, 230, 20, 0},
        {4, "Label2", Kind::Label, nullptr, 0, 105, 79, 207, 20, 0, "Data is being transmitted.", true, 15},
        {5, "Label3", Kind::Label, nullptr, 0, 162, 160, 100, 20, 0, "0 %", false, 0, forms::Align::Center},
    };
    return rows;
}

} // namespace

Window2::Window2(QWidget *tabPanel, QWidget *parent)
    : TransferDialog({"Window2", "DATA DUMP", QSize(400, 200), dumpRows(), "PushButton1", "ProgressBar1", "Label3", 1000, 50},
                     tabPanel, parent)
{
    Event_Open();
}

void Window2::Event_Open()
{
    showProgress(transfers::dumpProgress(0));
    timer1()->start();
    timer2()->start();
}

void Window2::Timer1_Action()
{
    timer1()->stop();
    // Timer2 runs already; starting it again would only put its next tick off.
    if (!timer2()->isActive() && !ended())
        timer2()->start();
}
