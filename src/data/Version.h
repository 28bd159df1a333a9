#pragma once

namespace varlox {
// The version the editor shows in its title bar and INFO dialog.
inline constexpr const char *kEditorVersion = "V1.40";
} // namespace varlox
