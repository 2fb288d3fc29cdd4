#ifndef DIZRT_NATIVE_H
#define DIZRT_NATIVE_H
/* The runtime's interface for native code. A dz_value has the layout of the runtime's value; values
 * thrown by callbacks travel through native frames as C++ exceptions, so native libraries are built
 * as C++ with the same toolchain and must let them pass. */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum { DZ_NULL = 0, DZ_BOOL, DZ_INT, DZ_FLOAT, DZ_STRING, DZ_OBJECT };

typedef struct dz_value {
    uint32_t tag;
    uint32_t spare;
    union {
        unsigned char b;
        int32_t i;
        double f;
        void* o;
        const void* s;
    } u;
} dz_value;

typedef struct dz_root dz_root;
typedef struct dz_weak dz_weak;
typedef void (*dz_finalizer)(void* pointer);

dz_value dz_null(void);
dz_value dz_bool(int value);
dz_value dz_int(int32_t value);
dz_value dz_float(double value);
/* length -1: up to the first zero byte. */
dz_value dz_string(const char* bytes, int32_t length);

int dz_is_null(dz_value v);
int dz_is_number(dz_value v);
int32_t dz_to_int(dz_value v);
double dz_to_float(dz_value v);
int dz_to_bool(dz_value v);
/* The value as text (an enumeration value gives its qualified form); null gives NULL. A string answers
 * its own bytes; other values answer a new text that the returned pointer alone keeps alive, so copy it
 * before dropping the pointer. */
const char* dz_to_text(dz_value v, int32_t* length);

/* Fields of program objects and records, by name or by interned identifier (an unknown identifier
 * names no member: reads give null, writes throw). */
int32_t dz_name_id(const char* name);
dz_value dz_get_field(dz_value object, const char* name);
dz_value dz_set_field(dz_value object, const char* name, dz_value value);
dz_value dz_get_field_id(dz_value object, int32_t id);
double dz_get_number_id(dz_value object, int32_t id);
dz_value dz_set_field_id(dz_value object, int32_t id, dz_value value);
dz_value dz_record_new(void);

/* Arrays: elements, and the storage of integer and float arrays in place (NULL for other arrays). */
int32_t dz_array_length(dz_value array);
dz_value dz_array_get(dz_value array, int32_t index);
void dz_array_set(dz_value array, int32_t index, dz_value value);
int32_t* dz_array_int_data(dz_value array, int32_t* length);
double* dz_array_float_data(dz_value array, int32_t* length);
/* A new integer array of `length` elements copied from `items` (zeros when items is NULL). */
dz_value dz_int_array_new(const int32_t* items, int32_t length);
/* A new array of `length` null elements, able to hold values of any kind. */
dz_value dz_array_new(int32_t length);

/* The storage of a byte buffer (the runtime's Bytes or a class derived from it) in place; NULL otherwise. */
uint8_t* dz_bytes_data(dz_value bytes, int32_t* length);

/* Calls a function value; a null one throws "Null Function Pointer". The end of the outermost such
 * call is a safe point: collections the program requested during it run there, once, then finalisers. */
dz_value dz_call(dz_value function, const dz_value* args, int32_t count);
void dz_throw_string(const char* message);

/* Opaque handles with a kind; dz_handle_pointer answers NULL for another kind or a non-handle. */
dz_value dz_handle_new(int32_t kind, void* pointer, dz_finalizer finalizer);
void* dz_handle_pointer(dz_value handle, int32_t kind);

/* Values kept alive from native memory. */
dz_root* dz_root_new(dz_value value);
dz_value dz_root_get(const dz_root* root);
void dz_root_set(dz_root* root, dz_value value);
void dz_root_free(dz_root* root);

/* Weak slots: the object until the collector reclaims it, then null. */
dz_weak* dz_weak_new(dz_value object);
dz_value dz_weak_get(const dz_weak* weak);
void dz_weak_free(dz_weak* weak);

#ifdef __cplusplus
}
#endif
#endif
