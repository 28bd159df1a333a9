#pragma once
// The loop order and routing editor: the routing panel of the PRESET SETTING
// page. It shows the order of the preset shown on the page as pictures in
// the panel's order and connector cells, selects a loop on a click on its
// order cell, and edits the order with the buttons "<<", ">>", "SP.OV" and
// "MIX", writing each edit at once into bytes 8-15 and 20-27 of that
// preset's record. The rules live in the Qt-free routing::LoopOrder; this
// class connects it to the cells, the buttons and the message boxes.
//
// Showing never writes the image: an order read from a file or the unit is
// drawn as far as it can be read. Such an order is edited by the same rules
// as any other; where they can't be followed on it, the edit is refused
// with "This Loop can't be mixed !!!", leaving it as it is.

#include "editors/routing/core/LoopOrder.h"
#include "ui/Editor.h"

#include <QObject>

#include <cstdint>

class Prompts;
class QListWidget;
class Window1;
struct ControlArrays;
namespace varlox { struct Module1; }

class RoutingEditor : public QObject, public Editor {
    Q_OBJECT

public:
    // Binds the order cells' and the buttons' handlers on window.events().
    RoutingEditor(Window1 &window, varlox::Module1 &module, const ControlArrays &arrays, Prompts &prompts,
                  QObject *parent = nullptr);

    // The full display: no loop selected, the order of the preset selected in
    // List_Preset read and drawn.
    void displayAll() override;

    // ---- Handlers (bound by name; public so tests can reach them) ----
    // A click on order cell k (0-17; 8 and 17 are the output end).
    void ChangeLpImg(int k);
    // An edit button: 0 "<<", 1 ">>", 2 "SP.OV", 3 "MIX".
    void OrderChange(int kind);

public slots:
    // Preset `row` has been shown on the page: no loop selected, its order
    // read and drawn.
    void presetShown(int row);
    // "LP5 RETURN" or "LP6 RETURN" has changed: the panel is drawn again
    // with the connectors they choose, a selected loop staying selected.
    void returnSettingsChanged();

private:
    void bindHandlers();
    routing::ReturnSettings returnSettings() const;
    void show(int row);
    void paint(const routing::Panel &panel);

    varlox::Module1 &m_module;
    const ControlArrays &m_arrays;
    Prompts &m_prompts;
    Window1 &m_window;
    QListWidget *m_listPreset;

    routing::LoopOrder m_order;
    int m_row = -1; // the preset whose order is shown; edits write into its record
};
