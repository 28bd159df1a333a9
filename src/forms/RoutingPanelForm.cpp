#include "forms/ControlRow.h"

namespace forms {

std::span<const ControlRow> routingPanelRows()
{
    return {}; // rows are added with the page's controls
}

} // namespace forms
