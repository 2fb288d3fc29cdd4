#pragma once
#include "diz/display/Sprite.h"

namespace diz::display {

// A sprite with a timeline's interface and no timeline: its frame operations change nothing.
class MovieClip : public Sprite {
    DZ_CLASS(MovieClip)
public:
    explicit MovieClip(dz::EmptyTag e) : Sprite(e) {}
    MovieClip();

    virtual void gotoAndPlay(dz::Value frame, dz::String scene = dz::String());
    virtual void gotoAndStop(dz::Value frame, dz::String scene = dz::String());
    virtual void play();
    virtual void stop();
    virtual int32_t dizGetCurrentFrame();
    virtual int32_t dizGetTotalFrames();
    dz::String dizGetType() override;

    bool enabled;
    int32_t mCurrentFrame;
    int32_t mTotalFrames;
};

} // namespace diz::display
