/*
 * Registers the seven tag fields of ID3Info by name so the native library can fill them in place.
 */
#include "diz/media/ID3Info.h"

namespace diz::media {

DZ_MEMBERS(ID3Info){
    DZ_FIELD(ID3Info, album), DZ_FIELD(ID3Info, artist),   DZ_FIELD(ID3Info, comment),
    DZ_FIELD(ID3Info, genre), DZ_FIELD(ID3Info, songName), DZ_FIELD(ID3Info, track),
    DZ_FIELD(ID3Info, year),
};
DZ_DEFINE_CLASS(ID3Info, "diz.media.ID3Info", nullptr, nullptr);

} // namespace diz::media
