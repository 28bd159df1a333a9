#pragma once
// Row texts of the SONG / SET page's lists. Plain C++, no Qt.
//
// A row built from the image shows the 12 title characters of the record it
// names, untrimmed; a row rewritten after a title edit or a song copy shows
// the title field's text instead (the editor joins prefix and text itself).

#include "editors/songset/core/SongSetCodec.h"

#include <cstdint>
#include <string>

namespace songset {

// List_Song / List_AvSong row s: " SONG 01 : " .. " SONG 99 : ".
std::string songRowPrefix(int song);
// List_SongInSet row i, numbered by the position, not by the song placed
// there: " SONG 01 : " .. " SONG 40 : ".
std::string positionRowPrefix(int position);
// Slot k (0-4) of the song shown, before the preset's title: " PRST<k+1> : ".
std::string slotRowPrefix(int slot);
// List_Set row t: " SET 01" .. " SET 40".
std::string setRowText(int set);

// The 12 title characters a row shows for a song index or a slot's preset
// number, read from the image; 12 blanks when the number names no record of
// its kind (a song index outside 0-98, a preset number outside 0-359).
std::string songTitleOf(const Image &image, std::int64_t song);
std::string presetTitleOf(const Image &image, std::int64_t preset);

} // namespace songset
