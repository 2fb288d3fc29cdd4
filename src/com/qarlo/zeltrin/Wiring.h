#pragma once
#include "com/qarlo/zeltrin/Sounds.h"
#include "diz/display/Graphics.h"
#include "diz/display/Shape.h"
#include "diz/display/Sprite.h"
#include "diz/events/EventDispatcher.h"
#include "diz/installer/Assets.h"
#include "diz/media/Sound.h"
#include "diz/media/SoundChannel.h"
#include "dizrt/Record.h"
#include "motion/Actuate.h"
#include "motion/Actuator.h"
#include <initializer_list>
#include <string_view>
#include <utility>

// Small helpers the game's screens share for wiring listeners and starting tweens.
namespace com::qarlo::zeltrin::wiring {

// The object's operation as a bound function value; two of them of the same object and operation
// compare equal, so one made later removes a listener added earlier.
inline dz::Value method(dz::Object* self, std::string_view name) {
    return self->getFieldByName(name);
}

inline void listen(diz::events::EventDispatcher* target, std::string_view type, dz::Object* self,
                   std::string_view handler) {
    target->addEventListener(dz::String(type), method(self, handler));
}

inline void unlisten(diz::events::EventDispatcher* target, std::string_view type, dz::Object* self,
                     std::string_view handler) {
    target->removeEventListener(dz::String(type), method(self, handler));
}

// A tween of the target's named properties to the end values given.
inline motion::Actuator* tween(dz::Object* target, double seconds,
                               std::initializer_list<std::pair<std::string_view, double>> ends) {
    auto* properties = new dz::Record();
    for (const auto& [name, end] : ends)
        properties->set(name, dz::Value(end));
    return motion::Actuate::tween(target, seconds, properties);
}

// Plays the sound of that id once, loaded afresh; an id the manifest lacks plays nothing. The sound and
// its channel are kept by the caller.
inline void playSound(std::string_view id, diz::media::Sound*& sound, diz::media::SoundChannel*& channel) {
    sound = diz::installer::Assets::getSound(dz::String(id));
    channel = playLoaded(sound);
}

// The dark cover laid over a screen: a black rectangle at 0.75 fill alpha in a sprite named
// "blankerContainer" that starts at alpha 0.
inline diz::display::Sprite* makeBlanker(double width, double height) {
    auto* blanker = new diz::display::Sprite();
    blanker->dizSetName("blankerContainer");
    auto* shade = new diz::display::Shape();
    diz::display::Graphics* graphics = shade->dizGetGraphics();
    graphics->clear();
    graphics->beginFill(0, {true, 0.75});
    graphics->drawRect(0, 0, width, height);
    graphics->endFill();
    blanker->dizSetAlpha(0);
    blanker->addChild(shade);
    return blanker;
}

} // namespace com::qarlo::zeltrin::wiring
