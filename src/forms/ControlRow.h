#pragma once
// One control of a window form, as stored data. A form unit is a table of
// these rows in design order; FormBuilder turns the rows into widgets.

#include <cstdint>
#include <span>

namespace forms {

enum class Kind : std::uint8_t {
    TabPanel,
    GroupBox,
    Label,
    ComboBox,   // editable selector
    CheckBox,
    ListBox,
    PushButton,
    TextField,
    PopupMenu,  // non-editable drop-down whose row is chosen from its opened list only (the MIDI port menus)
    Canvas,     // picture cell / backdrop
    ProgressBar, // a bar without text of its own, range 0..100 until set
};

enum class Align : std::uint8_t { Left, Center };

// Event kinds a control can be bound to. The handler bound for an event is
// named "<Control>_<Event>", e.g. "Pc1Ch_CmbBox_TextChanged".
enum Event : std::uint8_t {
    NoEvent = 0,
    TextChanged = 1 << 0,         // combo box: committed text (Return, focus out, row chosen)
    Action = 1 << 1,              // check box / push button: clicked by the user
    KeyUp = 1 << 2,               // text field: key released (and every user edit of the text)
    Change = 1 << 3,              // list box / pop-up menu: selection changed
    DoubleClick = 1 << 4,         // list box
    CellBackgroundPaint = 1 << 5, // list box: row background hook
    MouseDown = 1 << 6,           // canvas: mouse press
};

struct ControlRow {
    int order;                 // place in the design order, 1-based
    const char *name;          // unique in the window
    Kind kind;
    const char *container;     // group box or tab panel name; nullptr = the window itself
    int page;                  // page (1-based) of the nearest enclosing tab panel; 0 = none
    int left, top, width, height; // window content coordinates, also inside containers
    int tabIndex;              // focus order among the children of the same container
    const char *text = "";     // caption / label text; tab panels: page captions joined by '\n'
    bool bold = false;
    int textSize = 0;          // 0 = the system's default size
    Align align = Align::Left; // labels only
    std::uint8_t events = NoEvent; // bit set of Event
    bool multiline = false;        // labels: the text may wrap onto further lines
    std::uint32_t textColor = 0x000000; // labels: text colour as 0xRRGGBB
};

// The form units of the main window, each a stretch of the design order.
std::span<const ControlRow> presetPageRows();   // #1 - #150
std::span<const ControlRow> globalPageRows();   // #151 - #307
std::span<const ControlRow> songSetPageRows();  // #308 - #337
std::span<const ControlRow> routingPanelRows(); // #338 - #397
std::span<const ControlRow> topStripRows();     // #398 - #402

} // namespace forms
