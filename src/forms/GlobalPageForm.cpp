#include "forms/ControlRow.h"

namespace forms {

std::span<const ControlRow> globalPageRows()
{
    return {}; // rows are added with the page's controls
}

} // namespace forms
