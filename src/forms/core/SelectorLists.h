#pragma once
// Which value list each selector of the main window offers: every selector by
// name with its list kind, so that filling the window is one loop. Plain C++,
// no Qt.

#include "data/ValueLists.h"

#include <span>
#include <string>
#include <string_view>

namespace valuelists {

struct SelectorList {
    std::string name; // the selector control's name
    ListKind kind;
};

// Every selector of the main window with its list kind (169 entries).
std::span<const SelectorList> selectorLists();

// The list kind of a selector by name; nullptr for an unknown name.
const ListKind *kindOf(std::string_view selectorName);

} // namespace valuelists
