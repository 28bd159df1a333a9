#include "forms/ControlRow.h"

// The strip above the tab panel, #398 - #402 of the main window's design
// order: the port labels, the banner and the two MIDI port pop-up menus. They
// lie on the window itself, so they stay usable while the tab panel is disabled.
// Columns: order, name, kind, container, page, left, top, width, height (window
// content coordinates), tab index, caption, bold, text size, alignment, events,
// multiline, text colour.

namespace forms {

namespace {

constexpr ControlRow kRows[] = {
    {398, "Label132",              Kind::Label,     nullptr, 0, 830, 13, 80,  20, 10, "MIDI IN",  true,  0, Align::Center},
    {399, "Label133",              Kind::Label,     nullptr, 0, 830, 40, 80,  20, 11, "MIDI OUT", true,  0, Align::Center},
    {400, "Canvas2",               Kind::Canvas,    nullptr, 0, 50,  22, 250, 45, 12},
    {401, "ChooseMidiIn_PopMenu",  Kind::PopupMenu, nullptr, 0, 920, 10, 186, 22, 13, "",         false, 0, Align::Left,   Change},
    {402, "ChooseMidiOut_PopMenu", Kind::PopupMenu, nullptr, 0, 920, 39, 186, 22, 14, "",         false, 0, Align::Left,   Change},
};

} // namespace

std::span<const ControlRow> topStripRows()
{
    return kRows;
}

} // namespace forms
