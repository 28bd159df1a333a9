// Validation, acceptance, serialisation and change detection of the data image.
#include "data/Module1.h"
#include "data/Packet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace varlox {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Byte b of packet k in a serialised image.
std::uint8_t &At(Bytes &img, int k, int b) { return img.at(138 * k + b); }
// Data byte j of packet k in a serialised image.
std::uint8_t &DataAt(Bytes &img, int k, int j) { return At(img, k, 9 + j); }

// A well-formed incoming image, built by hand from the packet format: every
// data byte differs from the built-in defaults, titles are printable.
Bytes MakeImage() {
    // The image is 512 packets of 138 bytes. Each packet holds F0, the three identifier bytes, 00,
    // 06, the command byte 7F, the packet number as high and low seven-bit bytes, 128 data bytes
    // and a closing F7.
    Bytes img(70656);
    for (int k = 0; k < 512; ++k) {
        At(img, k, 0) = 0xF0;
        At(img, k, 1) = kManufacturerId[0];
        At(img, k, 2) = kManufacturerId[1];
        At(img, k, 3) = kManufacturerId[2];
        At(img, k, 4) = 0x00;
        At(img, k, 5) = 0x06;
        At(img, k, 6) = 0x7F;
        At(img, k, 7) = static_cast<std::uint8_t>(k / 128);
        At(img, k, 8) = static_cast<std::uint8_t>(k % 128);
        // The % 128 keeps every data byte seven-bit: packet 0 starts 1, 2, 3 and packet 1 starts
        // 4, 5, 6.
        for (int j = 0; j < 128; ++j) DataAt(img, k, j) = static_cast<std::uint8_t>((3 * k + j + 1) % 128);
        At(img, k, 137) = 0xF7;
    }
    // Packets 0 to 360 carry a twelve-byte title at data bytes 104 to 115, and packets 361 to 459
    // at data bytes 48 to 59. Letters of both cases lie inside the kept range 32 to 125 that the
    // title tests rely on.
    for (int k = 0; k <= 360; ++k)
        for (int j = 104; j < 116; ++j) DataAt(img, k, j) = static_cast<std::uint8_t>('A' + (k + j) % 26);
    for (int k = 361; k <= 459; ++k)
        for (int j = 48; j < 60; ++j) DataAt(img, k, j) = static_cast<std::uint8_t>('a' + (k + j) % 26);
    return img;
}

// The live image is the accepted defaults with one edit on top.
class Image : public ::testing::Test {
protected:
    // InitialLoad and ArrangeData give the default image. The edit to packet 7 and SysExType = 1
    // then mark the live state, and before is copied after them so every comparison starts from
    // the edited state.
    void SetUp() override {
        m = std::make_unique<Module1>();
        m->InitialLoad();
        m->ArrangeData();
        m->SysExBuffer[7][3] = 99;
        m->SysExType = 1;
        before = std::make_unique<Module1>(*m);
    }
    // Checked after every refusal: data buffer, snapshot, file buffer, type and change flag must
    // all equal the copy taken in SetUp.
    void ExpectLiveImageUntouched() const {
        EXPECT_EQ(m->SysExBuffer, before->SysExBuffer);
        EXPECT_EQ(m->SysExBufferOld, before->SysExBufferOld);
        EXPECT_EQ(m->FileBuffer, before->FileBuffer);
        EXPECT_EQ(m->SysExType, 1);
        EXPECT_EQ(m->ChangeCheck, before->ChangeCheck);
    }
    // MakeOutputFile writes into OutBuffer; copying it into Bytes lets it be compared with whole
    // images from MakeImage.
    Bytes Serialised() {
        m->MakeOutputFile();
        return Bytes(m->OutBuffer.begin(), m->OutBuffer.end());
    }

    std::unique_ptr<Module1> m;
    std::unique_ptr<Module1> before;
};

struct Corruption {
    const char *name;
    std::function<void(Bytes &)> apply;
};

// Each case breaks one rule of the format laid out in MakeImage and must be refused. The rules are
// the F0 and F7 frame, the identifier, the 00 and 06 bytes, the 7F command, the packet order, and
// seven-bit data outside titles. Swapping packets 0 and 1 leaves each packet well-formed but puts
// packet number 1 at position 0. Byte 116 lies one past a preset title, so 128 there is refused
// rather than blanked.
TEST_F(Image, CorruptedImagesAreRefusedAndTheLiveImageStays) {
    const Corruption cases[] = {
        {"first byte not F0", [](Bytes &i) { At(i, 0, 0) = 0xF1; }},
        {"last packet without F0", [](Bytes &i) { At(i, 511, 0) = 0x00; }},
        {"identifier byte 1", [](Bytes &i) { At(i, 5, 1) = 0x01; }},
        {"identifier byte 2", [](Bytes &i) { At(i, 5, 2) ^= 0x01; }},
        {"identifier byte 3", [](Bytes &i) { At(i, 5, 3) ^= 0x40; }},
        {"byte 4 not 00", [](Bytes &i) { At(i, 9, 4) = 0x01; }},
        {"byte 5 not 06", [](Bytes &i) { At(i, 9, 5) = 0x07; }},
        {"command byte 10 instead of 7F", [](Bytes &i) { At(i, 5, 6) = 0x10; }},
        {"packet 300 ends in 00", [](Bytes &i) { At(i, 300, 137) = 0x00; }},
        {"last packet ends in 00", [](Bytes &i) { At(i, 511, 137) = 0x00; }},
        {"packets 0 and 1 swapped",
         [](Bytes &i) { std::swap_ranges(i.begin(), i.begin() + 138, i.begin() + 138); }},
        {"packets 200 and 300 swapped",
         [](Bytes &i) { std::swap_ranges(i.begin() + 138 * 200, i.begin() + 138 * 201, i.begin() + 138 * 300); }},
        {"packet number low byte off by one", [](Bytes &i) { At(i, 7, 8) = 8; }},
        {"packet number high byte wrong", [](Bytes &i) { At(i, 400, 7) = 2; }},
        {"preset data byte 200", [](Bytes &i) { DataAt(i, 42, 10) = 200; }},
        {"song slot byte 128", [](Bytes &i) { DataAt(i, 361, 0) = 128; }},
        {"reserved packet byte 255", [](Bytes &i) { DataAt(i, 505, 127) = 255; }},
        {"utility byte 130", [](Bytes &i) { DataAt(i, 511, 18) = 130; }},
        {"byte next to a title 128", [](Bytes &i) { DataAt(i, 0, 116) = 128; }},
        // Only titles are blanked: the same byte numbers in other records are data.
        {"song byte 104 = 200", [](Bytes &i) { DataAt(i, 400, 104) = 200; }},
        {"preset byte 50 = 200", [](Bytes &i) { DataAt(i, 10, 50) = 200; }},
        {"set list byte 48 = 200", [](Bytes &i) { DataAt(i, 460, 48) = 200; }},
        {"global MIDI byte 110 = 128", [](Bytes &i) { DataAt(i, 510, 110) = 128; }},
    };
    // Each case starts from a fresh image and resets ErrorCheck to 0, so the expected 1 shows that
    // this call raised it.
    for (const Corruption &c : cases) {
        SCOPED_TRACE(c.name);
        Bytes img = MakeImage();
        c.apply(img);
        m->ErrorCheck = 0;
        EXPECT_FALSE(m->AcceptIncoming(img));
        EXPECT_EQ(m->ErrorCheck, 1);
        ExpectLiveImageUntouched();

        // CheckInput on its own reports the same.
        std::copy(img.begin(), img.end(), m->InBuffer.begin());
        // CheckInput reads InBuffer rather than an argument, so the input is copied there first.
        // It must reach the same verdict and also leave the live image alone.
        m->CheckInput();
        EXPECT_EQ(m->ErrorCheck, 1);
        ExpectLiveImageUntouched();
    }
}

// The image is tried empty, one byte short and one byte long, with resize padding the long one
// with F7. Any length but 70656 is refused before InBuffer or FileBufferTest is written.
TEST_F(Image, WrongLengthsAreRefusedWithoutTouchingTheBuffers) {
    for (std::size_t n : {std::size_t{0}, std::size_t{70655}, std::size_t{70657}}) {
        Bytes img = MakeImage();
        img.resize(n, 0xF7);
        EXPECT_FALSE(m->AcceptIncoming(img));
        EXPECT_EQ(m->ErrorCheck, 1);
        EXPECT_EQ(m->InBuffer, before->InBuffer);
        EXPECT_EQ(m->FileBufferTest, before->FileBufferTest);
        ExpectLiveImageUntouched();
    }
}

// Refused for the 00 ending packet 300. Yet both bad title bytes have already become 32 in
// FileBufferTest, while the bad end byte is kept: titles are cleaned whatever the verdict.
TEST_F(Image, ARefusalStillCleansEveryTitleOfTheStagingImage) {
    Bytes img = MakeImage();
    At(img, 300, 137) = 0x00;
    DataAt(img, 0, 104) = 0;
    DataAt(img, 400, 59) = 126;
    ASSERT_FALSE(m->AcceptIncoming(img));
    EXPECT_EQ(m->FileBufferTest[0][9 + 104], 32);
    EXPECT_EQ(m->FileBufferTest[400][9 + 59], 32);
    EXPECT_EQ(m->FileBufferTest[300][137], 0x00);
}

// A refusal at the very first packet: the whole input is still copied and
// every title cleaned, nothing else of the staging image is changed.
TEST_F(Image, ARefusalAtPacketZeroStillStagesTheWholeInput) {
    Bytes img = MakeImage();
    At(img, 0, 0) = 0xF1;
    DataAt(img, 360, 115) = 0x7E;
    DataAt(img, 459, 48) = 0x01;
    DataAt(img, 511, 5) = 0x7E;  // no title in the utility record: kept
    std::copy(img.begin(), img.end(), m->InBuffer.begin());
    m->CheckInput();
    ASSERT_EQ(m->ErrorCheck, 1);
    // Only the two title bytes change in the expected staging image: 0x7E (126) and 0x01 both lie
    // outside 32 to 125.
    Bytes want = img;
    DataAt(want, 360, 115) = 32;
    DataAt(want, 459, 48) = 32;
    for (int k = 0; k < 512; ++k)
        for (int b = 0; b < 138; ++b) ASSERT_EQ(m->FileBufferTest[k][b], At(want, k, b)) << k << "," << b;
    ExpectLiveImageUntouched();
}

// CheckInput's verdict concerns only its own bytes: it clears an earlier one itself.
TEST_F(Image, CheckInputClearsAnEarlierVerdict) {
    const Bytes img = MakeImage();
    std::copy(img.begin(), img.end(), m->InBuffer.begin());
    // Starting from 1 shows that CheckInput writes 0 on a valid image instead of only ever raising
    // the flag.
    m->ErrorCheck = 1;
    m->CheckInput();
    EXPECT_EQ(m->ErrorCheck, 0);
}

TEST_F(Image, AValidImageAfterARefusalIsAccepted) {
    Bytes bad = MakeImage();
    At(bad, 0, 0) = 0;
    ASSERT_FALSE(m->AcceptIncoming(bad));
    ASSERT_EQ(m->ErrorCheck, 1);
    EXPECT_TRUE(m->AcceptIncoming(MakeImage()));
    EXPECT_EQ(m->ErrorCheck, 0);
}

// Title bytes outside 32 to 125 are not refused; they arrive as 32 in both the live buffer and the
// snapshot. The cases hit the first and last title bytes of presets (104, 115) and songs (48, 59).
TEST_F(Image, TitleBytesOutsideThePrintableRangeArriveAsBlanks) {
    struct Case { int packet, byte, value; };
    const Case cases[] = {
        {0, 104, 0}, {17, 110, 126}, {359, 115, 127}, {360, 108, 200}, {360, 104, 31},
        {361, 48, 0}, {420, 53, 126}, {459, 59, 255},
    };
    Bytes img = MakeImage();
    for (const Case &c : cases) DataAt(img, c.packet, c.byte) = static_cast<std::uint8_t>(c.value);
    ASSERT_TRUE(m->AcceptIncoming(img));
    for (const Case &c : cases) {
        EXPECT_EQ(m->SysExBuffer[c.packet][c.byte], 32) << c.packet << "," << c.byte;
        EXPECT_EQ(m->SysExBufferOld[c.packet][c.byte], 32);
    }
    // The edge values 32 and 125 are kept.
    Bytes edge = MakeImage();
    // 32 and 125 bound the kept range; 31 and 126 just outside it are blanked above.
    DataAt(edge, 3, 104) = 32;
    DataAt(edge, 3, 105) = 125;
    ASSERT_TRUE(m->AcceptIncoming(edge));
    EXPECT_EQ(m->SysExBuffer[3][104], 32);
    EXPECT_EQ(m->SysExBuffer[3][105], 125);
}

// Blanking depends on both the packet's kind and the byte's place. Each edit below is a title
// position of another kind of record, or one byte outside a title, and keeps even values such as 0
// and 126.
TEST_F(Image, OnlyTitleBytesAreCleaned) {
    Bytes img = MakeImage();
    // Same byte numbers as titles, but in records that have no title there.
    DataAt(img, 470, 104) = 0;  // set list
    DataAt(img, 505, 50) = 0;   // reserved
    DataAt(img, 510, 48) = 126;  // global MIDI record
    DataAt(img, 511, 104) = 127; // utility record
    DataAt(img, 0, 103) = 0;    // just before a preset title
    DataAt(img, 0, 116) = 0;    // just after it
    DataAt(img, 361, 47) = 0;   // just before a song title
    DataAt(img, 361, 60) = 0;   // just after it
    DataAt(img, 400, 104) = 0;  // a preset title's place in a song record
    DataAt(img, 10, 50) = 0;    // a song title's place in a preset record
    DataAt(img, 360, 59) = 126; // ... in the global preset
    DataAt(img, 460, 48) = 1;   // ... in the first set list
    ASSERT_TRUE(m->AcceptIncoming(img));
    EXPECT_EQ(m->SysExBuffer[470][104], 0);
    EXPECT_EQ(m->SysExBuffer[505][50], 0);
    EXPECT_EQ(m->SysExBuffer[510][48], 126);
    EXPECT_EQ(m->SysExBuffer[511][104], 127);
    EXPECT_EQ(m->SysExBuffer[0][103], 0);
    EXPECT_EQ(m->SysExBuffer[0][116], 0);
    EXPECT_EQ(m->SysExBuffer[361][47], 0);
    EXPECT_EQ(m->SysExBuffer[361][60], 0);
    EXPECT_EQ(m->SysExBuffer[400][104], 0);
    EXPECT_EQ(m->SysExBuffer[10][50], 0);
    EXPECT_EQ(m->SysExBuffer[360][59], 126);
    EXPECT_EQ(m->SysExBuffer[460][48], 1);
}

// Packets 500 to 509 get arbitrary seven-bit bytes. The whole output, headers included, must equal
// the input.
TEST_F(Image, ReservedPacketsPassThroughUnchanged) {
    Bytes img = MakeImage();
    for (int k = 500; k <= 509; ++k)
        for (int j = 0; j < 128; ++j) DataAt(img, k, j) = static_cast<std::uint8_t>((k * 7 + j * 13) % 128);
    ASSERT_TRUE(m->AcceptIncoming(img));
    const Bytes out = Serialised();
    EXPECT_EQ(out, img);
}

// A low byte of 200 is not seven-bit, yet the image is accepted: only 128 * high + low is compared
// with the packet's position.
TEST_F(Image, OnlyThePacketNumberCountsNotEachByte) {
    Bytes img = MakeImage();
    At(img, 200, 7) = 0;
    At(img, 200, 8) = 200; // 128 * 0 + 200
    ASSERT_TRUE(m->AcceptIncoming(img));
    EXPECT_EQ(m->ErrorCheck, 0);
    // The packet number is written afresh when serialising.
    const Bytes out = Serialised();
    // The output writes 200 as high 1 and low 72 (128 + 72), so it differs from the accepted input
    // here.
    EXPECT_EQ(out[138 * 200 + 7], 1);
    EXPECT_EQ(out[138 * 200 + 8], 72);
}

// ChangeCheck is set to 1 first to show that acceptance leaves it. Data bytes land in SysExBuffer
// and SysExBufferOld at [k][j], and whole packets in FileBuffer.
TEST_F(Image, AcceptanceReplacesImageAndSnapshotAndNothingElse) {
    const Bytes img = MakeImage();
    m->ChangeCheck = 1;
    ASSERT_TRUE(m->AcceptIncoming(img));
    for (int k = 0; k < 512; ++k)
        for (int j = 0; j < 128; ++j) {
            ASSERT_EQ(m->SysExBuffer[k][j], img[138 * k + 9 + j]);
            ASSERT_EQ(m->SysExBufferOld[k][j], img[138 * k + 9 + j]);
        }
    for (int k = 0; k < 512; ++k)
        for (int b = 0; b < 138; ++b) ASSERT_EQ(m->FileBuffer[k][b], img[138 * k + b]);
    EXPECT_EQ(m->SysExType, 1);   // the caller's business
    EXPECT_EQ(m->ChangeCheck, 1); // only SysExChange writes it
}

TEST_F(Image, RoundTripIsByteIdentical) {
    const Bytes img = MakeImage();
    ASSERT_TRUE(m->AcceptIncoming(img));
    const Bytes out = Serialised();
    EXPECT_EQ(out, img);
    ASSERT_TRUE(m->AcceptIncoming(out));
    EXPECT_EQ(Serialised(), img);
}

// (old + 5) % 128 changes the byte yet keeps it seven-bit. The output carries the edit, while the
// snapshot, ChangeCheck and SysExType keep their values.
TEST_F(Image, SerialisationCarriesEditsButKeepsSnapshotAndFlags) {
    ASSERT_TRUE(m->AcceptIncoming(MakeImage()));
    const std::uint8_t old = m->SysExBuffer[12][40];
    const std::uint8_t edit = static_cast<std::uint8_t>((old + 5) % 128);
    m->SysExBuffer[12][40] = edit;
    m->ChangeCheck = 0;
    const Bytes out = Serialised();
    EXPECT_EQ(out[138 * 12 + 9 + 40], edit);
    EXPECT_EQ(m->SysExBufferOld[12][40], old);
    EXPECT_EQ(m->ChangeCheck, 0);
    EXPECT_EQ(m->SysExType, 1);
}

// With a data byte of 200 in the live image, every serialised data byte must still be below 128,
// and the output must pass AcceptIncoming.
TEST_F(Image, SerialisedDataBytesAreAlwaysSevenBit) {
    m->SysExBuffer[3][3] = 200; // no editor may do this; the file must stay valid all the same
    const Bytes out = Serialised();
    for (int k = 0; k < 512; ++k)
        for (int j = 0; j < 128; ++j) ASSERT_LT(out[138 * k + 9 + j], 128) << k << "," << j;
    EXPECT_TRUE(m->AcceptIncoming(out));
}

// Right after acceptance the live image equals the snapshot, so SysExChange gives 0. Each case
// raises one byte by one modulo 128 (127 becomes 0), then restores it. The flag must go to 1 and
// back to 0, so SysExChange recomputes it on each call.
TEST_F(Image, ChangeDetectionSeesEverySingleDataByte) {
    ASSERT_TRUE(m->AcceptIncoming(MakeImage()));
    m->SysExChange();
    EXPECT_EQ(m->ChangeCheck, 0);
    struct Case { int packet, byte; };
    const Case cases[] = {{0, 0}, {0, 127}, {200, 64}, {360, 115}, {459, 59},
                          {499, 127}, {500, 0}, {505, 77}, {509, 127}, {510, 120}, {511, 127}};
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.packet << "," << c.byte);
        const std::uint8_t old = m->SysExBuffer[c.packet][c.byte];
        m->SysExBuffer[c.packet][c.byte] = static_cast<std::uint8_t>((old + 1) % 128);
        m->SysExChange();
        EXPECT_EQ(m->ChangeCheck, 1);
        m->SysExBuffer[c.packet][c.byte] = old;
        m->SysExChange();
        EXPECT_EQ(m->ChangeCheck, 0);
    }
}

// BitTest leaves its answer in BitTestReturn. 82 is binary 1010010, so bits 6 and 4 are set and
// bit 5 is clear; 256 has bit 0 clear.
TEST(BitTest, AnswersEachBit) {
    auto m = std::make_unique<Module1>();
    struct Case { std::int64_t value, bit, want; };
    const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {2, 1, 1}, {16, 4, 1}, {48, 5, 1},
                          {48, 6, 0}, {82, 6, 1}, {82, 4, 1}, {82, 5, 0}, {127, 6, 1}, {128, 7, 1},
                          {255, 3, 1}, {256, 0, 0}};
    for (const Case &c : cases) {
        m->BitTest(c.value, c.bit);
        EXPECT_EQ(m->BitTestReturn, c.want) << c.value << " bit " << c.bit;
    }
}

} // namespace
} // namespace varlox
