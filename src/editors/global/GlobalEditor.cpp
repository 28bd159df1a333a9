#include "editors/global/GlobalEditor.h"

#include "data/Module1.h"
#include "editors/global/core/GlobalCodec.h"
#include "forms/ControlArrays.h"
#include "forms/SelectorText.h"
#include "forms/Window1.h"

#include <QComboBox>

GlobalEditor::GlobalEditor(Window1 &window, varlox::Module1 &module, const ControlArrays &arrays, QObject *parent)
    : QObject(parent),
      m_module(module),
      m_arrays(arrays),
      m_midiInCh(window.control<QComboBox>(QStringLiteral("MidiInCh_CmbBox"))),
      m_midiOutThru(window.control<QComboBox>(QStringLiteral("MidiOutThru_CmbBox")))
{
    // Handlers are bound by the controls' own names, the families through the control arrays.
    EventRouter &events = window.events();
    for (int t = 0; t < global::kTargets; ++t)
        for (int c = 0; c < global::kColumns; ++c)
            forms::bindSelector(events, m_arrays.globalSelector(t, c), [this, t, c] { GlobalCcChanged(t, c); });
    forms::bindSelector(events, m_midiInCh, [this] { MidiInChChanged(); });
    forms::bindSelector(events, m_midiOutThru, [this] { MidiOutThruChanged(); });
    for (int k = 0; k < global::kUtilitySettings; ++k)
        forms::bindSelector(events, m_arrays.SelectUtilMenu_CmbBox[k], [this, k] { UtilityChanged(k); });
}

void GlobalEditor::displayAll()
{
    DisplayGlobalComboBox();
    DisplayUtiliity();
}

// ---- Global MIDI record ---------------------------------------------------------------

// The selectors hold exactly the rows of their value lists, so a stored value
// outside its list is a row the selector does not have: it shows no selection.
void GlobalEditor::showTarget(int t)
{
    for (int c = 0; c < global::kColumns; ++c)
        forms::showSelectorRow(m_arrays.globalSelector(t, c), m_module.GlobalCc[t][c]);
}

void GlobalEditor::DisplayGlobalComboBox()
{
    const auto &rec = m_module.SysExBuffer[varlox::kGlobalMidiPacket];
    for (int t = 0; t < global::kTargets; ++t)
        m_module.GlobalCc[t] = global::decodeTarget(rec, t);
    m_module.MidiInCh = global::decodeMidiInCh(rec);
    m_module.MidiOutThru = global::decodeMidiOutThru(rec);
    for (int t = 0; t < global::kTargets; ++t)
        showTarget(t);
    forms::showSelectorRow(m_midiInCh, m_module.MidiInCh);
    forms::showSelectorRow(m_midiOutThru, m_module.MidiOutThru);
}

// The changed column's row from its selector, the other three from the
// decoded copy; the whole target is written. A value that had no row
// (outside data) is brought into its list, and the target's selectors then
// show what was written.
void GlobalEditor::GlobalCcChanged(int t, int c)
{
    if (!global::isTarget(t) || !global::isColumn(c))
        return;
    global::TargetEntry entry = m_module.GlobalCc[t];
    entry[c] = m_arrays.globalSelector(t, c)->currentIndex();
    const global::TargetEntry written =
        global::encodeTarget(m_module.SysExBuffer[varlox::kGlobalMidiPacket], t, entry);
    m_module.GlobalCc[t] = written;
    if (written != entry)
        showTarget(t);
}

void GlobalEditor::MidiInChChanged()
{
    m_module.MidiInCh =
        global::encodeMidiInCh(m_module.SysExBuffer[varlox::kGlobalMidiPacket], m_midiInCh->currentIndex());
}

void GlobalEditor::MidiOutThruChanged()
{
    m_module.MidiOutThru =
        global::encodeMidiOutThru(m_module.SysExBuffer[varlox::kGlobalMidiPacket], m_midiOutThru->currentIndex());
}

// ---- Utility record ----------------------------------------------------------------------

void GlobalEditor::DisplayUtiliity()
{
    m_module.Utility = global::decodeUtility(m_module.SysExBuffer[varlox::kUtilityPacket]);
    for (int k = 0; k < global::kUtilitySettings; ++k)
        forms::showSelectorRow(m_arrays.SelectUtilMenu_CmbBox[k], m_module.Utility[k]);
}

// Setting k takes its selector's row; only its own byte is written, so a
// value of another setting that has no row stays as stored.
void GlobalEditor::UtilityChanged(int k)
{
    if (!global::isUtilitySetting(k))
        return;
    m_module.Utility[k] = global::encodeUtility(m_module.SysExBuffer[varlox::kUtilityPacket], k,
                                                m_arrays.SelectUtilMenu_CmbBox[k]->currentIndex());
    if (global::redrawsRouting(k))
        emit returnModeChanged();
}
