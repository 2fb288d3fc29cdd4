#pragma once
#include "dizrt/native.h"
#include <cstdint>

// The program's byte arrays, reached through the four callbacks it hands over at start-up.
namespace diz::native {

// A new byte array of `length` zero bytes; null before the bridge is set up.
dz_value makeByteArray(int32_t length);
int32_t byteArrayLength(dz_value array);
void resizeByteArray(dz_value array, int32_t length);
// The array's storage in place: valid until the program next runs.
uint8_t* byteArrayData(dz_value array);
// Whether the program takes the value for a byte array (its `bytes` callback answers something).
bool isByteArray(dz_value array);
bool byteArrayBridgeReady();

} // namespace diz::native
