// A .syx data image from outside (File Open, the end of DATA LOAD): any bytes
// go through the validation and acceptance the program runs. Most random
// inputs have the wrong length, so the input is also laid over a valid image
// at an offset it chooses, which reaches every packet's checks.
//
// Checked: a refused image changes nothing; an accepted one holds only bytes
// below 128 and titles that show as themselves, and serialising it gives an
// image that is accepted again unchanged.
#include "FuzzSupport.h"

#include "data/Module1.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

using fuzz::require;
using varlox::Module1;

namespace {

// The module as start-up leaves it (the built-in defaults accepted), and
// their serialised image.
const Module1 &pristine()
{
    static const auto m = [] {
        auto p = std::make_unique<Module1>();
        p->InitialLoad();
        p->ArrangeData();
        p->MakeOutputFile();
        return p;
    }();
    return *m;
}

// Accepts `bytes` into a module holding the built-in defaults and checks the outcome.
void acceptAndCheck(Module1 &m, std::span<const std::uint8_t> bytes)
{
    const Module1 &start = pristine();
    m.SysExBuffer = start.SysExBuffer;
    m.SysExBufferOld = start.SysExBufferOld;
    m.FileBuffer = start.FileBuffer;
    if (!m.AcceptIncoming(bytes)) {
        require(m.ErrorCheck == 1 || bytes.size() != varlox::kImageSize);
        require(m.SysExBuffer == start.SysExBuffer && m.SysExBufferOld == start.SysExBufferOld
                && m.FileBuffer == start.FileBuffer);
        return;
    }
    require(m.ErrorCheck == 0);
    for (const auto &row : m.SysExBuffer)
        for (std::uint8_t b : row)
            require(b < 128);
    require(m.SysExBuffer == m.SysExBufferOld);

    // What is accepted serialises into an image that is accepted as it is.
    m.MakeOutputFile();
    static std::vector<std::uint8_t> out;
    out.assign(m.OutBuffer.begin(), m.OutBuffer.end());
    static auto accepted = std::make_unique<decltype(m.SysExBuffer)>();
    *accepted = m.SysExBuffer;
    require(m.AcceptIncoming(out));
    require(m.SysExBuffer == *accepted);
    m.SysExChange();
    require(m.ChangeCheck == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const auto m = std::make_unique<Module1>();
    const std::span<const std::uint8_t> input(data, size);
    acceptAndCheck(*m, input);

    // The input laid over the default image: its first three bytes choose the offset.
    if (size < 3)
        return 0;
    static std::vector<std::uint8_t> image;
    image.assign(pristine().OutBuffer.begin(), pristine().OutBuffer.end());
    const std::size_t offset = (std::size_t(data[0]) << 16 | std::size_t(data[1]) << 8 | data[2]) % image.size();
    const std::size_t length = std::min(size - 3, image.size() - offset);
    std::memcpy(image.data() + offset, data + 3, length);
    acceptAndCheck(*m, image);
    return 0;
}
