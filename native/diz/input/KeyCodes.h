#pragma once
#include <SDL.h>
#include <cstdint>

// SDL's keys as the engine's key codes, character codes and flag bits.
namespace diz::input {

enum KeyCode : int32_t {
    keyBackspace = 8,
    keyTab = 9,
    keyEnter = 13,
    keyEscape = 27,
    keyEnd = 35,
    keyHome = 36,
    keyLeft = 37,
    keyUp = 38,
    keyRight = 39,
    keyDown = 40,
    keyDelete = 46,
};

// 0 for a key the engine has no code for.
int32_t keyCodeOf(SDL_Keycode key);
// The character a key gives with the modifiers held, or 0 (the text itself comes as text input).
int32_t charCodeOf(SDL_Keycode key, Uint16 modifiers);
// The record's flag bits for the modifiers, with the right-hand location for the right-hand keys.
int32_t keyFlagsOf(SDL_Keycode key, Uint16 modifiers);

} // namespace diz::input
