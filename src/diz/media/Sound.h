/*
 * Declares Sound, an event dispatcher that holds an opaque handle from the native sound library
 * and reports load progress through bytesLoaded and bytesTotal.
 */
#pragma once
#include "diz/PrimitiveSlots.h"
#include "diz/events/EventDispatcher.h"

namespace diz::media {

class ID3Info;
class SoundChannel;
class SoundLoaderContext;
class SoundTransform;

// X-macro list of the native entry points with their argument counts. It is expanded to declare
// the slots in the class, to list them as members and to bind them in boot.
#define DIZ_SOUND_PRIMITIVES(X)                                                                              \
    X(diz_sound_from_file, 2)                                                                                \
    X(diz_sound_get_status, 1)                                                                               \
    X(diz_sound_get_length, 1)                                                                               \
    X(diz_sound_get_id3, 2)                                                                                  \
    X(diz_sound_close, 1)

// A sound file loaded by the native library; each `play` starts an independent channel.
class Sound : public events::EventDispatcher {
    DZ_CLASS(Sound)
public:
    explicit Sound(dz::EmptyTag e) : EventDispatcher(e) {}
    // The request is read by name ("url"), so any request object will do.
    explicit Sound(dz::Value request = dz::Value(), SoundLoaderContext* context = nullptr,
                   bool forcePlayAsMusic = false);

    virtual void close();
    virtual void load(dz::Value request, SoundLoaderContext* context = nullptr,
                      bool forcePlayAsMusic = false);
    virtual void dizCheckLoading();
    virtual void dizOnError(dz::String message);
    virtual SoundChannel* play(double startTime = 0, int32_t loops = 0, SoundTransform* transform = nullptr);
    virtual ID3Info* dizGetID3();
    virtual bool dizGetIsBuffering();
    virtual double dizGetLength();

    static void boot();

    int32_t bytesLoaded;
    int32_t bytesTotal;
    dz::String url;
    // Null when nothing is loaded, after close, or after an error; every native call except the
    // creating one takes it.
    dz::Value dizHandle;
    // Set while a load is still arriving; together with a null handle it marks the error state.
    bool dizLoading;

    DIZ_SOUND_PRIMITIVES(DIZ_DECLARE_PRIMITIVE_SLOT)
};

} // namespace diz::media
