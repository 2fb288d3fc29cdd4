/*
 * Declares the abstract reading interface: typed reads of numbers, booleans and strings, a bulk
 * copy into another byte array, and the bytes remaining and byte order exposed as getter and
 * setter methods. The static info is how the runtime identifies the interface.
 */
#pragma once
#include "dizrt/Object.h"

namespace diz::utils {

// Only a forward declaration, since readBytes takes the destination array by pointer.
class ByteArray;

// The reading side of a byte array.
class IDataInput {
public:
    virtual ~IDataInput() = default;
    virtual bool readBoolean() = 0;
    virtual int32_t readByte() = 0;
    virtual void readBytes(ByteArray* dest, int32_t offset, int32_t count) = 0;
    virtual double readDouble() = 0;
    virtual double readFloat() = 0;
    virtual int32_t readInt() = 0;
    virtual int32_t readShort() = 0;
    virtual int32_t readUnsignedByte() = 0;
    virtual int32_t readUnsignedInt() = 0;
    virtual int32_t readUnsignedShort() = 0;
    virtual dz::String readUTF() = 0;
    virtual dz::String readUTFBytes(int32_t count) = 0;
    virtual int32_t dizGetBytesAvailable() = 0;
    virtual dz::String dizGetEndian() = 0;
    virtual dz::String dizSetEndian(dz::String value) = 0;

    static const dz::ClassInfo info;
};

} // namespace diz::utils
