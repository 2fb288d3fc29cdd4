#pragma once
#include "dizrt/Members.h"

namespace diz::media {

// Loading options for a sound; sounds accept one and need none of it.
class SoundLoaderContext : public dz::Object {
    DZ_CLASS(SoundLoaderContext)
public:
    explicit SoundLoaderContext(dz::EmptyTag e) : Object(e) {}
    SoundLoaderContext() = default;
};

} // namespace diz::media
