// The byte array's side of the native library: the bridge callbacks, the bound primitives and files.
#include "diz/Loader.h"
#include "diz/utils/ByteArray.h"
#include "dizrt/Library.h"

namespace diz::utils {

namespace {

// Wraps a function as a runtime value, so it can be kept in a static or passed to call.
dz::Value functionValue(dz::Function* function) {
    return dz::Value(static_cast<dz::Object*>(function));
}

// The first argument as Bytes, or null when it is not Bytes.
dz::Bytes* bufferOf(std::span<const dz::Value> args) {
    return dynamic_cast<dz::Bytes*>(dz::arg(args, 0).object());
}

} // namespace

// Builds the four callbacks and passes them, in this order, to the four-argument
// diz_byte_array_init. factory makes a ByteArray of the given size, and slen gives a buffer's
// length, or 0 for anything else.
void ByteArray::initBridge() {
    factory = functionValue(dz::makeClosure([](std::span<const dz::Value> args) {
        return dz::Value(static_cast<dz::Object*>(new ByteArray(dz::toInt(dz::arg(args, 0)))));
    }));
    slen = functionValue(dz::makeClosure([](std::span<const dz::Value> args) {
        dz::Bytes* buffer = bufferOf(args);
        return dz::Value(buffer ? buffer->length : 0);
    }));
    resize = functionValue(dz::makeClosure([](std::span<const dz::Value> args) {
        int32_t newLength = dz::toInt(dz::arg(args, 1));
        // A ByteArray resizes through setLength, so its new bytes are zeroed; other Bytes use
        // their own resize. Anything else is ignored, and every case returns an empty value.
        if (auto* array = dynamic_cast<ByteArray*>(dz::arg(args, 0).object()))
            array->setLength(newLength);
        else if (dz::Bytes* buffer = bufferOf(args))
            buffer->resize(newLength);
        return dz::Value();
    }));
    // The buffer itself stands for its storage block: the native side reaches the block through it.
    bytes = functionValue(dz::makeClosure(
        [](std::span<const dz::Value> args) { return dz::Value(static_cast<dz::Object*>(bufferOf(args))); }));
    dz::call(functionValue(Loader::load("diz_byte_array_init", 4)), {factory, slen, resize, bytes});
}

void ByteArray::boot() {
    // Each conversion primitive takes two arguments: the number or the bytes, and the byte-order
    // flag.
    _float_bytes = functionValue(dz::loadPrimitive("std", "float_bytes", 2));
    _double_bytes = functionValue(dz::loadPrimitive("std", "double_bytes", 2));
    _float_of_bytes = functionValue(dz::loadPrimitive("std", "float_of_bytes", 2));
    _double_of_bytes = functionValue(dz::loadPrimitive("std", "double_of_bytes", 2));
    diz_byte_array_read_file = functionValue(Loader::load("diz_byte_array_read_file", 1));
    diz_byte_array_overwrite_file = functionValue(Loader::load("diz_byte_array_overwrite_file", 2));
}

ByteArray* ByteArray::readFile(dz::String path) {
    // A native answer that is not a ByteArray gives null.
    return dynamic_cast<ByteArray*>(dz::call(diz_byte_array_read_file, {dz::Value(path)}).object());
}

void ByteArray::writeFile(dz::String path) {
    // Passes the path and this array itself to the native primitive.
    dz::call(diz_byte_array_overwrite_file, {dz::Value(path), dz::Value(static_cast<dz::Object*>(this))});
}

} // namespace diz::utils
