/*
 * Registers the loader-options class with the runtime, with no reflected members.
 */
#include "diz/media/SoundLoaderContext.h"

namespace diz::media {

DZ_NO_MEMBERS(SoundLoaderContext)
DZ_DEFINE_CLASS(SoundLoaderContext, "diz.media.SoundLoaderContext", nullptr, nullptr);

} // namespace diz::media
