// Arbitrary bytes, or a real stream damaged at chosen places, given to uncompress. It must either
// succeed or fail with a thrown value that leaves the array exactly as it was.
#include "FuzzSupport.h"
#include "dizrt/Thrown.h"

using namespace fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    ByteArray* array = arrayOf(data + 4, size - 4);
    // Odd first byte: compress the rest, then cut it and flip one byte where the header says.
    if (data[0] & 1) {
        array->compress();
        int32_t keep = static_cast<int32_t>(static_cast<int64_t>(array->length) * (data[1] + 1) / 256);
        if (keep > 0) array->setAt(data[2] % keep, array->getAt(data[2] % keep) ^ data[3]);
        array->setLength(keep);
    }
    array->position = data[1] % 7 - 3;
    Content before = contentOf(array);
    int32_t position = array->position;
    try {
        array->uncompress();
        require(array->position == 0 && array->length >= 0 && array->capacity() >= array->length);
        Content inflated = contentOf(array);
        array->compress();
        array->uncompress();
        require(contentOf(array) == inflated);
    } catch (const dz::Thrown&) {
        require(contentOf(array) == before && array->position == position);
    }
    return 0;
}
