#pragma once
// Row texts of the SONG / SET page's lists. Plain C++, no Qt.

#include <string>

namespace songset {

// Slot k (0-4) of the song shown, before the preset's title: " PRST<k+1> : ".
std::string slotRowPrefix(int slot);

} // namespace songset
