#pragma once
// Turns form rows into widgets. Controls are created in the order of the rows
// (which is also their stacking order), placed from window content
// coordinates into their container, given the settings of their kind and
// their row, then bound to the event router; finally every container's focus
// chain is laid out by tab index. Building dispatches no event.

#include "forms/ControlRow.h"

#include <QString>

#include <span>
#include <vector>

class EventRouter;
class QWidget;

namespace forms {

// One built control with the row it was built from.
struct BuiltControl {
    ControlRow row;
    QWidget *widget = nullptr;
};

// All rows of the main window, the five form units back to back in design order.
const std::vector<ControlRow> &mainWindowRows();

// The handler name of one event of a control, "<Control>_<Event>".
QString handlerName(const QString &control, Event event);
QString handlerName(const char *control, Event event);

// Builds the rows into `content` (the window's content area, whose origin is
// the rows' origin) and declares every event of every control on `router`. Throws std::logic_error on a malformed row: a duplicate
// name, an unknown or later container, a page the container does not have,
// or an event the kind cannot raise.
std::vector<BuiltControl> buildForm(QWidget *content, std::span<const ControlRow> rows,
                                    EventRouter &router);

} // namespace forms
