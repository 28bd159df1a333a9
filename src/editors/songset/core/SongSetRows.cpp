#include "editors/songset/core/SongSetRows.h"

namespace songset {

std::string slotRowPrefix(int slot) { return " PRST" + std::to_string(slot + 1) + " : "; }

} // namespace songset
