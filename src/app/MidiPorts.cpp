/*
 * Lists MIDI devices into the two port pop-ups and their device tables, then turns a pop-up choice
 * into a stored device id. The handlers are bound by name to an EventRouter and keep a reference
 * to the module, so the module must outlive those bindings.
 */
#include "app/MidiPorts.h"

#include "forms/EventRouter.h"
#include "midi/MidiKit.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QString>

using varlox::Module1;

namespace {

using DeviceTable = std::array<std::int64_t, varlox::kMidiDeviceTableSize>;

void addDevice(QComboBox *menu, DeviceTable &table, int &rows, const QString &name, std::int64_t id)
{
    // `rows` counts the entries already written to this table, so once the table is full every
    // later device of that direction is dropped. A null menu lists nothing and leaves the table
    // untouched.
    if (!menu || rows >= int(table.size()))
        return; // the table is full: further devices are not listed
    menu->addItem(name);
    table[rows++] = id;
}

void choose(QComboBox *menu, const DeviceTable &table, std::int64_t &id)
{
    if (!menu)
        return;
    const int row = menu->currentIndex();
    if (row < 0 || row >= int(table.size()))
        return; // no row chosen (or none the table describes)
    id = table[row];
    // Disabling the pop-up makes the first choice final.
    menu->setEnabled(false);
}

} // namespace

void ListMidiDevices(const MidiKit &kit, QComboBox *midiIn, QComboBox *midiOut, Module1 &m)
{
    // Adding the first item to an empty combo box makes row 0 current and emits a change. Blocking
    // signals, including through the reset to -1 below, keeps the handlers from recording a device
    // the user never chose.
    const QSignalBlocker blockIn(midiIn);
    const QSignalBlocker blockOut(midiOut);
    int inRows = 0, outRows = 0;
    const std::int64_t count = kit.CountDevices();
    for (std::int64_t i = 0; i < count; ++i) {
        const auto info = kit.DeviceInfo(i);
        if (!info)
            continue;
        const QString name = QString::fromStdString(info->Name);
        // A device with both directions gets a row in each pop-up, and its row numbers there may
        // differ.
        if (info->HasInput)
            addDevice(midiIn, m.MidiInCnt, inRows, name, i);
        if (info->HasOutput)
            addDevice(midiOut, m.MidiOutCnt, outRows, name, i);
    }
    if (midiIn)
        midiIn->setCurrentIndex(-1);
    if (midiOut)
        midiOut->setCurrentIndex(-1);
}

void ChooseMidiIn_PopMenu_Change(QComboBox *menu, Module1 &m)
{
    choose(menu, m.MidiInCnt, m.MidiInID);
}

void ChooseMidiOut_PopMenu_Change(QComboBox *menu, Module1 &m)
{
    choose(menu, m.MidiOutCnt, m.MidiOutID);
}

void BindMidiPortHandlers(EventRouter &events, Module1 &m)
{
    events.bind(QStringLiteral("ChooseMidiIn_PopMenu_Change"), [&m](const EventArgs &args) {
        ChooseMidiIn_PopMenu_Change(qobject_cast<QComboBox *>(args.sender), m);
        return false;
    });
    events.bind(QStringLiteral("ChooseMidiOut_PopMenu_Change"), [&m](const EventArgs &args) {
        ChooseMidiOut_PopMenu_Change(qobject_cast<QComboBox *>(args.sender), m);
        return false;
    });
}
