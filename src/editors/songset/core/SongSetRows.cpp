/*
 * Builds the fixed prefixes and number texts of the page's list rows and reads titles from the
 * image, giving 12 blanks for any number that names no record.
 */
#include "editors/songset/core/SongSetRows.h"

namespace songset {

namespace {

// " <word> 0<n>" below 10, else " <word> <n>".
std::string numbered(const char *word, int n)
{
    // n = 7 gives " SONG 07"; n = 12 gives " SONG 12".
    return std::string(" ") + word + (n < 10 ? " 0" : " ") + std::to_string(n);
}

const std::string kBlankTitle(varlox::kTitleLength, ' ');

} // namespace

std::string songRowPrefix(int song) { return numbered("SONG", song + 1) + " : "; }

std::string positionRowPrefix(int position) { return numbered("SONG", position + 1) + " : "; }

std::string slotRowPrefix(int slot) { return " PRST" + std::to_string(slot + 1) + " : "; }

std::string setRowText(int set) { return numbered("SET", set + 1); }

std::string songTitleOf(const Image &image, std::int64_t song)
{
    return isSongRow(song) ? displayedTitle(image[varlox::SongPacket(static_cast<int>(song))]) : kBlankTitle;
}

std::string presetTitleOf(const Image &image, std::int64_t preset)
{
    if (!isAvailablePresetRow(preset))
        return kBlankTitle;
    // A preset number is also its packet index, so the image is indexed by it directly.
    return varlox::DecodeTitleAt(image[preset], varlox::kPresetTitle);
}

} // namespace songset
