// Splitting a firmware file into the messages that the update sends.
#include "transfers/core/FirmwareSplitter.h"

#include "FirmwareBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace transfers {
namespace {

namespace fs = std::filesystem;
using namespace firmwarebytes;
using Status = FirmwareSplit::Status;

// Appends `part` to itself `times` times, e.g. {F0, F7} three times gives six bytes; zero times
// gives an empty file. The reserve sizes the result once, which matters for the 100002-message
// cases.
Bytes repeat(const Bytes &part, std::size_t times)
{
    Bytes all;
    all.reserve(part.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The messages as the update sends them: each row through its F7. Every
// row must hold only zero bytes after its F7.
std::vector<Bytes> sent(const FirmwareMessages &m)
{
    std::vector<Bytes> out;
    // Rows and ends must pair up one to one; the loop below stops at the shorter of the two, so a
    // mismatch fails here without indexing past either vector.
    EXPECT_EQ(m.rows.size(), m.ends.size());
    for (std::size_t k = 0; k < m.rows.size() && k < m.ends.size(); ++k) {
        const auto &row = m.rows[k];
        // ends[k] is the index of the row's F7, so the message is row[0..last]; a 20-byte message
        // has last 19.
        const auto last = static_cast<std::size_t>(m.ends[k]);
        EXPECT_LT(last, row.size());
        EXPECT_EQ(row[last], 0xF7) << "message " << k;
        EXPECT_TRUE(std::all_of(row.begin() + last + 1, row.end(), [](std::uint8_t b) { return b == 0; }))
            << "message " << k;
        // Copies the message through its F7 inclusive, dropping the zero padding, so the result
        // compares directly with the bytes the case put in the file.
        out.emplace_back(row.begin(), row.begin() + last + 1);
    }
    return out;
}

struct SplitCase {
    // Also the test's name, through PrintTo and the instantiation's name generator, so it may hold
    // only letters, digits and underscores.
    std::string name;
    Bytes file;
    Status status;
    std::vector<Bytes> messages; // for Ok: what is sent, in order
    // Whether the split reports that it stopped at an end message.
    bool endMessage = false;
    // Bytes that lie outside any message before the last kept F7. In
    // StrayBytesBetweenMessagesAreDropped that is 2 + 3 + 2 = 7; the 01 F7 run has an F7 but no
    // F0, so it counts as stray.
    std::size_t stray = 0;
    // Bytes after the last kept F7 that no F7 closes. In StrayRunThenTrailingBytes, 05 F7 are 2
    // stray bytes and 06 F0 07 are 3 trailing bytes.
    std::size_t trailing = 0;
};

// gtest prints a failing parameter with this, showing only the case name instead of dumping up to
// 100001 messages.
void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.name; }

std::vector<SplitCase> splitCases()
{
    const Bytes a = message(20, 1), b = message(30, 2), c = message(25, 3), d = message(18, 4);
    const Bytes end = endMessage();
    // The shortest possible message, F0 then F7, used to reach the message-count limit cheaply.
    const Bytes tiny = {0xF0, 0xF7};
    // A short message followed by one whose bytes lie at file positions 13
    // and 14 and read "0" "1" there: the short message has no byte 13 or 14.
    Bytes next = message(24, 5);
    // shortFirst is 3 bytes long, so next[10] lands at file position 13 and next[11] at 14.
    next[10] = '0';
    next[11] = '1';
    const Bytes shortFirst = {0xF0, 0x01, 0xF7};
    // One stray byte before a message whose bytes 12 and 13 read "0" "1":
    // counted from the stray byte they would stand at 13 and 14.
    Bytes shifted = message(24, 6);
    // After the one stray byte, shifted[12] is at file position 13. Counted from shifted's own F0
    // it is at 12, so shifted must not be taken for an end message.
    shifted[12] = '0';
    shifted[13] = '1';
    // "0" at 13 and the F7 at 14; then the shortest possible end message.
    Bytes endAt14 = message(15, 7);
    endAt14[13] = '0';
    // A status byte inside a message: the library would cut it there.
    Bytes broken = message(20, 8);
    broken[9] = 0x90;
    // The end message as the last of as many messages as can be sent.
    std::vector<Bytes> upToEnd(100000, tiny);
    upToEnd.push_back(end);

    // Limits worked out: 141 bytes is kept and 142 refused; 100001 messages are kept and 100002
    // refused. In MostMessagesKept the unclosed F0 01 counts as 2 trailing bytes. In
    // EndMessageThirdOfFive nothing after the end message is sent or counted, so trailing stays 0
    // even though F0 05 follows it.
    return {
        {"EmptyFile", {}, Status::NoMessage, {}},
        {"NoF7", {0xF0, 0x01, 0x02, 0x03}, Status::NoMessage, {}},
        {"F7sWithoutAnyF0", {0x01, 0x02, 0xF7, 0x03, 0xF7, 0x04}, Status::NoMessage, {}},
        {"OneMessage", a, Status::Ok, {a}},
        {"EndMessageThirdOfFive", join({a, b, end, c, d, {0xF0, 0x05}}), Status::Ok, {a, b, end}, true},
        {"StrayBytesBetweenMessagesAreDropped",
         join({{0x0D, 0x0A}, a, {0x0D, 0x0A, 0x00}, b, {0x01, 0xF7}, c}), Status::Ok, {a, b, c}, false, 7},
        {"TrailingBytesAreDropped", join({a, {0xF0, 0x01, 0x02, 0x03}}), Status::Ok, {a}, false, 0, 4},
        {"StrayRunThenTrailingBytes", join({a, {0x05, 0xF7, 0x06, 0xF0, 0x07}}), Status::Ok, {a}, false, 2, 3},
        {"LargestMessageKept", message(141), Status::Ok, {message(141)}},
        {"MessageOneByteLongerRefused", join({a, message(142), b}), Status::MessageTooLong, {}},
        {"MostMessagesKept", join({repeat(tiny, 100001), {0xF0, 0x01}}), Status::Ok,
         std::vector<Bytes>(100001, tiny), false, 0, 2},
        {"OneMessageMoreRefused", repeat(tiny, 100002), Status::TooManyMessages, {}},
        {"EndMessageAtTheLimitStopsInTime", join({repeat(tiny, 100000), end, repeat(tiny, 5)}), Status::Ok,
         upToEnd, true},
        {"ShortMessageNeverReadsTheNextMessage", join({shortFirst, next, a}), Status::Ok, {shortFirst, next, a}},
        {"EndTestCountsFromTheF0", join({{0x00}, shifted, a}), Status::Ok, {shifted, a}, false, 1},
        {"EndMessageAfterStrayBytes", join({{0x00, 0x00}, end, a}), Status::Ok, {end}, true, 2},
        {"BrokenMessageRefused", join({a, broken, b}), Status::BrokenMessage, {}},
        {"AByteOfExactly80HexBreaksAMessage", {0xF0, 0x01, 0x80, 0x02, 0xF7}, Status::BrokenMessage, {}},
        {"BytesOf80HexOrMoreBetweenMessagesAreStray", join({a, {0x90, 0xF8, 0x01}, b}), Status::Ok, {a, b}, false, 3},
        {"BrokenTrailingBytesAreNotSent", join({a, {0xF0, 0x01, 0x90, 0x02}}), Status::Ok, {a}, false, 0, 4},
        {"NothingAfterTheEndMessageIsLookedAt", join({a, end, broken}), Status::Ok, {a, end}, true},
        {"F7AtPosition14IsNoEnd", join({endAt14, endMessage(16), a}), Status::Ok, {endAt14, endMessage(16)}, true},
    };
}

class FirmwareSplitting : public ::testing::TestWithParam<SplitCase> {};

TEST_P(FirmwareSplitting, SendsEachMessageFromItsF0)
{
    const SplitCase &c = GetParam();
    const FirmwareSplit r = splitFirmware(c.file);
    // ASSERT stops the test on a wrong status, so the message checks below never run against the
    // wrong outcome; the split's error text is printed with the failure.
    ASSERT_EQ(r.status, c.status) << r.error;
    // Every refusal must explain itself and hand back no rows to send.
    if (!r.ok()) {
        EXPECT_FALSE(r.error.empty());
        EXPECT_TRUE(r.messages.rows.empty());
        return;
    }
    EXPECT_TRUE(r.error.empty());
    // line() is the index of the last message, so it equals the count minus one; a single message
    // gives 0.
    EXPECT_EQ(r.messages.line(), static_cast<std::int64_t>(c.messages.size()) - 1);
    // EXPECT_TRUE on == reports only the expression, not the up to 100001 byte vectors.
    EXPECT_TRUE(sent(r.messages) == c.messages);
    EXPECT_EQ(r.endMessage, c.endMessage);
    EXPECT_EQ(r.strayBytes, c.stray);
    EXPECT_EQ(r.trailingBytes, c.trailing);
}

INSTANTIATE_TEST_SUITE_P(Cases, FirmwareSplitting, ::testing::ValuesIn(splitCases()),
                         [](const auto &info) { return info.param.name; });

TEST(FirmwareSplitReasons, SayWhichMessageAndWhichLimit)
{
    // The first message holds bytes 0-19, so the 142-byte message is message 2 and starts at byte
    // 20. The error must name both its length and the 141-byte limit.
    const FirmwareSplit tooLong = splitFirmware(join({message(20), message(142)}));
    EXPECT_NE(tooLong.error.find("message 2 "), std::string::npos) << tooLong.error;
    EXPECT_NE(tooLong.error.find("from byte 20 "), std::string::npos) << tooLong.error;
    EXPECT_NE(tooLong.error.find("142 bytes"), std::string::npos) << tooLong.error;
    EXPECT_NE(tooLong.error.find("141 bytes"), std::string::npos) << tooLong.error;

    const FirmwareSplit tooMany = splitFirmware(repeat({0xF0, 0xF7}, 100002));
    EXPECT_NE(tooMany.error.find("100001"), std::string::npos) << tooMany.error;

    Bytes broken = message(20);
    broken[6] = 0xF8;
    // message(20) takes bytes 0-19 and the stray 00 is byte 20, so broken starts at byte 21 and
    // its F8 at index 6 sits at file byte 27.
    const FirmwareSplit realTime = splitFirmware(join({message(20), {0x00}, broken}));
    EXPECT_NE(realTime.error.find("message 2 (from byte 21 of the file)"), std::string::npos) << realTime.error;
    EXPECT_NE(realTime.error.find("byte 27 of the file is F8 hex, a real-time byte"), std::string::npos)
        << realTime.error;

    const FirmwareSplit none = splitFirmware({});
    EXPECT_NE(none.error.find("no complete System Exclusive message"), std::string::npos) << none.error;
}

// Each file gets fresh rows: a short message never finds the "0" "1" that a
// longer message of an earlier file left at positions 13 and 14 of its row.
TEST(FirmwareStore, AShortMessageAfterALongOneOfAnEarlierFileIsNoEndMessage)
{
    auto m = std::make_unique<varlox::Module1>();
    // The split stops at the end message, so the trailing message(20) is not kept and FirmwareLine
    // is 0.
    FirmwareSplit first = splitFirmware(join({endMessage(40), message(20)}));
    ASSERT_TRUE(first.ok());
    storeFirmware(*m, std::move(first.messages));
    EXPECT_EQ(m->FirmwareLine, 0);
    ASSERT_EQ(m->FirmwareBuffer.size(), 1u);
    // Byte 13 of the stored end-message row reads '0'. This is the value the short message of the
    // next file must not inherit.
    EXPECT_EQ(m->FirmwareBuffer[0][13], '0');

    const Bytes shortOne = {0xF0, 0x01, 0x02, 0xF7};
    const Bytes after = message(30);
    FirmwareSplit second = splitFirmware(join({shortOne, after}));
    ASSERT_TRUE(second.ok());
    storeFirmware(*m, std::move(second.messages));
    EXPECT_EQ(m->FirmwareLine, 1);
    ASSERT_EQ(m->FirmwareBuffer.size(), 2u);
    // FirmwareRow holds each row's F7 index: 3 for the 4-byte message and 29 for the 30-byte one.
    ASSERT_EQ(m->FirmwareRow, (std::vector<std::int64_t>{3, 29}));
    EXPECT_TRUE(std::equal(shortOne.begin(), shortOne.end(), m->FirmwareBuffer[0].begin()));
    // Row 0 reads zero at byte 13, so storing the second file replaced the row instead of writing
    // over the old one.
    EXPECT_EQ(m->FirmwareBuffer[0][13], 0);
    EXPECT_TRUE(std::equal(after.begin(), after.end(), m->FirmwareBuffer[1].begin()));
}

// ---- reading the file ---------------------------------------------------------

class FirmwareFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        // Two random_device draws give each test its own folder, so runs do not see each other's
        // files.
        dir = fs::temp_directory_path() / ("firmware_test_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
    }
    void TearDown() override
    {
        // The error_code overload keeps a failed cleanup from throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path put(const std::string &name, const Bytes &b) const
    {
        const fs::path p = dir / name;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is used.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char *>(b.data()), std::streamsize(b.size()));
        return p;
    }
    // True when the error text contains the path, so every refusal names its file.
    static bool names(const FirmwareSplit &r, const fs::path &p) { return r.error.find(p.string()) != std::string::npos; }

    fs::path dir;
};

TEST_F(FirmwareFile, IsReadAndSplit)
{
    const Bytes a = message(141, 1), end = endMessage(), unread = message(10);
    // One stray 0A, the largest allowed message, the end message, and a message that is never read
    // because it follows the end message.
    const FirmwareSplit r = readFirmwareFile(put("update.syx", join({{0x0A}, a, end, unread})));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(sent(r.messages) == (std::vector<Bytes>{a, end}));
    EXPECT_TRUE(r.endMessage);
    EXPECT_EQ(r.strayBytes, 1u);
}

TEST_F(FirmwareFile, AMissingFileIsNotFoundWithoutAMessage)
{
    const FirmwareSplit r = readFirmwareFile(dir / "gone.syx");
    EXPECT_EQ(r.status, Status::NotFound);
    // A missing file is reported by status alone, with no error text.
    EXPECT_TRUE(r.error.empty());
}

TEST_F(FirmwareFile, EveryRefusalNamesTheFileAndTheReason)
{
    const fs::path folder = dir / "folder.syx";
    fs::create_directory(folder);
    const fs::path huge = put("huge.syx", {});
    // One byte over the size limit, so the error reads 67108865 bytes, the limit plus one.
    fs::resize_file(huge, kFirmwareMaxFileBytes + 1); // sparse: nothing is written
    const fs::path empty = put("empty.syx", {});
    // 200 bytes exceeds the 141-byte message limit.
    const fs::path longOne = put("long.syx", message(200));

    struct Case {
        fs::path file;
        Status status;
        const char *reason;
    };
    for (const Case &c : {Case{folder, Status::Unreadable, "folder"},
                          Case{huge, Status::FileTooLarge, "67108865 bytes long"},
                          Case{empty, Status::NoMessage, "no complete System Exclusive message"},
                          Case{longOne, Status::MessageTooLong, "200 bytes long"}}) {
        const FirmwareSplit r = readFirmwareFile(c.file);
        EXPECT_EQ(r.status, c.status) << c.file;
        EXPECT_TRUE(names(r, c.file)) << r.error;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
        EXPECT_TRUE(r.messages.rows.empty()) << c.file;
    }
}

} // namespace
} // namespace transfers
