#pragma once
#include "diz/display/Sprite.h"

namespace diz::events {
class Event;
}
namespace diz::media {
class Sound;
class SoundChannel;
} // namespace diz::media

namespace com::qarlo::zeltrin {

class BitmapContainer;
class Game;
class MenuScroller;

// The home screen: background, set cards, info and help cards over a blanker, and the promotion
// card. Its parts live on the root clip; it owns the one game screen and swaps itself with it.
class IntroScreen : public diz::display::Sprite {
    DZ_CLASS(IntroScreen)
public:
    explicit IntroScreen(dz::EmptyTag e) : Sprite(e) {}
    IntroScreen();

    virtual void onAdded(diz::events::Event* event);
    virtual void initialize();
    virtual void construct();
    virtual void layoutHomeScreen(dz::Opt<bool> animate, dz::Opt<int32_t> pos);
    virtual void removeHomeScreen();
    virtual void startGame(diz::events::Event* event);
    virtual void endGame(diz::events::Event* event);
    virtual void closeButtClick(diz::events::Event* event);
    virtual void popUp(diz::events::Event* event);
    virtual void closePopUp(diz::events::Event* event);
    virtual void playButtonSound();
    virtual void openLink(diz::events::Event* event);
    virtual void openCrossPromo(diz::events::Event* event);

    Game* game;
    BitmapContainer* homeBackground;
    MenuScroller* objectsScroller;
    diz::display::Sprite* infoCard;
    BitmapContainer* infoCardBG;
    BitmapContainer* helpCard;
    BitmapContainer* infoButt;
    BitmapContainer* helpButt;
    BitmapContainer* crossPromo;
    diz::display::Sprite* inAppMenuContainer;
    diz::media::SoundChannel* soundChannel;
    diz::media::Sound* sound;

private:
    void layoutPopUpLayer(int32_t width, int32_t height);
    diz::display::Sprite* makeInfoCard();
};

} // namespace com::qarlo::zeltrin
