#pragma once
// The DATA DUMP dialog: "Please, Wait !!!", a progress bar, the percentage
// and CANCEL. Both timers run from the moment it is created: Timer2, every
// 50 ms, is the working timer (one packet a tick); Timer1 ticks once after a
// second and changes nothing, since Timer2 is running already.

#include "transfers/TransferDialog.h"

class Window2 final : public TransferDialog {
    Q_OBJECT

public:
    static constexpr int kTimer1Period = 1000;
    static constexpr int kTimer2Period = 50;

    Window2(QWidget *tabPanel, QWidget *parent);

    // The handlers, public so that tests can run the ticks themselves.
    void PushButton1_Action() { cancel(); }
    void Timer1_Action();
    void Timer2_Action() { tick(); }

private:
    void Event_Open();

    QTimer *m_timer1;
    QTimer *m_timer2;
};
