#pragma once
#include "dizrt/Map.h"
#include "dizrt/Members.h"

namespace diz::display {
class BitmapData;
}
namespace diz::media {
class Sound;
}
namespace diz::text {
class Font;
}
namespace diz::utils {
class ByteArray;
}

namespace diz::installer {

// The asset manifest: every file the program may load, by id, with its type; the getters load a
// listed asset afresh on every call and answer an unlisted id, or one of another type, with null and
// a trace line.
class Assets : public dz::Object {
    DZ_CLASS(Assets)
public:
    Assets() = default;
    explicit Assets(dz::EmptyTag e) : Object(e) {}

    static void initialize();
    static display::BitmapData* getBitmapData(dz::String id);
    static utils::ByteArray* getBytes(dz::String id);
    static text::Font* getFont(dz::String id);
    static media::Sound* getSound(dz::String id);
    static dz::String getText(dz::String id);
    static void boot();

    static inline bool initialized = false;
    static inline dz::StringMap<dz::String>* resourceNames = nullptr;
    static inline dz::StringMap<dz::String>* resourceTypes = nullptr;
};

} // namespace diz::installer
