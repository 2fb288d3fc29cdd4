#pragma once
#include "dizrt/Members.h"

namespace diz::media {

// The tag texts of a sound, filled in by the native library.
class ID3Info : public dz::Object {
    DZ_CLASS(ID3Info)
public:
    explicit ID3Info(dz::EmptyTag e) : Object(e) {}
    ID3Info() = default;

    dz::String album;
    dz::String artist;
    dz::String comment;
    dz::String genre;
    dz::String songName;
    dz::String track;
    dz::String year;
};

} // namespace diz::media
