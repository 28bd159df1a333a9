#pragma once
// The DATA LOAD dialog: "Please, Wait !!!", a progress bar, the percentage
// and CANCEL. Timer1 ticks once, a second after the dialog opened: the job's
// first step (the dump request), then Timer2 starts; Timer2, every 100 ms,
// is the receiving tick.

#include "transfers/TransferDialog.h"

class Window3 final : public TransferDialog {
    Q_OBJECT

public:
    Window3(QWidget *tabPanel, QWidget *parent);

    void Timer1_Action() override;

private:
    void Event_Open();
};
