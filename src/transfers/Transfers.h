#pragma once
// The transfer commands of the main window's menus, and what every transfer
// command needs: the chosen ports, opened streams, one transfer at a time,
// the tab panel held while its dialog is open. The application owns one.
//
// A transfer command (DATA DUMP, DATA LOAD, the firmware update) runs in
// this order:
//   1. if a transfer dialog is open: bring it forward and stop
//      (bringOpenDialogForward) - one transfer at a time;
//   2. check the ports (requireOutput / requireInputAndOutput), ask, prepare
//      its data;
//   3. open its streams (openInput / openOutput; each reports its own
//      failure and gives nothing; a stream already opened is closed again
//      when a later one fails, by dropping it);
//   4. run(): disables the tab panel, shows the dialog, hands it the streams
//      and the job; the dialog owns them from then on and ends the transfer
//      (TransferDialog).

#include "transfers/TransferDialog.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class DataLoadJob;
class MidiKit;
class MidiKitStream;
class Prompts;
class QComboBox;
class Window1;
namespace varlox { struct Module1; }

class Transfers {
public:
    // showAcceptedImage: what an accepted DATA LOAD asks of the application
    // once the image is accepted: the full display refresh and every copy
    // target back on its first row.
    Transfers(Window1 &window, varlox::Module1 &m, MidiKit &kit, Prompts &prompts,
              std::function<void()> showAcceptedImage);

    // The menu commands; each returns true (the choice was handled).
    bool DataDump();
    bool DataLoad();
    // Update Firmware: a firmware file chosen, read and split whole before
    // anything opens (a file that cannot be sent is refused with its
    // reason), then sent by the UPDATE FIRMWARE dialog.
    bool FileUpdate();

    // The transfer dialog now open, if any.
    TransferDialog *openDialog() const;

    // ---- The plumbing of every transfer command ----------------------------

    // Brings the open transfer dialog to the front; true when there is one.
    bool bringOpenDialogForward();
    // True when the MIDI OUT pop-up has a chosen row; else "Select a MIDI
    // OUT device !!!" and false.
    bool requireOutput();
    // True when both pop-ups have a chosen row; else "Select a MIDI IN / OUT
    // device !!!" and false.
    bool requireInputAndOutput();
    // A stream open on the chosen output (buffer 10000, latency 0), or
    // nothing after "OpenOutput returns N".
    std::unique_ptr<MidiKitStream> openOutput();
    // A stream open on the chosen input, room for transfers::kLoadInputEvents
    // events, passing System Exclusive data only; or nothing after
    // "OpenInput returns N".
    std::unique_ptr<MidiKitStream> openInput();
    // Disables the tab panel, shows `dialog` and hands it the streams and
    // the job; the dialog is the open transfer until it ends.
    void run(TransferDialog *dialog, std::vector<std::unique_ptr<MidiKitStream>> streams,
             std::unique_ptr<transfers::TransferJob> job);

private:
    bool portChosen(const QComboBox *menu) const;
    // The end of a DATA LOAD, before its streams close.
    void finishLoad(const DataLoadJob &job);

    Window1 &m_window;
    varlox::Module1 &m_module;
    MidiKit &m_kit;
    Prompts &m_prompts;
    std::function<void()> m_showAcceptedImage;
    QWidget *m_tabPanel;
    QComboBox *m_midiIn;
    QComboBox *m_midiOut;
    QPointer<TransferDialog> m_open;
};
