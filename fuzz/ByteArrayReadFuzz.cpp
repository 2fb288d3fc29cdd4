// A script of reads (and the few calls that move the cursor or the length) over arbitrary content. A
// read either succeeds and moves the cursor by what it took, or throws and changes nothing.
#include "FuzzSupport.h"
#include "dizrt/Thrown.h"
#include <fuzzer/FuzzedDataProvider.h>

using namespace fuzz;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    start();
    return 0;
}

namespace {

// Operations up to this one only read or move the cursor; the later ones may lengthen the array.
constexpr int lastReadingOperation = 16;
// Once the array is this long, only reading operations are chosen. Appending what was read doubles the
// array each time, and every step copies it whole; the reads' bounds checks are the same at any length.
constexpr int32_t longestWrittenArray = 4096;

// Runs one operation; answers how far a successful read should have moved the cursor, or -1 for an
// operation that may move it freely.
int64_t operate(ByteArray* array, FuzzedDataProvider& input, ByteArray* other) {
    int last = array->length < longestWrittenArray ? 22 : lastReadingOperation;
    switch (input.ConsumeIntegralInRange(0, last)) {
    case 0:
        array->readBoolean();
        return 1;
    case 1:
        array->readByte();
        return 1;
    case 2:
        array->readUnsignedByte();
        return 1;
    case 3:
        array->readShort();
        return 2;
    case 4:
        array->readUnsignedShort();
        return 2;
    case 5:
        array->readInt();
        return 4;
    case 6:
        array->readUnsignedInt();
        return 4;
    case 7:
        array->readFloat();
        return 4;
    case 8:
        array->readDouble();
        return 8;
    case 9:
        return 2 + array->readUTF().length();
    case 10: {
        int32_t count = input.ConsumeIntegral<int32_t>();
        array->readUTFBytes(count);
        return count;
    }
    case 11: {
        int32_t available = array->dizGetBytesAvailable();
        int32_t count = input.ConsumeIntegral<int32_t>();
        array->readBytes(other, input.ConsumeIntegralInRange(-2, 64), count);
        return count == 0 ? available : count;
    }
    case 12: {
        int32_t length = array->length;
        array->asString();
        return length;
    }
    case 13:
        array->checkData(input.ConsumeIntegral<int32_t>());
        return 0;
    case 14:
        array->getAt(input.ConsumeIntegral<int32_t>());
        return 0;
    case 15:
        array->position = input.ConsumeBool() ? input.ConsumeIntegral<int32_t>()
                                              : input.ConsumeIntegralInRange(-4, array->length + 4);
        return -1;
    case 16:
        array->bigEndian = !array->bigEndian;
        return 0;
    case 17:
        array->setLength(input.ConsumeIntegralInRange(-4, array->length + 64));
        return 0;
    case 18:
        array->writeBytes(other, input.ConsumeIntegralInRange(-2, 16), input.ConsumeIntegralInRange(-2, 16));
        return 0;
    case 19:
        array->writeUTF(dz::String(input.ConsumeRandomLengthString(64)));
        return 0;
    case 20:
        array->setAt(input.ConsumeIntegralInRange(-4, 4096), input.ConsumeIntegral<int32_t>());
        return 0;
    case 21:
        array->ensureElem(input.ConsumeIntegralInRange(-4, 4096), input.ConsumeBool());
        return 0;
    default:
        array->writeInt(input.ConsumeIntegral<int32_t>());
        return 0;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    size_t contentSize = input.ConsumeIntegralInRange<size_t>(0, size / 2);
    std::vector<uint8_t> content = input.ConsumeBytes<uint8_t>(contentSize);
    ByteArray* array = arrayOf(content.data(), content.size());
    auto* other = new ByteArray(input.ConsumeIntegralInRange(0, 8));
    while (input.remaining_bytes() > 0) {
        Content before = contentOf(array);
        int32_t position = array->position;
        try {
            int64_t moved = operate(array, input, other);
            if (moved >= 0) require(array->position == position + moved);
        } catch (const dz::Thrown&) {
            require(contentOf(array) == before && array->position == position);
        }
        require(array->length >= 0 && array->capacity() >= array->length);
    }
    return 0;
}
