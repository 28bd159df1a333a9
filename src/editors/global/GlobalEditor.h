#pragma once
// The global settings editor of the GLOBAL SETTING page: the 20 global MIDI
// targets (CH, #NUM, V.ON, V.OFF each), the unit's MIDI IN CH and OUT/THRU
// (the global MIDI record, packet 510) and the 19 utility settings (the
// utility record, packet 511).
//
// Every choice is written at once into the data image: a target's four
// bytes, or the one byte of MIDI IN CH, OUT/THRU or the utility setting.
// Display methods only show: they set the selectors with their signals
// blocked, so no editing handler runs from code, and a stored value that has
// no row in its list is shown as no selection and left in the image as it
// is, until that very field is edited. Editing another column of a target
// rewrites the whole target; a value of it that had no row is then brought
// into its list, so every byte written stays below 128.

#include "ui/Editor.h"

#include <QObject>

class QComboBox;
class Window1;
struct ControlArrays;
namespace varlox { struct Module1; }

class GlobalEditor : public QObject, public Editor {
    Q_OBJECT

public:
    // Binds the handlers of the page's 101 selectors on window.events().
    GlobalEditor(Window1 &window, varlox::Module1 &module, const ControlArrays &arrays, QObject *parent = nullptr);

    // The full display: the global MIDI record, then the utility settings.
    void displayAll() override;

    // ---- Display (never writes the image) ----
    void DisplayGlobalComboBox();
    void DisplayUtiliity();

    // ---- Editing actions: run after the selector text match of their selector ----
    // Target t (0-19), column c (0 CH, 1 #NUM, 2 V.ON, 3 V.OFF).
    void GlobalCcChanged(int t, int c);
    void MidiInChChanged();
    void MidiOutThruChanged();
    // Utility setting k (0-18).
    void UtilityChanged(int k);

signals:
    // "LP5 RETURN" or "LP6 RETURN" was chosen: the routing panel draws the
    // returns of L5 and L6 by them (utility bytes 12 and 13) and is redrawn.
    void returnModeChanged();

private:
    void showTarget(int t);

    varlox::Module1 &m_module;
    const ControlArrays &m_arrays;
    QComboBox *m_midiInCh;
    QComboBox *m_midiOutThru;
};
