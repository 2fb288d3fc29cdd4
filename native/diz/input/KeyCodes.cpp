/*
 * Maps SDL key values to the engine's key codes, character codes and modifier flags. keyCodeOf
 * tries arithmetic ranges first, then the named table, and returns 0 when neither matches.
 * charCodeOf gives a character only for keys whose SDL keycode is itself a plain ASCII character.
 */
#include "input/KeyCodes.h"
#include "stage/StageEvent.h"

namespace diz::input {

namespace {

struct Pair {
    SDL_Keycode key;
    int32_t code;
};

// Keys with no range rule. Both sides of a modifier share one code, and both Enter keys give
// keyEnter, so a code alone does not tell them apart.
constexpr Pair named[] = {
    {SDLK_BACKSPACE, keyBackspace},
    {SDLK_TAB, keyTab},
    {SDLK_RETURN, keyEnter},
    {SDLK_KP_ENTER, keyEnter},
    {SDLK_LSHIFT, 16},
    {SDLK_RSHIFT, 16},
    {SDLK_LCTRL, 17},
    {SDLK_RCTRL, 17},
    {SDLK_LALT, 18},
    {SDLK_RALT, 18},
    {SDLK_PAUSE, 19},
    {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, keyEscape},
    {SDLK_SPACE, 32},
    {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},
    {SDLK_END, keyEnd},
    {SDLK_HOME, keyHome},
    {SDLK_LEFT, keyLeft},
    {SDLK_UP, keyUp},
    {SDLK_RIGHT, keyRight},
    {SDLK_DOWN, keyDown},
    {SDLK_INSERT, 45},
    {SDLK_DELETE, keyDelete},
    {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},
    {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},
    {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},
    {SDLK_BACKSLASH, 220},
    {SDLK_RIGHTBRACKET, 221},
    {SDLK_QUOTE, 222},
};

// The keypad's digits in SDL's order 1 to 9, then 0.
constexpr SDL_Keycode keypadDigits[] = {SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4, SDLK_KP_5,
                                        SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9, SDLK_KP_0};

} // namespace

int32_t keyCodeOf(SDL_Keycode key) {
    // SDL's letter keycodes are lowercase characters, so SDLK_c gives 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return key;
    // F1 gives 112 and F12 gives 123.
    if (key >= SDLK_F1 && key <= SDLK_F12) return 112 + (key - SDLK_F1);
    for (int i = 0; i < 10; ++i)
        if (key == keypadDigits[i]) return 96 + (i + 1) % 10;
    for (const Pair& pair : named)
        if (pair.key == key) return pair.code;
    return 0;
}

int32_t charCodeOf(SDL_Keycode key, Uint16 modifiers) {
    // Shift and caps lock cancel out, so holding both gives lowercase.
    bool upper = ((modifiers & KMOD_SHIFT) != 0) != ((modifiers & KMOD_CAPS) != 0);
    if (key >= SDLK_a && key <= SDLK_z) return upper ? key - 32 : key;
    // Any other printable key gives its own keycode as the character, with shift not applied.
    if (key >= SDLK_SPACE && key < SDLK_DELETE) return key;
    switch (key) {
    case SDLK_BACKSPACE:
    case SDLK_TAB:
    case SDLK_RETURN:
    case SDLK_ESCAPE:
    case SDLK_DELETE:
        return key;
    case SDLK_KP_ENTER:
        return keyEnter;
    default:
        return 0;
    }
}

int32_t keyFlagsOf(SDL_Keycode key, Uint16 modifiers) {
    int32_t flags = 0;
    if (modifiers & KMOD_SHIFT) flags |= stage::efShiftDown;
    if (modifiers & KMOD_CTRL) flags |= stage::efCtrlDown;
    if (modifiers & KMOD_ALT) flags |= stage::efAltDown;
    if (modifiers & KMOD_GUI) flags |= stage::efCommandDown;
    // The location bit comes from the key itself, so a left key pressed while right shift is held
    // gets no right-hand flag.
    if (key == SDLK_RSHIFT || key == SDLK_RCTRL || key == SDLK_RALT || key == SDLK_RGUI)
        flags |= stage::efLocationRight;
    return flags;
}

} // namespace diz::input
