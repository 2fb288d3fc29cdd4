/*
 * Wraps a native sound handle. The constructor or load asks the native library for a handle made
 * from the request's url. play and the ID3 and buffering getters first refresh the load state
 * through dizCheckLoading before they use the handle. dizLoading marks a load still in progress,
 * dizOnError drops the handle and dispatches an I/O error event, and close releases the handle.
 * Native calls go through primitive slots bound in boot.
 */
#include "diz/media/Sound.h"
#include "diz/events/IOErrorEvent.h"
#include "diz/media/ID3Info.h"
#include "diz/media/SoundChannel.h"
#include "diz/media/SoundLoaderContext.h"
#include "diz/media/SoundTransform.h"
#include "dizrt/Thrown.h"

namespace diz::media {

// Expands each primitive name into a static member entry, so the slots are registered alongside
// the other members.
#define DIZ_SOUND_SLOT_MEMBER(name, argc) DZ_STATIC(Sound, name),

DZ_MEMBERS(Sound){DZ_FIELD(Sound, bytesLoaded),
                  DZ_FIELD(Sound, bytesTotal),
                  DZ_ACCESSOR_RO_LISTED(Sound, id3, dizGetID3),
                  DZ_ACCESSOR_RO_LISTED(Sound, isBuffering, dizGetIsBuffering),
                  DZ_ACCESSOR_RO_LISTED(Sound, length, dizGetLength),
                  DZ_FIELD(Sound, url),
                  DZ_FIELD(Sound, dizHandle),
                  DZ_FIELD(Sound, dizLoading),
                  DZ_METHOD(Sound, close),
                  DZ_METHOD(Sound, load),
                  DZ_METHOD(Sound, dizCheckLoading),
                  DZ_METHOD(Sound, dizOnError),
                  DZ_METHOD(Sound, play),
                  DZ_METHOD(Sound, dizGetID3),
                  DZ_METHOD(Sound, dizGetIsBuffering),
                  DZ_METHOD(Sound, dizGetLength),
                  DIZ_SOUND_PRIMITIVES(DIZ_SOUND_SLOT_MEMBER)};
DZ_DEFINE_CLASS(Sound, "diz.media.Sound", &events::EventDispatcher::info, &Sound::boot, dz::Value,
                SoundLoaderContext*, bool);

void Sound::boot() {
    DIZ_SOUND_PRIMITIVES(DIZ_BIND_PRIMITIVE_SLOT)
}

namespace {

dz::Value fieldOf(const dz::Value& object, std::string_view name) {
    return object.object() ? object.object()->getFieldByName(name) : dz::Value();
}

} // namespace

Sound::Sound(dz::Value request, SoundLoaderContext* context, bool forcePlayAsMusic)
    : EventDispatcher(nullptr), bytesLoaded(0), bytesTotal(0), url(), dizHandle(), dizLoading(false) {
    // A sound built with the default request stays unloaded until load is called.
    if (!request.isNull()) load(request, context, forcePlayAsMusic);
}

void Sound::close() {
    if (!dizHandle.isNull()) dz::call(diz_sound_close, {dizHandle});
    dizHandle = dz::Value();
    dizLoading = false;
}

void Sound::load(dz::Value request, SoundLoaderContext*, bool forcePlayAsMusic) {
    bytesLoaded = 0;
    bytesTotal = 0;
    // Reads url from any object; a request that is not an object gives an empty Value, which is
    // passed on to the native call.
    dz::Value path = fieldOf(request, "url");
    dizHandle = dz::call(diz_sound_from_file, {path, forcePlayAsMusic});
    if (dizHandle.isNull()) dz::throwString(dz::String("Could not load:") + dz::toText(path));
    // The load counts as finished at once, so dizCheckLoading does nothing until something sets
    // dizLoading again.
    dizLoading = false;
}

void Sound::dizCheckLoading() {
    if (!dizLoading || dizHandle.isNull()) return;
    dz::Value status = dz::call(diz_sound_get_status, {dizHandle});
    if (status.isNull()) dz::throwString("Could not get sound status");
    bytesLoaded = dz::toInt(fieldOf(status, "bytesLoaded"));
    bytesTotal = dz::toInt(fieldOf(status, "bytesTotal"));
    // Still loading while fewer bytes have arrived than expected: 4096 of 8192 keeps it true,
    // while 8192 of 8192 clears it.
    dizLoading = bytesLoaded < bytesTotal;
    dz::Value error = fieldOf(status, "error");
    if (!error.isNull()) dz::throwValue(error);
}

void Sound::dizOnError(dz::String message) {
    dispatchEvent(new events::IOErrorEvent(events::IOErrorEvent::IO_ERROR, {true, true}, false, message, 0));
    dizHandle = dz::Value();
    // With no handle and dizLoading set, play and dizGetID3 return null, dizGetLength returns 0
    // and dizGetIsBuffering reports true.
    dizLoading = true;
}

SoundChannel* Sound::play(double startTime, int32_t loops, SoundTransform* transform) {
    dizCheckLoading();
    if (dizHandle.isNull() || dizLoading) return nullptr;
    return new SoundChannel(dizHandle, startTime, loops, transform);
}

ID3Info* Sound::dizGetID3() {
    dizCheckLoading();
    if (dizHandle.isNull() || dizLoading) return nullptr;
    auto* info = new ID3Info();
    dz::call(diz_sound_get_id3, {dizHandle, info});
    return info;
}

bool Sound::dizGetIsBuffering() {
    dizCheckLoading();
    return dizLoading && dizHandle.isNull();
}

double Sound::dizGetLength() {
    if (dizHandle.isNull() || dizLoading) return 0;
    return dz::toFloat(dz::call(diz_sound_get_length, {dizHandle}));
}

} // namespace diz::media
