/*
 * Holds the asset list as a fixed table of rules and expands it into flat entries. Each rule pairs
 * a folder and a type name with a span of names and a span of suffixes. assetRules hands out the
 * table itself. assetEntries builds a new vector by joining folder, name and suffix for every name
 * and every suffix of every rule.
 */
#include "diz/installer/AssetRules.h"

namespace diz::installer {

namespace {

using Names = std::string_view[];

constexpr std::string_view image = "image";
constexpr std::string_view sound = "sound";

constexpr Names backgrounds = {"gameBG", "introBG"};
constexpr Names cards = {
    "crossPromo",   "crossPromo_lite", "help",  "info",   "lowercase", "lowercase_lite", "numbers",
    "numbers_lite", "numbers_lite2",   "trans", "trans2", "uppercase", "uppercase_lite", "uppercase_locked"};
constexpr Names ui = {"loading",        "score_0_6", "score_1_6", "score_2_6", "score_3_6",
                      "score_4_6",      "score_5_6", "score_6_6", "tick",      "ui_bottomToolbarBG",
                      "ui_close",       "ui_exit",   "ui_help",   "ui_info",   "ui_left",
                      "ui_logo",        "ui_play",   "ui_reset",  "ui_right",  "ui_shuffle",
                      "ui_topToolbarBG"};
constexpr Names appIcons = {"icon", "iconLite", "iconSmall", "iconSmallLite"};
constexpr Names lowercase = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                             "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
constexpr Names uppercase = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                             "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr Names numbers = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9", "10",
                           "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"};
constexpr Names sounds = {
    "1",  "2",        "3",         "4",          "5",      "6",       "7",       "8",       "9",
    "10", "11",       "12",        "13",         "14",     "15",      "16",      "17",      "18",
    "19", "20",       "a",         "b",          "c",      "d",       "e",       "f",       "g",
    "h",  "i",        "j",         "k",          "l",      "m",       "n",       "o",       "p",
    "q",  "r",        "s",         "t",          "u",      "v",       "w",       "x",       "y",
    "z",  "applause", "buttonTap", "buttonTap2", "pickUp", "putDown", "reward1", "reward2", "swoosh"};
constexpr Names topIcon = {"icon"};

constexpr Names png = {".png"};
constexpr Names jpg = {".jpg"};
constexpr Names wav = {".wav"};
// Two suffixes per name, so each name in a rule using this set yields two files, an off image and
// an on image.
constexpr Names pair = {"_off.png", "_on.png"};

// The order of the rules sets only the order of entries from assetEntries. The last rule has an
// empty folder, so its single entry is the bare name plus suffix, "icon.png", with no folder.
constexpr AssetRule rules[] = {
    {"assets/images/backgrounds/", image, backgrounds, jpg},
    {"assets/images/cards/", image, cards, png},
    {"assets/images/ui/", image, ui, png},
    {"assets/images/icons/", image, appIcons, png},
    {"assets/images/icons/lowercase/", image, lowercase, pair},
    {"assets/images/objects/lowercase/", image, lowercase, pair},
    {"assets/images/icons/uppercase/", image, uppercase, pair},
    {"assets/images/objects/uppercase/", image, uppercase, pair},
    {"assets/images/icons/numbers/", image, numbers, pair},
    {"assets/images/objects/numbers/", image, numbers, pair},
    {"assets/sounds/", sound, sounds, wav},
    {"", image, topIcon, png},
};

} // namespace

// Returns a view of the static table; the spans inside it point at the constant name and suffix
// arrays, so they stay valid for the program's life.
std::span<const AssetRule> assetRules() {
    return rules;
}

std::vector<AssetEntry> assetEntries() {
    std::vector<AssetEntry> entries;
    // Nested in rule, name, suffix order, so a rule's entries come grouped by name. For the
    // lowercase icons the first two are "assets/images/icons/lowercase/a_off.png" and then
    // "a_on.png", giving 26 × 2 = 52 entries for that rule.
    for (const AssetRule& rule : rules)
        for (std::string_view name : rule.names)
            for (std::string_view suffix : rule.suffixes)
                entries.push_back(
                    {std::string(rule.folder) + std::string(name) + std::string(suffix), rule.type});
    return entries;
}

} // namespace diz::installer
