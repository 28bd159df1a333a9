// Reading and writing the bytes of .syx data files.
#include "data/Module1.h"
#include "data/SyxFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

#ifdef __linux__
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace varlox {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Each test gets its own empty folder under the system temporary directory, which is removed
// afterwards. Helpers write, read and list raw files in that folder.
class SyxFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        // Two draws of std::random_device form the folder name, so tests running at the same time
        // are unlikely to share a folder.
        dir = fs::temp_directory_path() / ("syxfile_test_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        fs::remove_all(dir, ec);
    }

    // Deterministic bytes for a given length and seed: byte i is (i*31 + seed) mod 251, so for
    // seed 7 byte 2 is 69. Every value lies in 0..250, and different seeds give different contents
    // of the same length.
    static Bytes Pattern(std::size_t n, int seed = 0) {
        Bytes b(n);
        for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>((i * 31 + seed) % 251);
        return b;
    }
    static void Put(const fs::path &p, const Bytes &b) {
        // Writes the whole vector in binary mode. The temporary stream is closed at the end of the
        // statement, so the file is complete before anything reads it.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char *>(b.data()), b.size());
    }
    static Bytes Get(const fs::path &p) {
        std::ifstream in(p, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Files in the folder other than the ones named: leftovers of a write.
    std::vector<fs::path> Others(std::initializer_list<fs::path> expected) const {
        std::vector<fs::path> out;
        // Paths are compared whole, so expected names must be built as dir / name, the same form
        // that directory_iterator yields.
        for (const auto &e : fs::directory_iterator(dir))
            if (std::find(expected.begin(), expected.end(), e.path()) == expected.end()) out.push_back(e.path());
        return out;
    }

    fs::path dir;
};

TEST_F(SyxFile, AnyLengthButTheImageSizeIsRefusedUnread) {
    // Lengths of 0, 1, one below 70656, one above it and twice it. Each must be refused with
    // SizeRefused and no bytes, without the content being taken.
    for (std::size_t n : {std::size_t{0}, std::size_t{1}, std::size_t{70655}, std::size_t{70657}, std::size_t{141312}}) {
        const fs::path p = dir / ("len" + std::to_string(n) + ".syx");
        Put(p, Pattern(n));
        const SyxReadResult r = ReadSyxFile(p);
        EXPECT_EQ(r.status, SyxReadResult::Status::SizeRefused) << n;
        EXPECT_TRUE(r.bytes.empty()) << n;
        EXPECT_FALSE(r.ok());
    }
}

TEST_F(SyxFile, AFileOfTheImageSizeIsReadWhole) {
    const fs::path p = dir / "image.syx";
    // 70656 is the one length these tests accept, so such a file must come back byte for byte.
    const Bytes want = Pattern(70656, 7);
    Put(p, want);
    const SyxReadResult r = ReadSyxFile(p);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.bytes, want);
}

TEST_F(SyxFile, AMissingFileIsNotFound) {
    const SyxReadResult r = ReadSyxFile(dir / "nothing.syx");
    EXPECT_EQ(r.status, SyxReadResult::Status::NotFound);
}

TEST_F(SyxFile, AFolderCannotBeReadAndTheReasonNamesIt) {
    const fs::path p = dir / "folder.syx";
    // A directory at the path exists but cannot be read as a file, so the status is Unreadable
    // rather than NotFound, and the message must carry the path.
    fs::create_directory(p);
    const SyxReadResult r = ReadSyxFile(p);
    EXPECT_EQ(r.status, SyxReadResult::Status::Unreadable);
    EXPECT_NE(r.error.find(p.string()), std::string::npos) << r.error;
}

TEST_F(SyxFile, WritesExactlyTheBytesUnderExactlyTheName) {
    // A name with no extension checks that no extension is added. The folder must then hold only
    // this file, so no temporary file is left behind.
    const fs::path p = dir / "no_extension";
    const Bytes b = Pattern(70656, 3);
    const SyxWriteResult w = WriteSyxFile(p, b);
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(Get(p), b);
    EXPECT_FALSE(fs::exists(dir / "no_extension.syx"));
    EXPECT_TRUE(Others({p}).empty());
}

TEST_F(SyxFile, ReplacesAnExistingFileAndKeepsItsPermissions) {
    const fs::path p = dir / "old.syx";
    Put(p, Pattern(100, 1));
    // Mode 0600 is set before the write. After the replacement the same mode must remain; it is
    // compared under perms::all so that only permission bits count.
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write);
    const Bytes b = Pattern(70656, 2);
    ASSERT_TRUE(WriteSyxFile(p, b).ok);
    EXPECT_EQ(Get(p), b);
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(Others({p}).empty());
}

TEST_F(SyxFile, WritingThroughALinkReplacesTheLinkedFile) {
    const fs::path real = dir / "real.syx";
    const fs::path link = dir / "link.syx";
    Put(real, Pattern(10));
    fs::create_symlink(real, link);
    const Bytes b = Pattern(70656, 5);
    ASSERT_TRUE(WriteSyxFile(link, b).ok);
    // The link must still be a link and its target must hold the new bytes, so the write goes
    // through the link rather than replacing it.
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Get(real), b);
}

TEST_F(SyxFile, AFolderThatCannotHoldTheFileReportsFailure) {
    const fs::path notAFolder = dir / "plain_file";
    Put(notAFolder, Pattern(5));
    // The parent of this path is a regular file, so the system refuses with "Not a directory",
    // which must appear next to the path. The plain file must stay unchanged.
    const fs::path p = notAFolder / "data.syx";
    const SyxWriteResult w = WriteSyxFile(p, Pattern(70656));
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.error.find(p.string()), std::string::npos) << w.error;
    EXPECT_NE(w.error.find("Not a directory"), std::string::npos) << w.error;
    EXPECT_EQ(Get(notAFolder), Pattern(5));
}

TEST_F(SyxFile, AFolderInTheWayIsLeftIntact) {
    const fs::path p = dir / "taken.syx";
    // A non-empty directory occupies the name. The write must fail without removing the directory
    // or its content, and without leaving a temporary file.
    fs::create_directory(p);
    Put(p / "inside", Pattern(9));
    const SyxWriteResult w = WriteSyxFile(p, Pattern(70656));
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.error.find(p.string()), std::string::npos) << w.error;
    EXPECT_TRUE(fs::is_directory(p));
    EXPECT_EQ(Get(p / "inside"), Pattern(9));
    EXPECT_TRUE(Others({p}).empty()) << "temporary file left behind";
}

#ifdef __linux__
// A write that fails half-way (here: the process may not write files larger
// than 1000 bytes, which holds even for root) must leave the old file as it was.
TEST_F(SyxFile, AFailedWriteLeavesTheOldFileUnchanged) {
    const fs::path p = dir / "keep.syx";
    const Bytes old = Pattern(70656, 11);
    Put(p, old);

    // Only the soft limit is lowered and the hard limit is kept, so no privilege is needed and the
    // saved soft limit can be restored afterwards.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes a write past the limit return an error ("File too large") instead of
    // ending the test process.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SyxWriteResult w = WriteSyxFile(p, Pattern(70656, 12));
    // The limit and the signal disposition are restored right after the call and before any check,
    // so the reads below and later tests are not limited.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.error.find(p.string()), std::string::npos) << w.error;
    EXPECT_NE(w.error.find("too large"), std::string::npos) << w.error;
    EXPECT_EQ(Get(p), old);
    EXPECT_TRUE(Others({p}).empty()) << "temporary file left behind";
}
#endif

#ifdef __linux__
// File modes bind an ordinary user only: root may write any file. So the
// writes below run as an unprivileged user, in a child process that drops
// root's rights (when the tests run as root), in a folder that user owns.
class SyxFileAsUser : public SyxFile {
protected:
    // Picks the user to write as: nobody when running as root, or the current effective user
    // otherwise. It then makes a subfolder owned by that user, so the user can create files there,
    // temporary ones included.
    void SetUp() override {
        SyxFile::SetUp();
        asRoot = ::geteuid() == 0;
        if (asRoot) {
            const passwd *nobody = ::getpwnam("nobody");
            if (!nobody) {
                // GTEST_SKIP returns from SetUp, so uid, gid and home stay unset and the test body
                // does not run.
                GTEST_SKIP() << "no unprivileged user to write as";
            }
            uid = nobody->pw_uid;
            gid = nobody->pw_gid;
        } else {
            uid = ::geteuid();
            gid = ::getegid();
        }
        home = dir / "user";
        fs::create_directory(home);
        ASSERT_EQ(::chown(home.c_str(), uid, gid), 0);
    }

    // A file in the user's folder with the given owner and mode.
    fs::path Prepare(const std::string &name, const Bytes &content, fs::perms mode, bool ownedByUser) {
        const fs::path p = home / name;
        Put(p, content);
        if (ownedByUser) {
            // Without ownedByUser the file keeps the test process's owner. That makes it someone
            // else's file only when the process runs as root.
            EXPECT_EQ(::chown(p.c_str(), uid, gid), 0);
        }
        fs::permissions(p, mode);
        return p;
    }

    // WriteSyxFile as the unprivileged user.
    SyxWriteResult WriteAsUser(const fs::path &p, const Bytes &bytes) {
        // Without root the test process already is the unprivileged user, so it writes directly.
        if (!asRoot) return WriteSyxFile(p, bytes);
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return {false, "no pipe"};
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            // Supplementary groups and the group are dropped before the user id, because after
            // setuid to an unprivileged user the process may no longer change them. Any failure
            // here exits with 2.
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(2);
            const SyxWriteResult w = WriteSyxFile(p, bytes);
            // The report is one character, 1 for ok or 0 for failure, followed by the error text.
            // _exit keeps the child from running the exit handlers it inherited from the parent.
            const std::string report = (w.ok ? "1" : "0") + w.error;
            const bool sent = ::write(pipeFds[1], report.data(), report.size()) == ssize_t(report.size());
            ::_exit(sent ? 0 : 3);
        }
        ::close(pipeFds[1]);
        std::string report;
        char buf[256];
        // The parent has closed its own write end, so read returns 0 once the child exits and the
        // child's end closes.
        for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) report.append(buf, std::size_t(n));
        ::close(pipeFds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A failed fork, an abnormal or nonzero exit, or an empty report all become a failure
        // result. Otherwise the first character gives ok and the rest gives the message.
        if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || report.empty())
            return {false, "the child process failed"};
        return {report[0] == '1', report.substr(1)};
    }

    bool asRoot = false;
    uid_t uid = 0;
    gid_t gid = 0;
    fs::path home;
};

// Replacing a file takes only a writable folder, but a file the user may not
// write is refused as writing it would be: named, with the reason, untouched.
TEST_F(SyxFileAsUser, AFileTheUserMayNotWriteIsRefusedAndKept) {
    using P = fs::perms;
    struct Case {
        const char *what;
        const char *file;
        P mode;
        bool ownedByUser;
        bool root; // needs root to prepare
        bool written;
    };
    // Expected outcomes: the user's own 0444 file is refused, someone else's 0644 file is refused,
    // and the user's own 0600 file is replaced.
    const Case cases[] = {
        {"write-protected file of the user's", "protected.syx", P::owner_read | P::group_read | P::others_read, true, false, false},
        {"someone else's file", "others.syx", P::owner_read | P::owner_write | P::group_read | P::others_read, false, true, false},
        {"the user's writable file", "own.syx", P::owner_read | P::owner_write, true, false, true},
    };
    const Bytes old = Pattern(70656, 21);
    const Bytes now = Pattern(70656, 22);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Giving a file to another owner needs root, so that case is skipped when running as an
        // ordinary user.
        if (c.root && !asRoot) continue; // cannot give a file away without root
        const fs::path p = Prepare(c.file, old, c.mode, c.ownedByUser);
        const SyxWriteResult w = WriteAsUser(p, now);
        EXPECT_EQ(w.ok, c.written) << w.error;
        EXPECT_EQ(Get(p), c.written ? now : old);
        // The mode must be the prepared one in every case, whether the file was written or not.
        EXPECT_EQ(fs::status(p).permissions() & P::all, c.mode);
        if (!c.written) {
            EXPECT_NE(w.error.find(p.string()), std::string::npos) << w.error;
            EXPECT_NE(w.error.find("Permission denied"), std::string::npos) << w.error;
        }
        // After the prepared file is removed the user's folder must be empty, which catches a
        // leftover temporary file.
        fs::remove(p);
        EXPECT_TRUE(fs::is_empty(home)) << "temporary file left behind";
    }
    // A new file in the user's folder is written as ever.
    const SyxWriteResult w = WriteAsUser(home / "new.syx", now);
    ASSERT_TRUE(w.ok) << w.error;
    EXPECT_EQ(Get(home / "new.syx"), now);
}
#endif

TEST_F(SyxFile, SavedImageOpensToTheSameImage) {
    auto m = std::make_unique<Module1>();
    m->InitialLoad();
    m->ArrangeData();
    // This changed byte of SysExBuffer must survive the round trip through the file.
    m->SysExBuffer[100][104] = 'Z';
    m->MakeOutputFile();
    const Bytes first(m->OutBuffer.begin(), m->OutBuffer.end());
    const fs::path p = dir / "saved.syx";
    ASSERT_TRUE(WriteSyxFile(p, first).ok);
    // The saved output has the one length that ReadSyxFile accepts.
    EXPECT_EQ(fs::file_size(p), 70656u);

    auto n = std::make_unique<Module1>();
    const SyxReadResult r = ReadSyxFile(p);
    ASSERT_TRUE(r.ok()) << r.error;
    // A fresh Module1 that accepts the read bytes must end with the same SysExBuffer, and
    // producing its output again must give the very bytes that were written.
    ASSERT_TRUE(n->AcceptIncoming(r.bytes));
    EXPECT_EQ(n->SysExBuffer, m->SysExBuffer);
    n->MakeOutputFile();
    EXPECT_EQ(Bytes(n->OutBuffer.begin(), n->OutBuffer.end()), first);
}

} // namespace
} // namespace varlox
