#pragma once
#include "diz/utils/IDataInput.h"
#include "dizrt/Bytes.h"
#include "dizrt/Members.h"
#include <bit>
#include <cstring>

namespace diz::utils {

// The engine's growable byte buffer with a read cursor and a byte order. Reads consume at `position`;
// every write appends at `length` and leaves `position` alone. A read that would run past the content
// throws an EOFError and takes nothing, so a reader can retry once more bytes have been appended.
class ByteArray final : public dz::Bytes, public IDataInput {
    DZ_CLASS(ByteArray)
public:
    explicit ByteArray(dz::EmptyTag e) : Bytes(e) {}
    // A negative size gives an array without storage, for `fromBytes` to fill in.
    explicit ByteArray(int32_t size = 0);

    static ByteArray* fromBytes(dz::Bytes* bytes);
    static ByteArray* readFile(dz::String path);
    static void boot();
    // The class initialiser that start-up runs before any static initialisation: makes the four
    // callbacks and hands them to the native library.
    static void initBridge();

    // Indexed access to the storage block, by name "__get" and "__set".
    int32_t getAt(int32_t index);
    void setAt(int32_t index, int32_t value);
    dz::String asString();
    void checkData(int32_t count);
    void compress(dz::String algorithm = dz::String());
    void ensureElem(int32_t index, bool updateLength);
    void push(int32_t value) { writeByte(value); }
    void push_uncheck(int32_t value) { writeByte(value); }
    bool readBoolean() override { return *take(1) != 0; }
    int32_t readByte() override { return *take(1); }
    void readBytes(ByteArray* dest, int32_t offset = 0, int32_t count = 0) override;
    double readDouble() override;
    double readFloat() override;
    int32_t readInt() override { return static_cast<int32_t>(load<uint32_t>(take(4))); }
    int32_t readShort() override { return static_cast<int16_t>(load<uint16_t>(take(2))); }
    int32_t readUnsignedByte() override { return *take(1); }
    int32_t readUnsignedInt() override { return readInt(); }
    int32_t readUnsignedShort() override { return load<uint16_t>(take(2)); }
    dz::String readUTF() override;
    dz::String readUTFBytes(int32_t count) override;
    void setLength(int32_t value);
    [[noreturn]] int32_t ThrowEOFi();
    void uncompress(dz::String algorithm = dz::String());
    void writeBoolean(bool value) { writeByte(value ? 1 : 0); }
    void writeByte(int32_t value) { *append(1) = static_cast<uint8_t>(value); }
    void writeBytes(dz::Bytes* source, int32_t offset = 0, int32_t count = 0);
    void writeDouble(double value);
    void writeFile(dz::String path);
    void writeFloat(double value);
    void writeInt(int32_t value) { store(append(4), static_cast<uint32_t>(value)); }
    void writeShort(int32_t value) { store(append(2), static_cast<uint16_t>(value)); }
    void writeUnsignedInt(int32_t value) { writeInt(value); }
    void writeUTF(dz::String text);
    void writeUTFBytes(dz::String text);
    // Wraps like 32-bit arithmetic when a cursor written by name lies far outside the content.
    int32_t dizGetBytesAvailable() override { return static_cast<int32_t>(int64_t{length} - position); }
    dz::String dizGetEndian() override;
    dz::String dizSetEndian(dz::String value) override;

    bool bigEndian;
    int32_t position;

    static inline dz::Value _float_bytes;
    static inline dz::Value _double_bytes;
    static inline dz::Value _float_of_bytes;
    static inline dz::Value _double_of_bytes;
    static inline dz::Value diz_byte_array_read_file;
    static inline dz::Value diz_byte_array_overwrite_file;
    static inline dz::Value factory;
    static inline dz::Value slen;
    static inline dz::Value resize;
    static inline dz::Value bytes;

private:
    // The next `count` content bytes; `position` moves past them only when all are there.
    const uint8_t* take(int32_t count) {
        if (position < 0 || position > length - count) throwEndOfData();
        const uint8_t* at = b + position;
        position += count;
        return at;
    }
    // Room for `count` more content bytes at the end; the content then includes them.
    uint8_t* append(int32_t count) {
        if (capacity() - length < count) growFor(static_cast<int64_t>(length) + count);
        uint8_t* at = b + length;
        length += count;
        return at;
    }
    template <class U> U load(const uint8_t* at) const {
        U bits;
        std::memcpy(&bits, at, sizeof bits);
        return inOrder(bits);
    }
    template <class U> void store(uint8_t* at, U bits) const {
        bits = inOrder(bits);
        std::memcpy(at, &bits, sizeof bits);
    }
    template <class U> U inOrder(U bits) const {
        return bigEndian == (std::endian::native == std::endian::big) ? bits : swapped(bits);
    }
    static uint16_t swapped(uint16_t bits) { return __builtin_bswap16(bits); }
    static uint32_t swapped(uint32_t bits) { return __builtin_bswap32(bits); }
    // Grows the storage for `size` bytes by the growth rule, so appending byte by byte stays cheap.
    void growFor(int64_t size);
    dz::String takeString(int32_t count);
    dz::Bytes* convert(const dz::Value& conversion, const dz::Value& number);
    double convertBack(const dz::Value& conversion, int32_t width);
    [[noreturn]] static void throwEndOfData();
};

} // namespace diz::utils
