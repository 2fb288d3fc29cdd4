/*
 * Serves assets by id from a manifest built once from the asset rules. initialize fills two maps,
 * id to path and id to type, where the path is the id itself, and every getter calls it before
 * looking an id up. A getter loads an asset only when its listed type matches; otherwise it writes
 * a trace line through syslog and returns null. getText goes through getBytes, so its misses are
 * traced as byte lookups.
 */
#include "diz/installer/Assets.h"
#include "diz/display/BitmapData.h"
#include "diz/installer/AssetRules.h"
#include "diz/media/Sound.h"
#include "diz/net/URLRequest.h"
#include "diz/text/Font.h"
#include "diz/utils/ByteArray.h"
#include <syslog.h>

namespace diz::installer {

namespace {

// The trace line of a miss: the getter's text and the id in quotes, logged under the position that
// names the manifest's source ("Assets") and the getter's line there.
struct Miss {
    const char* text;
    int line;
};
constexpr Miss bitmapMiss{"[diz.Assets] There is no BitmapData asset with an ID of ", 823};
constexpr Miss bytesMiss{"[diz.Assets] There is no String or ByteArray asset with an ID of ", 842};
constexpr Miss fontMiss{"[diz.Assets] There is no Font asset with an ID of ", 861};
constexpr Miss soundMiss{"[diz.Assets] There is no Sound asset with an ID of ", 888};

constexpr const char* traceFile = "Assets";

void traceMiss(const Miss& miss, const dz::String& id) {
    dz::String message = dz::String(miss.text) + "\"" + id + "\"";
    syslog(LOG_INFO, "%s:%d: %s", traceFile, miss.line, message.c_str());
}

// The type of a listed id, or null; a map replaced by name with something else lists nothing.
dz::String typeOf(const dz::String& id) {
    // A missing map and an unlisted id give the same default String, so callers cannot tell them
    // apart.
    if (!Assets::resourceTypes) return dz::String();
    dz::String* type = Assets::resourceTypes->find(id);
    return type ? *type : dz::String();
}

bool hasType(const dz::String& id, std::string_view wanted) {
    return typeOf(id) == wanted;
}

dz::String pathOf(const dz::String& id) {
    dz::String* path = Assets::resourceNames ? Assets::resourceNames->find(id) : nullptr;
    return path ? *path : dz::String();
}

} // namespace

DZ_MEMBERS(Assets){
    DZ_STATIC(Assets, initialized),   DZ_STATIC(Assets, resourceNames),    DZ_STATIC(Assets, resourceTypes),
    DZ_STATIC_OP(Assets, initialize), DZ_STATIC_OP(Assets, getBitmapData), DZ_STATIC_OP(Assets, getBytes),
    DZ_STATIC_OP(Assets, getFont),    DZ_STATIC_OP(Assets, getSound),      DZ_STATIC_OP(Assets, getText),
};
DZ_DEFINE_CLASS(Assets, "diz.installer.Assets", nullptr, &Assets::boot);

void Assets::boot() {
    initialized = false;
    resourceNames = new dz::StringMap<dz::String>();
    resourceTypes = new dz::StringMap<dz::String>();
}

void Assets::initialize() {
    // The guard makes repeated calls cheap. The maps are filled only on the first call after boot,
    // which resets the flag and replaces both maps with empty ones.
    if (initialized) return;
    for (const AssetEntry& entry : assetEntries()) {
        dz::String id(entry.id);
        if (resourceNames) resourceNames->set(id, id);
        if (resourceTypes) resourceTypes->set(id, dz::String(entry.type));
    }
    initialized = true;
}

display::BitmapData* Assets::getBitmapData(dz::String id) {
    initialize();
    if (hasType(id, "image")) return display::BitmapData::load(pathOf(id));
    traceMiss(bitmapMiss, id);
    return nullptr;
}

media::Sound* Assets::getSound(dz::String id) {
    initialize();
    if (hasType(id, "sound")) return new media::Sound(new net::URLRequest(pathOf(id)), nullptr, false);
    // assetEntries produces only the types "image" and "sound", so this branch and the one in
    // getFont are reached only for entries added to the maps some other way.
    if (hasType(id, "music")) return new media::Sound(new net::URLRequest(pathOf(id)), nullptr, true);
    traceMiss(soundMiss, id);
    return nullptr;
}

text::Font* Assets::getFont(dz::String id) {
    initialize();
    if (hasType(id, "font")) return new text::Font(pathOf(id));
    traceMiss(fontMiss, id);
    return nullptr;
}

utils::ByteArray* Assets::getBytes(dz::String id) {
    initialize();
    // Any listed id qualifies here whatever its type, so an image or a sound can also be read as
    // raw bytes.
    if (resourceNames && resourceNames->find(id)) return utils::ByteArray::readFile(pathOf(id));
    traceMiss(bytesMiss, id);
    return nullptr;
}

dz::String Assets::getText(dz::String id) {
    utils::ByteArray* bytes = getBytes(id);
    // Reads all length bytes as UTF-8 text. On a miss the trace line comes from getBytes, and the
    // result is a default String.
    return bytes ? bytes->readUTFBytes(bytes->length) : dz::String();
}

} // namespace diz::installer
