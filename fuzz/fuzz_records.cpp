// Every record of a data image from outside, decoded as the pages show it:
// any 128 bytes as a preset, song, set-list, global MIDI and utility record.
// Checked: a decoded value is shown only when it is a row of its list (and
// then written back byte for byte); writing back any field, valid or not,
// gives bytes below 128 and touches only that field's bytes; shown titles
// and row texts hold only characters a title can show.
#include "FuzzSupport.h"

#include "data/ValueLists.h"
#include "editors/global/core/GlobalCodec.h"
#include "editors/preset/core/PresetCodec.h"
#include "editors/songset/core/SongSetCodec.h"
#include "editors/songset/core/SongSetRows.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

using fuzz::require;
using Bytes = std::array<std::uint8_t, varlox::kDataBytes>;

namespace {

// Every byte below 128, and only the bytes at `field` may differ from `before`.
void requireOnly(const Bytes &before, const Bytes &after, std::initializer_list<int> field)
{
    Bytes rest = after;
    for (int n : field) {
        require(after[n] < 128);
        rest[n] = before[n];
    }
    require(rest == before);
}

template <class Entry, class Lists>
bool allInLists(const Entry &e, const Lists &lists)
{
    for (std::size_t f = 0; f < e.size(); ++f)
        if (!valuelists::inList(e[f], lists[f]))
            return false;
    return true;
}

void requireShowable(const std::string &text)
{
    for (char c : text)
        require(varlox::IsTitleChar(static_cast<unsigned char>(c)));
}

void presetRecord(const Bytes &in)
{
    for (int i = 0; i < varlox::kPresetMessages; ++i) {
        Bytes rec = in;
        const preset::PcEntry pc = preset::decodePc(rec, i);
        const preset::PcEntry written = preset::encodePc(rec, i, pc);
        requireOnly(in, rec, {48 + i, 56 + i, 64 + i, 72 + i});
        require(allInLists(written, preset::kPcLists));
        if (allInLists(pc, preset::kPcLists) && std::all_of(in.begin() + 48, in.begin() + 80, [](auto b) { return b < 128; }))
            require(rec == in && written == pc);

        rec = in;
        const preset::CcEntry cc = preset::decodeCc(rec, i);
        require(allInLists(preset::encodeCc(rec, i, cc), preset::kCcLists));
        requireOnly(in, rec, {80 + i, 88 + i, 96 + i});
    }
    Bytes rec = in;
    require(allInLists(preset::encodeXpdl(rec, preset::decodeXpdl(rec)), preset::kXpdlLists));
    requireOnly(in, rec, {40, 41, 42, 43, 44, 45});
    rec = in;
    const preset::TempoFields t = preset::encodeTempo(rec, preset::decodeTempo(rec));
    require(valuelists::inList(t[0], preset::kTempoLists[0]));
    require(valuelists::inList(preset::tempoPosition(t[1]), preset::kTempoLists[1]));
    requireOnly(in, rec, {46, 47});
    requireShowable(preset::displayedTitle(in));
    require(preset::trimmedTitle(in).size() <= varlox::kTitleLength);
}

void globalRecords(const Bytes &in)
{
    for (int t = 0; t < global::kTargets; ++t) {
        Bytes rec = in;
        const global::TargetEntry e = global::decodeTarget(rec, t);
        const global::TargetEntry written = global::encodeTarget(rec, t, e);
        requireOnly(in, rec, {4 * t, 4 * t + 1, 4 * t + 2, 4 * t + 3});
        for (int c = 0; c < global::kColumns; ++c)
            require(valuelists::inList(written[c], global::targetList(t, c)));
    }
    Bytes rec = in;
    global::encodeMidiInCh(rec, global::decodeMidiInCh(rec));
    global::encodeMidiOutThru(rec, global::decodeMidiOutThru(rec));
    requireOnly(in, rec, {120, 121});
    const global::UtilityValues u = global::decodeUtility(in);
    for (int k = 0; k < global::kUtilitySettings; ++k) {
        rec = in;
        require(valuelists::inList(global::encodeUtility(rec, k, u[k]), global::utilityList(k)));
        requireOnly(in, rec, {k});
    }
}

void songAndSetRecords(const Bytes &in, songset::Image &image)
{
    for (int p = 0; p < songset::kSlotRows; ++p) {
        const varlox::SongSlot slot = songset::storedSlot(in, p);
        const std::int64_t row = songset::presetRow(slot.preset);
        require(row == songset::kNoRow || songset::isAvailablePresetRow(row));
        const std::int64_t tempo = songset::tempoPosition(slot.tempo);
        require(tempo == songset::kNoRow || valuelists::inList(tempo, songset::kTempoList));
        requireShowable(songset::presetTitleOf(image, slot.preset));
        Bytes rec = in;
        songset::storeSlotPreset(rec, p, slot.preset);
        songset::storeSlotTempo(rec, p, tempo);
        requireOnly(in, rec, {8 * p, 8 * p + 1, 8 * p + 2, 8 * p + 3});
    }
    requireShowable(songset::displayedTitle(in));
    for (int i = 0; i < songset::kPositionRows; ++i) {
        const std::int64_t song = songset::storedSong(in, i);
        require(songset::songRow(song) == songset::kNoRow || songset::isSongRow(songset::songRow(song)));
        requireShowable(songset::songTitleOf(image, song));
        Bytes rec = in;
        songset::storeSong(rec, i, song);
        requireOnly(in, rec, {i});
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    Bytes in{};
    input.fill(std::span<std::uint8_t, varlox::kDataBytes>(in));
    // The image the row texts read titles from: the record in every preset
    // and song packet the record itself names, blanks elsewhere.
    static const auto image = [] {
        auto i = std::make_unique<songset::Image>();
        for (auto &row : *i)
            row.fill(varlox::kTitleBlank);
        return i;
    }();
    for (int p = 0; p < songset::kSlotRows; ++p)
        if (songset::isAvailablePresetRow(songset::storedSlot(in, p).preset))
            (*image)[songset::storedSlot(in, p).preset] = in;
    for (int i = 0; i < songset::kPositionRows; ++i)
        if (songset::isSongRow(songset::storedSong(in, i)))
            (*image)[varlox::SongPacket(int(songset::storedSong(in, i)))] = in;

    presetRecord(in);
    globalRecords(in);
    songAndSetRecords(in, *image);
    return 0;
}
