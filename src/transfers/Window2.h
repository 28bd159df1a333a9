#pragma once
// The DATA DUMP dialog: "Please, Wait !!!", a progress bar, the percentage
// and CANCEL. Both timers run from the moment it is created: Timer2, every
// 50 ms, sends one packet a tick; Timer1 ticks once after a second and
// changes nothing, since Timer2 is running already.

#include "transfers/TransferDialog.h"

class Window2 final : public TransferDialog {
    Q_OBJECT

public:
    Window2(QWidget *tabPanel, QWidget *parent);

    void Timer1_Action() override;

private:
    void Event_Open();
};
