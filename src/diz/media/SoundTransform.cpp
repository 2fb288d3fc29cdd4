/*
 * Registers the volume-and-pan class and its two fields and clone, and builds instances that fill
 * an omitted volume with 1 and an omitted pan with 0.
 */
#include "diz/media/SoundTransform.h"

namespace diz::media {

DZ_MEMBERS(SoundTransform){
    DZ_FIELD(SoundTransform, pan),
    DZ_FIELD(SoundTransform, volume),
    DZ_METHOD(SoundTransform, clone),
};
DZ_DEFINE_CLASS(SoundTransform, "diz.media.SoundTransform", nullptr, nullptr, dz::Opt<double>,
                dz::Opt<double>);

SoundTransform::SoundTransform(dz::Opt<double> volume, dz::Opt<double> pan)
    : pan(pan.or_(0.0)), volume(volume.or_(1.0)) {}

// Both values are passed as present, so the copy keeps them exactly and never falls back to the
// defaults.
SoundTransform* SoundTransform::clone() {
    return new SoundTransform({true, volume}, {true, pan});
}

} // namespace diz::media
