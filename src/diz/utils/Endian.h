#pragma once
#include "dizrt/Members.h"

namespace diz::utils {

// The names of the two byte orders. By name they are BIG_ENDIAN and LITTLE_ENDIAN; the C library
// takes those two words as macros, so the C++ members are spelled differently.
class Endian : public dz::Object {
    DZ_CLASS(Endian)
public:
    Endian() = default;
    explicit Endian(dz::EmptyTag e) : Object(e) {}
    static void boot();

    static inline dz::String bigEndianName;
    static inline dz::String littleEndianName;
};

} // namespace diz::utils
