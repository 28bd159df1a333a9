/*
 * Builds, once per process, the table that pairs each main-window selector name with the kind of
 * value list it shows, and an index from name to kind. Names are put together from a prefix, a
 * part name and the "_CmbBox" suffix. The table is made on the first call to selectorLists(), and
 * kindOf() builds its index from that table on its own first call.
 */
#include "forms/core/SelectorLists.h"

#include "data/Records.h"
#include "forms/core/ControlNames.h"

#include <unordered_map>
#include <vector>

namespace valuelists {
namespace {

using namespace controlnames;

std::vector<SelectorList> buildTable()
{
    std::vector<SelectorList> t;
    // Reserving the 169 entries that the header names only avoids regrowth; a different count
    // still works and just costs a reallocation.
    t.reserve(169);
    auto add = [&](std::string name, ListKind kind) { t.push_back({std::move(name), kind}); };
    // Adds Prefix<part>Suffix for each name part with the list of its field.
    auto family = [&](const std::string &prefix, const auto &parts, const auto &lists, const char *suffix) {
        // Entry f of `parts` is paired with entry f of `lists`, so `lists` needs at least as many
        // entries as `parts`. For example, a part "X" with prefix "BpmP" gives "BpmPX_CmbBox".
        for (std::size_t f = 0; f < parts.size(); ++f)
            add(prefix + parts[f] + suffix, lists[f]);
    };

    // PRESET SETTING page.
    family("BpmP", kTempoFields, kTempoLists, "_CmbBox");
    family("XpdlP", kXpdlFields, kXpdlLists, "_CmbBox");
    // Message numbers start at 1, so the families run "Pc1...", "Pc2..." and so on up to
    // varlox::kPresetMessages.
    for (int n = 1; n <= varlox::kPresetMessages; ++n)
        family("Pc" + std::to_string(n), kPcColumns, kPcLists, "_CmbBox");
    for (int n = 1; n <= varlox::kPresetMessages; ++n)
        family("Cc" + std::to_string(n), kCcColumns, kCcLists, "_CmbBox");
    add("PresetCopy_CmbBox", ListKind::PresetCopy);

    // GLOBAL SETTING page: the global MIDI assignments, target by target,
    // then the unit's MIDI settings and the utility settings.
    for (int target = 0; target < int(kGlobalTargets.size()); ++target)
        family(std::string("Cc") + kGlobalTargets[target], kGlobalColumns, globalLists(target), "_CmbBox");
    add("MidiInCh_CmbBox", kMidiInChList);
    add("MidiOutThru_CmbBox", kMidiOutThruList);
    family("Util", kUtilitySettings, kUtilityLists, "_CmbBox");

    // SONG / SET page.
    add("BpmSBpm_CmbBox", kSongTempoList);
    add("SongCopy_CmbBox", ListKind::SongCopy);
    add("SetCopy_CmbBox", ListKind::SetCopy);
    return t;
}

} // namespace

std::span<const SelectorList> selectorLists()
{
    // A function-local static is built on first use and never changes afterwards, so the returned
    // span stays valid for the whole run.
    static const std::vector<SelectorList> table = buildTable();
    return table;
}

const ListKind *kindOf(std::string_view selectorName)
{
    // The keys are views into the table's own strings, so they stay valid only because that table
    // is static and never changes.
    static const auto index = [] {
        std::unordered_map<std::string_view, const ListKind *> m;
        for (const SelectorList &s : selectorLists())
            m.emplace(s.name, &s.kind);
        return m;
    }();
    const auto it = index.find(selectorName);
    // The pointer refers into the static table, so a caller may keep it.
    return it == index.end() ? nullptr : it->second;
}

} // namespace valuelists
