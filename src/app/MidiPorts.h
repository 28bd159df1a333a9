#pragma once
// The two MIDI port pop-ups of the window's top strip: the start-up lists
// the devices into them, and the user's first choice in each records the
// device for the transfers and locks that pop-up for the rest of the run.
//
// Row r of a pop-up stands for the device whose id is entry r of its device
// table (MidiInCnt / MidiOutCnt). Whether a port has been chosen is read
// from the pop-up having a current row, never from the id: 0 is a valid id.

#include "data/Module1.h"

class EventRouter;
class MidiKit;
class QComboBox;

// Lists devices 0..CountDevices()-1 in id order: each device that can be
// opened for input gets the next row of `midiIn` (its name) and the next
// entry of MidiInCnt (its id), each that can be opened for output likewise
// in `midiOut` and MidiOutCnt; a device without information is skipped.
// Devices beyond the size of a table are not listed. Emits no change
// signal, chooses no row and opens no port.
void ListMidiDevices(const MidiKit &kit, QComboBox *midiIn, QComboBox *midiOut, varlox::Module1 &m);

// The change handlers of the pop-ups: with a row chosen, store its device id
// (MidiInID / MidiOutID) and disable the pop-up; with none, do nothing.
void ChooseMidiIn_PopMenu_Change(QComboBox *menu, varlox::Module1 &m);
void ChooseMidiOut_PopMenu_Change(QComboBox *menu, varlox::Module1 &m);

// Binds the two handlers by name; each acts on the pop-up that sent the event.
void BindMidiPortHandlers(EventRouter &events, varlox::Module1 &m);
