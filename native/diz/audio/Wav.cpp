/*
 * Checks a RIFF/WAVE file chunk by chunk and reports where its samples lie and how they are
 * encoded, touching no sample. The parser walks every chunk, keeps the one "fmt " and one "data"
 * chunk and skips the rest, and only then judges the format.
 */
#include "audio/Wav.h"
#include <cstring>

namespace diz::audio {

namespace {

// In this form the real encoding code sits in the sub-format, not in the first format field.
constexpr uint16_t extensibleFormat = 0xFFFE;

// WAV fields are little-endian.
uint16_t u16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t u32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
bool tagIs(const uint8_t* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

struct Format {
    uint16_t code;
    uint16_t channels;
    uint32_t rate;
    uint16_t blockAlign;
    uint16_t bits;
};

// Field offsets follow the fmt chunk: code 0, channels 2, rate 4, block size 12, bits 14. The
// extensible form needs 40 bytes because its sub-format code sits at offset 24.
std::optional<Format> readFormat(const uint8_t* body, uint32_t size) {
    if (size < 16) return std::nullopt;
    Format f{u16(body), u16(body + 2), u32(body + 4), u16(body + 12), u16(body + 14)};
    // The extensible form names the real encoding in the first two bytes of its sub-format.
    if (f.code == extensibleFormat) {
        if (size < 40) return std::nullopt;
        f.code = u16(body + 24);
    }
    return f;
}

// Block size must be exactly one frame: stereo 16-bit gives 2 * 2 = 4, so a file claiming 6 is
// refused. This also keeps blockAlign at least 1 for the frame division below.
bool acceptable(const Format& f) {
    bool integer = f.code == uint16_t(SampleEncoding::Integer) &&
                   (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    bool floating = f.code == uint16_t(SampleEncoding::Float) && f.bits == 32;
    return (integer || floating) && f.channels >= 1 && f.channels <= maxWavChannels && f.rate >= minWavRate &&
           f.rate <= maxWavRate && f.blockAlign == f.channels * (f.bits / 8);
}

} // namespace

bool looksLikeWav(const uint8_t* data, size_t size) {
    return size >= 12 && tagIs(data, "RIFF") && tagIs(data + 8, "WAVE");
}

// The RIFF size in the header is not trusted (streamed writers leave it wrong); the chunks themselves are.
std::optional<WavInfo> parseWav(const uint8_t* data, size_t size) {
    if (!data || !looksLikeWav(data, size)) return std::nullopt;
    std::optional<Format> format;
    size_t dataOffset = 0, dataBytes = 0;
    bool haveData = false;
    size_t at = 12;
    // The position never passes size (see the break below), so the subtraction cannot wrap. Fewer
    // than 8 trailing bytes are ignored.
    while (size - at >= 8) {
        const uint8_t* header = data + at;
        uint32_t chunkSize = u32(header + 4);
        size_t body = at + 8;
        if (chunkSize > size - body) return std::nullopt;
        if (tagIs(header, "fmt ")) {
            // A second fmt or data chunk makes the file ambiguous, so it is refused.
            if (format) return std::nullopt;
            format = readFormat(data + body, chunkSize);
            if (!format) return std::nullopt;
        } else if (tagIs(header, "data")) {
            if (haveData) return std::nullopt;
            haveData = true;
            dataOffset = body;
            dataBytes = chunkSize;
        }
        // RIFF pads odd-sized chunks to even: a 3-byte body starting at 20 puts the next header at
        // 24.
        at = body + chunkSize + (chunkSize & 1);
        if (at > size) break; // a missing pad byte after the last chunk
    }
    if (!format || !haveData || !acceptable(*format)) return std::nullopt;
    WavInfo info{
        SampleEncoding(format->code), format->channels, format->rate, format->bits,
        format->blockAlign,           dataOffset,       dataBytes,    dataBytes / format->blockAlign};
    return info;
}

} // namespace diz::audio
