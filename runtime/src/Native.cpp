// The C interface for native code, over the runtime's own types.
#include "dizrt/native.h"
#include "dizrt/ByName.h"
#include "dizrt/Bytes.h"
#include "dizrt/Collector.h"
#include "dizrt/Convert.h"
#include "dizrt/Enum.h"
#include "dizrt/Record.h"
#include "dizrt/Registry.h"
#include "dizrt/Thrown.h"
#include <bit>
#include <cstring>

using namespace dz;

// in and out reinterpret bits between dz_value and Value, which holds only while the two have the
// same size. The build fails otherwise.
static_assert(sizeof(dz_value) == sizeof(Value));

namespace {

Value in(dz_value v) {
    return std::bit_cast<Value>(v);
}
dz_value out(const Value& v) {
    return std::bit_cast<dz_value>(v);
}

Value getField(dz_value object, std::string_view name) {
    return dz::getField(in(object), name);
}

// Writing to a value that holds no object changes nothing and returns the value given.
Value setField(dz_value object, std::string_view name, dz_value value) {
    Object* o = in(object).object();
    return o ? o->setFieldByName(name, in(value)) : in(value);
}

} // namespace

// C code receives this as an opaque pointer and owns it until dz_root_free.
struct dz_root {
    Root root;
};
// The object comes from the value, so a non-object gives a slot over null.
struct dz_weak {
    explicit dz_weak(Object* o) : slot(o) {}
    WeakSlot slot;
};

extern "C" {

dz_value dz_null(void) {
    return out(Value());
}
// Any nonzero int is true.
dz_value dz_bool(int value) {
    return out(Value(value != 0));
}
dz_value dz_int(int32_t value) {
    return out(Value(value));
}
dz_value dz_float(double value) {
    return out(Value(value));
}
// A negative length means the bytes are NUL-terminated and measured with strlen. A null pointer
// gives the null value, not an empty string.
dz_value dz_string(const char* bytes, int32_t length) {
    if (!bytes) return out(Value());
    return out(Value(String(std::string_view(bytes, length < 0 ? std::strlen(bytes) : size_t(length)))));
}

int dz_is_null(dz_value v) {
    return in(v).isNull();
}
int dz_is_number(dz_value v) {
    return in(v).isNumber();
}
int32_t dz_to_int(dz_value v) {
    return toInt(in(v));
}
double dz_to_float(dz_value v) {
    return toFloat(in(v));
}
int dz_to_bool(dz_value v) {
    return toBool(in(v));
}

const char* dz_to_text(dz_value v, int32_t* length) {
    Value value = in(v);
    String text;
    // Enum values are named by qualifiedName instead of toText. A null value leaves the text null,
    // so the returned pointer is null.
    if (auto* e = dynamic_cast<EnumValue*>(value.object()))
        text = e->qualifiedName();
    else if (!value.isNull())
        text = toText(value);
    // length is optional. It is written before the null check, so it is set even when no text
    // comes back.
    if (length) *length = text.length();
    return text.isNull() ? nullptr : text.data();
}

int32_t dz_name_id(const char* name) {
    return nameId(name);
}

// A null name is looked up as the empty string instead of being dereferenced.
dz_value dz_get_field(dz_value object, const char* name) {
    return out(getField(object, name ? name : ""));
}

dz_value dz_set_field(dz_value object, const char* name, dz_value value) {
    return out(setField(object, name ? name : "", value));
}

// Ids come from dz_name_id. An id nameOf does not know maps to an empty name.
dz_value dz_get_field_id(dz_value object, int32_t id) {
    return out(getField(object, nameOf(id)));
}

double dz_get_number_id(dz_value object, int32_t id) {
    Object* o = in(object).object();
    // Non-objects read as 0. For objects the result comes from getNumberById.
    return o ? o->getNumberById(id) : 0;
}

dz_value dz_set_field_id(dz_value object, int32_t id, dz_value value) {
    return out(setField(object, nameOf(id), value));
}

dz_value dz_record_new(void) {
    return out(Value(new Record()));
}

int32_t dz_array_length(dz_value array) {
    // A value that is not an array reports length 0. Reads from it give null, and writes to it are
    // ignored.
    auto* a = dynamic_cast<ArrayBase*>(in(array).object());
    return a ? a->length() : 0;
}

dz_value dz_array_get(dz_value array, int32_t index) {
    auto* a = dynamic_cast<ArrayBase*>(in(array).object());
    return out(a ? a->get(index) : Value());
}

void dz_array_set(dz_value array, int32_t index, dz_value value) {
    if (auto* a = dynamic_cast<ArrayBase*>(in(array).object())) a->set(index, in(value));
}

int32_t* dz_array_int_data(dz_value array, int32_t* length) {
    // Only an IntArray matches; anything else gives null and length 0. The pointer is the vector's
    // own storage, so C writes land in the array, but it is only good until the array is resized.
    auto* a = dynamic_cast<IntArray*>(in(array).object());
    if (length) *length = a ? a->length() : 0;
    return a ? a->items.data() : nullptr;
}

double* dz_array_float_data(dz_value array, int32_t* length) {
    auto* a = dynamic_cast<FloatArray*>(in(array).object());
    if (length) *length = a ? a->length() : 0;
    return a ? a->items.data() : nullptr;
}

dz_value dz_int_array_new(const int32_t* items, int32_t length) {
    auto* a = new IntArray();
    // A negative length is clamped to 0. With null items, resize leaves the ints zero-filled;
    // otherwise items must hold at least that many ints.
    a->items.resize(length > 0 ? length : 0);
    if (items) std::copy(items, items + a->items.size(), a->items.begin());
    return out(Value(a));
}

dz_value dz_array_new(int32_t length) {
    auto* a = new ValueArray();
    a->items.resize(length > 0 ? length : 0);
    return out(Value(a));
}

uint8_t* dz_bytes_data(dz_value bytes, int32_t* length) {
    auto* b = dynamic_cast<Bytes*>(in(bytes).object());
    if (length) *length = b ? b->length : 0;
    return b ? b->b : nullptr;
}

dz_value dz_call(dz_value function, const dz_value* args, int32_t count) {
    // Null args or a count of zero or less make a call with no arguments. The dz_value array is
    // viewed in place as Values, which the static_assert sizes to match. callback is held for the
    // whole call.
    size_t n = args && count > 0 ? static_cast<size_t>(count) : 0;
    NativeCallback callback;
    return out(call(in(function), std::span<const Value>(reinterpret_cast<const Value*>(args), n)));
}

void dz_throw_string(const char* message) {
    // Does not return: throwString throws.
    throwString(message);
}

// kind tags the handle, so dz_handle_pointer can refuse a request for another kind.
dz_value dz_handle_new(int32_t kind, void* pointer, dz_finalizer finalizer) {
    return out(Value(Handle::make(kind, pointer, finalizer)));
}

void* dz_handle_pointer(dz_value handle, int32_t kind) {
    auto* h = dynamic_cast<Handle*>(in(handle).object());
    // Gives null when the value is not a handle or its kind differs, e.g. a handle made with kind
    // 3 and asked for kind 4.
    return h && h->kind() == kind ? h->pointer() : nullptr;
}

dz_root* dz_root_new(dz_value value) {
    // The caller owns the returned root and releases it with dz_root_free.
    return new dz_root{Root(in(value))};
}
dz_value dz_root_get(const dz_root* root) {
    return out(root->root.get());
}
void dz_root_set(dz_root* root, dz_value value) {
    root->root.set(in(value));
}
void dz_root_free(dz_root* root) {
    delete root;
}

dz_weak* dz_weak_new(dz_value object) {
    return new dz_weak(in(object).object());
}
dz_value dz_weak_get(const dz_weak* weak) {
    // Reads the slot's current object, which may be null.
    return out(Value(weak->slot.get()));
}
void dz_weak_free(dz_weak* weak) {
    delete weak;
}
}
