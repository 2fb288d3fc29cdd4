/*
 * Registers Endian with two static string constants, set at boot to the exact names that
 * ByteArray's endian property uses.
 */
#include "diz/utils/Endian.h"

namespace diz::utils {

DZ_MEMBERS(Endian){
    dz::staticFieldMember<&Endian::bigEndianName>("BIG_ENDIAN", 0),
    dz::staticFieldMember<&Endian::littleEndianName>("LITTLE_ENDIAN", 0),
};
DZ_DEFINE_CLASS(Endian, "diz.utils.Endian", nullptr, &Endian::boot);

void Endian::boot() {
    bigEndianName = dz::String("bigEndian");
    littleEndianName = dz::String("littleEndian");
}

} // namespace diz::utils
