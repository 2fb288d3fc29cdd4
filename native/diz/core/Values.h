#pragma once
#include "dizrt/native.h"
#include <string>

// Small conveniences over the runtime's C interface for the primitives' own code.
namespace diz::native {

inline std::string text(dz_value v) {
    int32_t length = 0;
    const char* bytes = dz_to_text(v, &length);
    return bytes ? std::string(bytes, length) : std::string();
}
inline dz_value string(const std::string& s) { return dz_string(s.data(), static_cast<int32_t>(s.size())); }
inline double number(dz_value object, const char* field) { return dz_to_float(dz_get_field(object, field)); }
inline void setNumber(dz_value object, const char* field, double value) {
    dz_set_field(object, field, dz_float(value));
}

// Kinds of the handles this library issues; a handle of another kind reads as no handle.
enum HandleKind : int32_t {
    NodeHandle = 1,
    GraphicsHandle,
    SurfaceHandle,
    TilesheetHandle,
    GraphicsDataHandle,
    SoundHandle,
    ChannelHandle,
    TransferHandle,
    FrameHandle,
    ManagedStageHandle,
};

} // namespace diz::native
