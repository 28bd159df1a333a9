#pragma once
// The DATA LOAD dialog: "Please, Wait !!!", a progress bar, the percentage
// and CANCEL. Timer1 ticks once, a second after the dialog opened: the job's
// first step (the dump request), then Timer2 starts; Timer2, every 100 ms,
// is the receiving tick.

#include "transfers/TransferDialog.h"

class Window3 final : public TransferDialog {
    Q_OBJECT

public:
    static constexpr int kTimer1Period = 1000;
    static constexpr int kTimer2Period = 100;

    Window3(QWidget *tabPanel, QWidget *parent);

    // The handlers, public so that tests can run the ticks themselves.
    void PushButton2_Action() { cancel(); }
    void Timer1_Action();
    void Timer2_Action() { tick(); }

private:
    void Event_Open();

    QTimer *m_timer1;
    QTimer *m_timer2;
};
