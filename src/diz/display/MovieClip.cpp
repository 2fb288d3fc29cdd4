/*
 * Registers MovieClip and gives it a timeline that never moves. The frame calls do nothing, and
 * the frame getters return fields that the constructor sets to 0 and that nothing here changes.
 */
#include "diz/display/MovieClip.h"

namespace diz::display {

DZ_MEMBERS(MovieClip){
    // framesLoaded and totalFrames both read dizGetTotalFrames, so they always agree.
    DZ_ACCESSOR_RO_LISTED(MovieClip, currentFrame, dizGetCurrentFrame),
    DZ_FIELD(MovieClip, enabled),
    DZ_ACCESSOR_RO_LISTED(MovieClip, framesLoaded, dizGetTotalFrames),
    DZ_ACCESSOR_RO_LISTED(MovieClip, totalFrames, dizGetTotalFrames),
    DZ_FIELD(MovieClip, mCurrentFrame),
    DZ_FIELD(MovieClip, mTotalFrames),
    DZ_METHOD(MovieClip, gotoAndPlay),
    DZ_METHOD(MovieClip, gotoAndStop),
    DZ_METHOD(MovieClip, play),
    DZ_METHOD(MovieClip, stop),
    DZ_METHOD(MovieClip, dizGetCurrentFrame),
    DZ_METHOD(MovieClip, dizGetTotalFrames),
    DZ_METHOD(MovieClip, dizGetType),
};
DZ_DEFINE_CLASS(MovieClip, "diz.display.MovieClip", &Sprite::info, nullptr);

// Hands its own type name to Sprite's protected constructor, so the node's default name begins
// with MovieClip.
MovieClip::MovieClip() : Sprite(dz::String("MovieClip")), enabled(false), mCurrentFrame(0), mTotalFrames(0) {}

// Frame and scene are accepted and ignored.
void MovieClip::gotoAndPlay(dz::Value frame, dz::String scene) {}
void MovieClip::gotoAndStop(dz::Value frame, dz::String scene) {}
void MovieClip::play() {}
void MovieClip::stop() {}
int32_t MovieClip::dizGetCurrentFrame() {
    return mCurrentFrame;
}
int32_t MovieClip::dizGetTotalFrames() {
    return mTotalFrames;
}
dz::String MovieClip::dizGetType() {
    return dz::String("MovieClip");
}

} // namespace diz::display
