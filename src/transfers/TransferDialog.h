#pragma once
// What the three transfer dialogs (DATA DUMP, DATA LOAD, UPDATE FIRMWARE)
// share. A transfer dialog is built from its form rows, shown without
// blocking, and then handed the streams its command opened and the job that
// uses them; from that moment it owns both. It has two precise timers:
// Timer2 is the working timer, each of its ticks runs the job's step and
// shows the job's progress; Timer1 is each dialog's own (Timer1_Action).
// Neither is started here.
//
// The end of a transfer always runs the same steps, once, in this order:
// close every stream, stop the timers, close the dialog, enable the main
// window's tab panel. It comes at the tick whose step finishes the job, or
// at once when a cancel finishes the job on the spot. Just before it, with
// the timers already stopped, the dialog runs the command's finishing step
// (DATA LOAD validates and accepts there).
//
// CANCEL and Escape only ask the job to stop: the dialog stays until the
// end comes at the next tick. Any other close of the dialog (the window
// system's, or quitting the program) must be answered at once, so it asks
// the job to stop and runs the end there and then: nothing more is sent or
// taken. Destroying a dialog whose transfer is under way closes its streams.

#include "forms/Form.h"
#include "transfers/core/TransferJob.h"

#include <QDialog>
#include <QPointer>
#include <QSize>

#include <functional>
#include <memory>
#include <span>
#include <vector>

class MidiKitStream;
class QLabel;
class QProgressBar;
class QTimer;

class TransferDialog : public QDialog {
    Q_OBJECT

public:
    ~TransferDialog() override;

    // Takes over the opened streams and the job that uses them.
    void start(std::vector<std::unique_ptr<MidiKitStream>> streams, std::unique_ptr<transfers::TransferJob> job);
    // The command's finishing step (see above); set before start().
    void setFinishingStep(std::function<void()> step) { m_finishingStep = std::move(step); }

    // Asks the job to stop (see above).
    void cancel();
    bool ended() const { return m_ended; }

    transfers::TransferJob *job() const { return m_job.get(); }

    // The timers' handlers, public so that tests can run the ticks themselves.
    virtual void Timer1_Action() = 0;
    // One tick of the working timer: stepJob().
    void Timer2_Action() { stepJob(); }

signals:
    // The end has run: streams closed, dialog closing, tab panel enabled.
    void transferEnded();

protected:
    struct Design {
        const char *name;  // object name, "Window2"
        const char *title; // window title
        QSize size;        // fixed
        std::span<const forms::ControlRow> rows;
        const char *cancelButton; // never the default button; its action is cancel()
        const char *bar;   // the progress bar's control
        const char *label; // the "N %" label's control
        int timer1Period, timer2Period; // ms
    };
    // tabPanel: the main window's tab panel, enabled again at the end.
    TransferDialog(const Design &design, QWidget *tabPanel, QWidget *parent);

    forms::Form &form() { return m_form; }
    QTimer *timer1() const { return m_timer1; }
    QTimer *timer2() const { return m_timer2; }
    QProgressBar *bar() const { return m_bar; }
    QLabel *label() const { return m_label; }
    // Sets the bar's maximum and value and the label's number.
    void showProgress(const transfers::TransferProgress &progress);
    // The job's step, its progress shown, and the end once the job has
    // finished. Does nothing before start() or after the end.
    void stepJob();

    // Escape: like CANCEL.
    void reject() override;
    // Any close before the end: the job asked to stop, the end at once.
    void closeEvent(QCloseEvent *event) override;

private:
    QTimer *addTimer(const char *name, int periodMs);
    void fitLabels();
    void finish();
    void endTransfer();

    forms::Form m_form;
    QProgressBar *m_bar = nullptr;
    QLabel *m_label = nullptr;
    QPointer<QWidget> m_tabPanel;
    QTimer *m_timer1;
    QTimer *m_timer2;
    std::vector<std::unique_ptr<MidiKitStream>> m_streams; // declared before the job, which uses them
    std::unique_ptr<transfers::TransferJob> m_job;
    std::function<void()> m_finishingStep;
    bool m_ended = false;
};
