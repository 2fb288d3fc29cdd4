/*
 * Holds the four program callbacks that diz_byte_array_init hands over and forwards every
 * byte-array operation to them through the runtime's call interface. Each callback is kept in a
 * root for the rest of the run. Until init has run, each operation gives its empty answer: null,
 * 0, false, nothing done or no storage.
 */
#include "bridge/ByteArrayBridge.h"
#include "core/Primitives.h"

namespace diz::native {

namespace {

struct Callbacks {
    dz_root* factory = nullptr;
    dz_root* length = nullptr;
    dz_root* resize = nullptr;
    dz_root* bytes = nullptr;
};

Callbacks& callbacks() {
    // One set for the whole library, made on first use, so every primitive sees the callbacks that
    // init stored.
    static Callbacks held;
    return held;
}

// An existing root is reused, so a second init replaces the value in place rather than leaving the
// first root behind.
void keep(dz_root*& slot, dz_value value) {
    if (slot)
        dz_root_set(slot, value);
    else
        slot = dz_root_new(value);
}

dz_value byteArrayInit(dz_value factory, dz_value length, dz_value resize, dz_value bytes) {
    Callbacks& c = callbacks();
    keep(c.factory, factory);
    keep(c.length, length);
    keep(c.resize, resize);
    keep(c.bytes, bytes);
    return dz_null();
}

} // namespace

bool byteArrayBridgeReady() {
    // Ready once the factory is held, because init stores all four callbacks together.
    return callbacks().factory != nullptr;
}

dz_value makeByteArray(int32_t length) {
    if (!callbacks().factory) return dz_null();
    dz_value args[] = {dz_int(length)};
    return dz_call(dz_root_get(callbacks().factory), args, 1);
}

int32_t byteArrayLength(dz_value array) {
    if (!callbacks().length) return 0;
    return dz_to_int(dz_call(dz_root_get(callbacks().length), &array, 1));
}

void resizeByteArray(dz_value array, int32_t length) {
    if (!callbacks().resize) return;
    dz_value args[] = {array, dz_int(length)};
    dz_call(dz_root_get(callbacks().resize), args, 2);
}

bool isByteArray(dz_value array) {
    // A null value is refused before the callback runs; any non-null answer from the bytes
    // callback counts as a byte array.
    if (!callbacks().bytes || dz_is_null(array)) return false;
    return !dz_is_null(dz_call(dz_root_get(callbacks().bytes), &array, 1));
}

uint8_t* byteArrayData(dz_value array) {
    if (!callbacks().bytes) return nullptr;
    dz_value storage = dz_call(dz_root_get(callbacks().bytes), &array, 1);
    return dz_bytes_data(storage, nullptr);
}

} // namespace diz::native

DIZ_PRIMITIVE_TABLE(byteArrayBridge, diz::native::prim<&diz::native::byteArrayInit>("diz_byte_array_init"))
