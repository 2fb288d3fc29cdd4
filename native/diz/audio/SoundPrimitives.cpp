// Sound primitives: loading a file into a sound handle, and what the program asks of a loaded sound.
#include "audio/SoundHandle.h"
#include "core/AssetPath.h"
#include "core/Primitives.h"
#include "core/Values.h"

namespace {

using diz::audio::SoundFile;
using diz::audio::soundFileFrom;

// The music flag asks for streaming on platforms that stream; here every sound is decoded whole.
dz_value fromFile(dz_value path, dz_value) {
    std::string passed = diz::native::text(path);
    if (dz_is_null(path) || passed.empty()) return dz_null();
    diz::audio::SoundRef data = diz::audio::loadSoundFile(diz::core::resolveAssetPath(passed));
    return data ? diz::audio::makeSoundHandle(new SoundFile{std::move(data), std::move(passed)}) : dz_null();
}

dz_value status(dz_value handle) {
    SoundFile* sound = soundFileFrom(handle);
    if (!sound) return dz_null();
    auto bytes = static_cast<int32_t>(sound->data ? sound->data->fileBytes() : 0);
    dz_value record = dz_record_new();
    dz_set_field(record, "bytesLoaded", dz_int(bytes));
    dz_set_field(record, "bytesTotal", dz_int(bytes));
    dz_set_field(record, "error", dz_null());
    return record;
}

dz_value length(dz_value handle) {
    SoundFile* sound = soundFileFrom(handle);
    return sound && sound->data ? dz_float(sound->data->lengthMs()) : dz_null();
}

// WAV files carry no tags that the program reads, so the record keeps its empty fields.
dz_value id3(dz_value, dz_value) {
    return dz_null();
}

// Channels hold the decoded data themselves, so closing never cuts one that is playing.
dz_value close(dz_value handle) {
    if (SoundFile* sound = soundFileFrom(handle)) sound->data.reset();
    return dz_null();
}

} // namespace

using diz::native::prim;

DIZ_PRIMITIVE_TABLE(sound, prim<&fromFile>("diz_sound_from_file"), prim<&status>("diz_sound_get_status"),
                    prim<&length>("diz_sound_get_length"), prim<&id3>("diz_sound_get_id3"),
                    prim<&close>("diz_sound_close"))
