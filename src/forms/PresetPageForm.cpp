#include "forms/ControlRow.h"

namespace forms {

std::span<const ControlRow> presetPageRows()
{
    return {}; // rows are added with the page's controls
}

} // namespace forms
