#include "data/SyxFile.h"

#include "data/Packet.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <random>
#include <system_error>
#include <utility>

#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

namespace varlox {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path &file) { return "\"" + file.string() + "\""; }

std::string ErrnoText(int err) {
    return err != 0 ? std::generic_category().message(err) : std::string("unknown error");
}

FileReadResult ReadFailure(const fs::path &file, const std::string &reason) {
    FileReadResult r;
    r.status = FileReadResult::Status::Unreadable;
    r.error = "Cannot read the file " + Quoted(file) + ": " + reason;
    return r;
}

SyxWriteResult WriteFailure(const fs::path &file, const std::string &reason) {
    return {false, "Cannot write the file " + Quoted(file) + ": " + reason};
}

std::string RandomSuffix() {
    static std::mt19937_64 gen{std::random_device{}()};
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(gen()));
    return buf;
}

// Creates a new, empty temporary file beside `target`; never opens an existing one.
std::FILE *CreateTemporary(const fs::path &target, fs::path &temp, int &err) {
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 16; ++attempt) {
        temp = dir / ("." + target.filename().string() + "." + RandomSuffix() + ".tmp");
        errno = 0;
        if (std::FILE *f = std::fopen(temp.string().c_str(), "wbx")) return f;
        err = errno;
        if (err != EEXIST) return nullptr;
    }
    return nullptr;
}

// Pushes the written bytes to the disk, so that the rename that follows can
// never leave an empty or partial file in place of the old one after a crash.
bool SyncToDisk(std::FILE *f) {
#if __has_include(<unistd.h>)
    return ::fsync(::fileno(f)) == 0;
#else
    (void)f;
    return true;
#endif
}

// Whether the user may write an existing `target` (a missing one may be
// created). Fails with the reason in `err`.
bool MayReplace(const fs::path &target, int &err) {
#if __has_include(<unistd.h>)
    errno = 0;
    if (::access(target.c_str(), W_OK) == 0) return true;
    err = errno;
    return err == ENOENT;
#else
    (void)target;
    (void)err;
    return true;
#endif
}

} // namespace

FileReadResult ReadFileBytes(const fs::path &file, std::uintmax_t minBytes, std::uintmax_t maxBytes) {
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (st.type() == fs::file_type::not_found) {
        FileReadResult r;
        r.status = FileReadResult::Status::NotFound;
        return r;
    }
    if (ec) return ReadFailure(file, ec.message());
    if (st.type() == fs::file_type::directory) return ReadFailure(file, "it is a folder");
    if (st.type() != fs::file_type::regular) return ReadFailure(file, "it is not a regular file");

    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) return ReadFailure(file, ec.message());
    if (size < minBytes || size > maxBytes) {
        FileReadResult r;
        r.status = FileReadResult::Status::SizeRefused;
        r.size = size;
        return r;
    }

    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) return ReadFailure(file, ErrnoText(errno));
    FileReadResult r;
    r.size = size;
    r.bytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char *>(r.bytes.data()), static_cast<std::streamsize>(size));
    if (static_cast<std::uintmax_t>(in.gcount()) != size) {
        const int err = errno;
        return ReadFailure(file, in.bad() ? ErrnoText(err) : "the file became shorter while it was read");
    }
    r.status = FileReadResult::Status::Ok;
    return r;
}

SyxReadResult ReadSyxFile(const fs::path &file) {
    constexpr auto kSize = static_cast<std::uintmax_t>(kImageSize);
    return ReadFileBytes(file, kSize, kSize);
}

SyxWriteResult WriteSyxFile(const fs::path &file, std::span<const std::uint8_t> bytes) {
    if (file.empty() || !file.has_filename()) return WriteFailure(file, "no file name");

    std::error_code ec;
    fs::path target = file;
    if (fs::is_symlink(file, ec)) {
        const fs::path resolved = fs::weakly_canonical(file, ec);
        if (!ec) target = resolved;
    }

    // The rename below needs only a writable folder, so it would replace a
    // file that the user may not write (one protected with mode 0444, or
    // someone else's): refuse that as the file system would refuse writing it.
    int err = 0;
    if (!MayReplace(target, err)) return WriteFailure(file, ErrnoText(err));

    fs::path temp;
    std::FILE *f = CreateTemporary(target, temp, err);
    if (!f) return WriteFailure(file, ErrnoText(err));

    errno = 0;
    bool good = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    good = std::fflush(f) == 0 && good;
    good = good && SyncToDisk(f);
    err = errno;
    good = std::fclose(f) == 0 && good;
    if (!good) {
        if (err == 0) err = errno;
        fs::remove(temp, ec);
        return WriteFailure(file, ErrnoText(err));
    }

    // Keep the permissions of a file being replaced.
    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::is_regular_file(old)) fs::permissions(temp, old.permissions(), ec);

    fs::rename(temp, target, ec);
    if (ec) {
        const std::string reason = ec.message();
        fs::remove(temp, ec);
        return WriteFailure(file, reason);
    }
    return {true, {}};
}

} // namespace varlox
