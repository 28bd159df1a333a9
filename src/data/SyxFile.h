#pragma once
// The byte side of .syx files: reading a whole file within size bounds,
// reading one whole serialised image, and writing one safely.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace varlox {

/// The outcome of reading a whole file.
struct FileReadResult {
    enum class Status {
        Ok,          ///< `bytes` holds the whole file
        NotFound,    ///< no file of that name: nothing to report
        SizeRefused, ///< its length (`size`) lies outside the bounds asked; nothing was read
        Unreadable,  ///< exists but cannot be read; `error` says why
    };
    Status status = Status::Unreadable;
    std::vector<std::uint8_t> bytes;
    /// The file's length in bytes, once known.
    std::uintmax_t size = 0;
    /// For Unreadable: a sentence naming the file and the reason.
    std::string error;

    bool ok() const { return status == Status::Ok; }
};

/// Reads the whole of a regular file whose length lies in minBytes..maxBytes.
/// The length is checked before any byte is read. Anything that is not a
/// regular file (a folder, a device, a pipe) is Unreadable.
FileReadResult ReadFileBytes(const std::filesystem::path &file, std::uintmax_t minBytes, std::uintmax_t maxBytes);

/// The outcome of reading a .syx data file: a FileReadResult whose bounds
/// were exactly 70656 bytes (SizeRefused: any other length).
using SyxReadResult = FileReadResult;

/// Reads a .syx data file. The length is checked before any byte is read:
/// a file of any length but 70656 bytes is refused (SizeRefused). Anything
/// that is not a regular file (a folder, a device, a pipe) is Unreadable.
SyxReadResult ReadSyxFile(const std::filesystem::path &file);

/// The outcome of writing a .syx data file.
struct SyxWriteResult {
    bool ok = false;
    /// When not ok: a sentence naming the file and the reason.
    std::string error;
};

/// Writes `bytes` as the whole content of `file`, under exactly that name
/// (no extension is added). The bytes go to a new temporary file beside the
/// target, which then replaces the target in one rename; on any failure the
/// temporary file is removed and an existing file of that name is left as it
/// was. A target that is a symbolic link replaces the file the link points to.
/// An existing file that the user may not write (write-protected, or someone
/// else's) is refused and left untouched, although the rename could replace it.
SyxWriteResult WriteSyxFile(const std::filesystem::path &file, std::span<const std::uint8_t> bytes);

} // namespace varlox
