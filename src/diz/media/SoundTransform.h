#pragma once
#include "dizrt/Members.h"

namespace diz::media {

// Volume (0 to 1) and pan (-1 left to 1 right) of a playing sound.
class SoundTransform : public dz::Object {
    DZ_CLASS(SoundTransform)
public:
    explicit SoundTransform(dz::EmptyTag e) : Object(e) {}
    explicit SoundTransform(dz::Opt<double> volume = {}, dz::Opt<double> pan = {});

    virtual SoundTransform* clone();

    double pan;
    double volume;
};

} // namespace diz::media
