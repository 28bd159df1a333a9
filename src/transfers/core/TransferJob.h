#pragma once
// What every MIDI transfer (DATA DUMP, DATA LOAD, the firmware update) is to
// the dialog that runs it: a job that knows nothing of time. The dialog's
// timer calls step() once per tick; the job does that tick's work and says
// how far it has come and whether it is over. cancel() only asks: a job
// ends at its next step, unless finished() is true at once (a job with
// nothing under way may end on the spot).

namespace transfers {

// What the dialog's progress bar and percentage label show.
struct TransferProgress {
    int value = 0;     // the bar's value (it may pass the maximum near the end)
    int maximum = 100; // the bar's maximum
    int percent = 0;   // the number of the "N %" label, 0..100
};

class TransferJob {
public:
    virtual ~TransferJob() = default;
    // One tick's work. Does nothing once the job is finished.
    virtual void step() = 0;
    // Asks the job to stop; see above.
    virtual void cancel() = 0;
    virtual bool finished() const = 0;
    virtual TransferProgress progress() const = 0;
};

} // namespace transfers
