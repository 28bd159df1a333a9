/*
 * Maps the page's song and set-list fields onto record bytes through the shared Records codecs;
 * slots sit kSongSlotStride bytes apart, and each store clamps its value before encoding it into
 * that field's bytes.
 */
#include "editors/songset/core/SongSetCodec.h"

#include <algorithm>

namespace songset {

using namespace varlox;

namespace {

// With the 8-byte stride, field f of slot 2 is byte 16 + f.
int slotByte(int p, int field) { return kSongSlotStride * p + field; }

} // namespace

SongSlot storedSlot(ConstRecord song, int p)
{
    // p must be a slot row (0-4) for its four bytes to lie inside the record.
    return DecodeSongSlot(song.subspan(slotByte(p, 0)).first<4>());
}

void storeSlotPreset(Record song, int p, std::int64_t preset)
{
    // A preset of 400 is stored as 359.
    const auto bytes = EncodeSongSlotPreset(static_cast<int>(std::clamp<std::int64_t>(preset, 0, kSongPresetMax)));
    song[slotByte(p, kSongSlotPresetHigh)] = bytes[0];
    song[slotByte(p, kSongSlotPresetLow)] = bytes[1];
}

void storeSlotTempo(Record song, int p, std::int64_t position)
{
    // The position is clamped before the +40 offset is added.
    const auto bytes = EncodeSongSlotTempo(static_cast<int>(valuelists::clampToList(position, kTempoList) + kSongTempoMin));
    song[slotByte(p, kSongSlotTempoHigh)] = bytes[0];
    song[slotByte(p, kSongSlotTempoLow)] = bytes[1];
}

void storeTitle(Record song, std::u32string_view text) { StoreTitleAt(song, kSongTitle, text); }

std::string displayedTitle(ConstRecord song) { return DecodeTitleAt(song, kSongTitle); }

std::string trimmedTitle(ConstRecord song) { return TrimTitle(displayedTitle(song)); }

// Returns the raw byte; songRow decides whether it names a song.
std::int64_t storedSong(ConstRecord set, int i) { return set[i]; }

void storeSong(Record set, int i, std::int64_t song)
{
    set[i] = static_cast<std::uint8_t>(std::clamp<std::int64_t>(song, 0, kSongRows - 1));
}

} // namespace songset
