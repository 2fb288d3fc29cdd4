// zlib compression of a byte array's content. Both directions build the result in a new storage block
// and adopt it only on success, so a failure leaves the array as it was.
#include "diz/utils/ByteArray.h"
#include "dizrt/Thrown.h"
#include <algorithm>
#include <climits>
#include <zlib.h>

namespace diz::utils {

namespace {

constexpr int compressionLevel = 8;
constexpr int64_t inflateChunk = 65536;

// Ends the stream on every way out, a thrown value included.
struct Deflating {
    z_stream stream{};
    ~Deflating() { deflateEnd(&stream); }
};
struct Inflating {
    z_stream stream{};
    ~Inflating() { inflateEnd(&stream); }
};

[[noreturn]] void throwDecompressionFailed(int result, const char* message) {
    const char* reason = message;
    if (!reason) {
        switch (result) {
        case Z_BUF_ERROR:
            reason = "the compressed data ends too soon";
            break;
        case Z_NEED_DICT:
            reason = "the data needs a preset dictionary";
            break;
        case Z_MEM_ERROR:
            reason = "out of memory";
            break;
        default:
            reason = zError(result);
        }
    }
    dz::throwString(dz::String("Decompression failed: ") + reason);
}

} // namespace

void ByteArray::compress(dz::String) {
    Deflating deflating;
    z_stream& stream = deflating.stream;
    if (deflateInit(&stream, compressionLevel) != Z_OK) dz::throwString("Compression failed");
    uLong bound = deflateBound(&stream, static_cast<uLong>(length));
    if (bound > INT32_MAX) dz::throwString("Compression failed");
    auto* out = new dz::Bytes(dz::EmptyTag{});
    out->reserve(static_cast<int32_t>(bound));
    stream.next_in = b;
    stream.avail_in = static_cast<uInt>(length);
    stream.next_out = out->b;
    stream.avail_out = static_cast<uInt>(bound);
    bool finished = deflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_in == 0;
    if (!finished) dz::throwString("Compression failed");
    setStorage(out);
    length = static_cast<int32_t>(stream.total_out);
    position = length;
}

// The output grows with what the stream really yields, chunk by chunk; nothing in the input is trusted
// to announce a size. It stops at the largest length a byte array can have.
void ByteArray::uncompress(dz::String) {
    Inflating inflating;
    z_stream& stream = inflating.stream;
    if (inflateInit(&stream) != Z_OK) throwDecompressionFailed(Z_MEM_ERROR, nullptr);
    auto* out = new dz::Bytes(dz::EmptyTag{});
    stream.next_in = b;
    stream.avail_in = static_cast<uInt>(length);
    int64_t produced = 0;
    int result = Z_OK;
    while (result == Z_OK) {
        int64_t room = std::min<int64_t>(inflateChunk, INT32_MAX - produced);
        if (room == 0) dz::throwString("Decompression failed: the output is too large");
        if (out->capacity() - produced < room)
            out->reserve(static_cast<int32_t>(
                std::min<int64_t>(std::max<int64_t>(produced + room, produced * 3 / 2), INT32_MAX)));
        stream.next_out = out->b + produced;
        stream.avail_out = static_cast<uInt>(room);
        result = inflate(&stream, Z_NO_FLUSH);
        produced += room - stream.avail_out;
    }
    if (result != Z_STREAM_END) throwDecompressionFailed(result, stream.msg);
    setStorage(out);
    length = static_cast<int32_t>(produced);
    position = 0;
}

} // namespace diz::utils
