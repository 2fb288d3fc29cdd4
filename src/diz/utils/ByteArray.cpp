/*
 * Implements the byte array's runtime registration, construction, indexed access, cursor reads and
 * appending writes. Content is the first length bytes of a storage block whose capacity can be
 * larger. growFor enlarges that block to about half again the requested size, and setLength zeroes
 * newly exposed bytes. Reads check bounds against length before moving position. Float and double
 * go through conversion primitives bound in boot, so boot must run before readFloat, writeFloat
 * and their double forms.
 */
#include "diz/utils/ByteArray.h"
#include "diz/errors/EOFError.h"
#include "dizrt/Thrown.h"
#include <algorithm>
#include <climits>

namespace diz::utils {

// The four conversion statics and the two file primitives are filled in by boot, and factory,
// slen, resize and bytes by initBridge. All ten are listed so the runtime can reach them by name.
DZ_MEMBERS(ByteArray){
    DZ_FIELD(ByteArray, bigEndian),
    DZ_FIELD(ByteArray, position),
    DZ_ACCESSOR_RO(ByteArray, bytesAvailable, dizGetBytesAvailable),
    DZ_ACCESSOR(ByteArray, endian, dizGetEndian, dizSetEndian),
    dz::methodMember<&ByteArray::getAt>("__get"),
    dz::methodMember<&ByteArray::setAt>("__set"),
    DZ_METHOD(ByteArray, asString),
    DZ_METHOD(ByteArray, checkData),
    DZ_METHOD(ByteArray, compress),
    DZ_METHOD(ByteArray, ensureElem),
    DZ_METHOD(ByteArray, push),
    DZ_METHOD(ByteArray, push_uncheck),
    DZ_METHOD(ByteArray, readBoolean),
    DZ_METHOD(ByteArray, readByte),
    DZ_METHOD(ByteArray, readBytes),
    DZ_METHOD(ByteArray, readDouble),
    DZ_METHOD(ByteArray, readFloat),
    DZ_METHOD(ByteArray, readInt),
    DZ_METHOD(ByteArray, readShort),
    DZ_METHOD(ByteArray, readUnsignedByte),
    DZ_METHOD(ByteArray, readUnsignedInt),
    DZ_METHOD(ByteArray, readUnsignedShort),
    DZ_METHOD(ByteArray, readUTF),
    DZ_METHOD(ByteArray, readUTFBytes),
    DZ_METHOD(ByteArray, setLength),
    DZ_METHOD(ByteArray, ThrowEOFi),
    DZ_METHOD(ByteArray, uncompress),
    DZ_METHOD(ByteArray, writeBoolean),
    DZ_METHOD(ByteArray, writeByte),
    DZ_METHOD(ByteArray, writeBytes),
    DZ_METHOD(ByteArray, writeDouble),
    DZ_METHOD(ByteArray, writeFile),
    DZ_METHOD(ByteArray, writeFloat),
    DZ_METHOD(ByteArray, writeInt),
    DZ_METHOD(ByteArray, writeShort),
    DZ_METHOD(ByteArray, writeUnsignedInt),
    DZ_METHOD(ByteArray, writeUTF),
    DZ_METHOD(ByteArray, writeUTFBytes),
    DZ_METHOD(ByteArray, dizGetBytesAvailable),
    DZ_METHOD(ByteArray, dizGetEndian),
    DZ_METHOD(ByteArray, dizSetEndian),
    DZ_STATIC(ByteArray, _float_bytes),
    DZ_STATIC(ByteArray, _double_bytes),
    DZ_STATIC(ByteArray, _float_of_bytes),
    DZ_STATIC(ByteArray, _double_of_bytes),
    DZ_STATIC(ByteArray, diz_byte_array_read_file),
    DZ_STATIC(ByteArray, diz_byte_array_overwrite_file),
    DZ_STATIC(ByteArray, factory),
    DZ_STATIC(ByteArray, slen),
    DZ_STATIC(ByteArray, resize),
    DZ_STATIC(ByteArray, bytes),
    DZ_STATIC_OP(ByteArray, fromBytes),
    DZ_STATIC_OP(ByteArray, readFile),
};
// Registered as a subclass of dz::Bytes, with boot as its initialiser and one int32_t constructor
// argument, the initial size.
DZ_DEFINE_CLASS(ByteArray, "diz.utils.ByteArray", &dz::Bytes::info, &ByteArray::boot, int32_t);

// Only a positive size reserves and zeroes storage through setLength. Every new array is
// big-endian with the cursor at 0.
ByteArray::ByteArray(int32_t size) : Bytes(dz::EmptyTag{}), bigEndian(true), position(0) {
    if (size > 0) setLength(size);
}

// A null source gives an empty array; otherwise length mirrors the source's length, and position
// stays 0.
ByteArray* ByteArray::fromBytes(dz::Bytes* source) {
    auto* array = new ByteArray(-1);
    array->setStorage(source);
    array->length = source ? source->length : 0;
    return array;
}

// Reads anywhere within capacity, not only within length, and gives 0 outside it. Values come back
// as 0 to 255.
int32_t ByteArray::getAt(int32_t index) {
    return index >= 0 && index < capacity() ? b[index] : 0;
}

// Negative indexes are ignored. Capacity grows to cover the index, but length does not, so the
// byte lies beyond the content until length reaches it. Only the low 8 bits are kept: 300 stores
// 44.
void ByteArray::setAt(int32_t index, int32_t value) {
    if (index < 0) return;
    ensureElem(index, false);
    b[index] = static_cast<uint8_t>(value);
}

// Takes length bytes from position, so it succeeds only when position is 0, and it leaves position
// at the end.
dz::String ByteArray::asString() {
    return readUTFBytes(length);
}

// Throws EOFError unless count bytes remain from position. The 64-bit sum avoids overflow, and
// position does not move.
void ByteArray::checkData(int32_t count) {
    if (position < 0 || static_cast<int64_t>(position) + count > length) throwEndOfData();
}

// Growth is asked for index + 1 computed in 64 bits, so INT32_MAX does not overflow. Length is
// raised only when updateLength is set.
void ByteArray::ensureElem(int32_t index, bool updateLength) {
    if (index < 0) return;
    if (index >= capacity()) growFor(static_cast<int64_t>(index) + 1);
    if (updateLength && length <= index) setLength(index + 1);
}

// Sizes above INT32_MAX throw out of bounds. Otherwise it reserves 1.5 times the size plus 10,
// capped at INT32_MAX; a request for 100 reserves 160.
void ByteArray::growFor(int64_t size) {
    if (size > INT32_MAX) dz::throwOutsideBounds();
    reserve(static_cast<int32_t>(std::min<int64_t>(size * 3 / 2 + 10, INT32_MAX)));
}

// Content that comes back after a shrink reads as zero, like freshly grown content.
void ByteArray::setLength(int32_t value) {
    // Negative values clamp to 0. Growing zeroes bytes from the old length to the new one, for
    // example 4 to 10 zeroes bytes 4 to 9. Shrinking only lowers length, and position is never
    // adjusted, so it may end past the content.
    value = std::max(value, 0);
    if (value > 0) ensureElem(value - 1, false);
    if (value > length) std::memset(b + length, 0, value - length);
    length = value;
}

void ByteArray::readBytes(ByteArray* dest, int32_t offset, int32_t count) {
    if (position < 0) throwEndOfData();
    // A count of 0 means all that remains: with length 10 and position 4, six bytes are copied.
    if (count == 0) count = length - position;
    // Comparing with length - count avoids the overflow that position + count could cause.
    if (count < 0 || position > length - count) throwEndOfData();
    if (!dest || offset < 0 || static_cast<int64_t>(offset) + count > INT32_MAX) dz::throwOutsideBounds();
    // dest grows to offset + count when it is shorter. memmove lets dest be this same array.
    if (dest->length < offset + count) dest->setLength(offset + count);
    if (count > 0) std::memmove(dest->b + offset, b + position, count);
    position += count;
}

dz::String ByteArray::readUTFBytes(int32_t count) {
    // A negative count must be refused here: take's bound test would pass it and move position
    // backwards.
    if (count < 0) throwEndOfData();
    return takeString(count);
}

dz::String ByteArray::takeString(int32_t count) {
    const uint8_t* at = take(count);
    return dz::String(std::string_view(reinterpret_cast<const char*>(at), count));
}

// The length prefix is consumed only together with the text it counts.
dz::String ByteArray::readUTF() {
    // Reading the prefix moves position by 2, so on failure position is restored. Example: length
    // 5, the prefix at 0 says 4, and only 3 bytes follow; position goes back to 0 and EOFError is
    // thrown.
    int32_t start = position;
    int32_t count = readUnsignedShort();
    if (position > length - count) {
        position = start;
        throwEndOfData();
    }
    return takeString(count);
}

// Lets runtime code raise EOFError where an int result is expected; it never returns.
int32_t ByteArray::ThrowEOFi() {
    throwEndOfData();
}

void ByteArray::throwEndOfData() {
    dz::throwValue(dz::Value(static_cast<dz::Object*>(new errors::EOFError())));
}

// A null source is an empty buffer. A count of 0 stands for the source's whole length.
void ByteArray::writeBytes(dz::Bytes* source, int32_t offset, int32_t count) {
    int32_t sourceLength = source ? source->length : 0;
    if (count == 0) count = sourceLength;
    // A negative offset or count, or a range past the source's end, throws out of bounds; the
    // subtraction form avoids overflow.
    if (offset < 0 || count < 0 || offset > sourceLength - count) dz::throwOutsideBounds();
    if (count == 0) return;
    // append runs before source->b is read, so when the source is this array the copy reads the
    // storage as it is after any growth.
    uint8_t* at = append(count);
    std::memmove(at, source->b + offset, count);
}

// The 16-bit prefix cannot count more bytes than 65535; such a text is refused rather than written
// with a prefix that would misread.
void ByteArray::writeUTF(dz::String text) {
    // The length counts bytes: a 3-byte text writes 2 + 3 = 5 bytes, with the prefix in the
    // current byte order.
    int32_t count = text.length();
    if (count > 0xFFFF) dz::throwOutsideBounds();
    uint8_t* at = append(2 + count);
    store(at, static_cast<uint16_t>(count));
    if (count) std::memcpy(at + 2, text.data(), count);
}

void ByteArray::writeUTFBytes(dz::String text) {
    // Raw bytes with no length prefix; empty text writes nothing.
    if (text.length() > 0) std::memcpy(append(text.length()), text.data(), text.length());
}

double ByteArray::readFloat() {
    // Four bytes are converted by the float_of_bytes primitive in the current byte order, and the
    // result is widened to double.
    return convertBack(_float_of_bytes, 4);
}

double ByteArray::readDouble() {
    return convertBack(_double_of_bytes, 8);
}

// Converts the next `width` bytes; `position` moves only once the conversion has answered.
double ByteArray::convertBack(const dz::Value& conversion, int32_t width) {
    if (position < 0 || position > length - width) throwEndOfData();
    // The width bytes at position are handed over as a new Bytes object, together with the
    // byte-order flag.
    dz::Value copy(static_cast<dz::Object*>(dz::Bytes::ofData(b + position, width)));
    double value = dz::toFloat(dz::call(conversion, {copy, dz::Value(bigEndian)}));
    position += width;
    return value;
}

void ByteArray::writeFloat(double value) {
    // If the primitive's answer is not Bytes, convert gives null, and writeBytes then writes
    // nothing.
    writeBytes(convert(_float_bytes, dz::Value(value)));
}

void ByteArray::writeDouble(double value) {
    writeBytes(convert(_double_bytes, dz::Value(value)));
}

dz::Bytes* ByteArray::convert(const dz::Value& conversion, const dz::Value& number) {
    // dynamic_cast turns a non-Bytes answer into null rather than a bad pointer.
    return dynamic_cast<dz::Bytes*>(dz::call(conversion, {number, dz::Value(bigEndian)}).object());
}

dz::String ByteArray::dizGetEndian() {
    // The two names are built once and shared by every call.
    static const dz::String big = dz::String::constant("bigEndian"),
                            little = dz::String::constant("littleEndian");
    return bigEndian ? big : little;
}

dz::String ByteArray::dizSetEndian(dz::String value) {
    // Any value other than exactly "bigEndian" selects little-endian. The given string is returned
    // unchanged, so the getter may later report a different one.
    bigEndian = value == std::string_view("bigEndian");
    return value;
}

} // namespace diz::utils
