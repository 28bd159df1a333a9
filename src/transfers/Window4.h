#pragma once
// The UPDATE FIRMWARE dialog: how to make the unit ready for a firmware, a
// progress bar, a label, UPDATE and CANCEL. When it opens, Timer1 (7 ms)
// runs a short sweep of the bar that ends in " The firmware file has been
// successfully loaded."; nothing is sent until UPDATE (the default button)
// starts Timer2, which sends one firmware message per 50 ms tick. CANCEL
// (and Escape) ends the update at once while nothing has been sent, else at
// the next tick, with no further message.

#include "transfers/TransferDialog.h"

class Window4 final : public TransferDialog {
    Q_OBJECT

public:
    Window4(QWidget *tabPanel, QWidget *parent);

    // UPDATE: starts the sending (a running sending goes on undisturbed).
    void PushButton1_Action();
    // One step of the sweep.
    void Timer1_Action() override;

    // The sweep's step counter, 0 to 131.
    int percent() const { return m_percent; }

private:
    void Event_Open();

    int m_percent = 0;
};
