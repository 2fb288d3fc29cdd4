#include "app/AssetTable.h"
#include "diz/display/BitmapData.h"
#include "diz/installer/AssetRules.h"
#include "diz/installer/Assets.h"
#include "diz/media/Sound.h"
#include <map>
#include <string>

namespace app {

namespace {

using diz::installer::Assets;
using LoadAsset = dz::Value (*)(dz::String id);

dz::Value loadImage(dz::String id) {
    return dz::Value(static_cast<dz::Object*>(Assets::getBitmapData(id)));
}
dz::Value loadSound(dz::String id) {
    return dz::Value(static_cast<dz::Object*>(Assets::getSound(id)));
}

// Fixed when first used, from the asset list itself; writes to the manifest's maps by name do not
// change it.
const std::map<std::string, LoadAsset, std::less<>>& table() {
    static const auto rows = [] {
        std::map<std::string, LoadAsset, std::less<>> built;
        for (const auto& entry : diz::installer::assetEntries())
            built.emplace(entry.id, entry.type == "sound" ? &loadSound : &loadImage);
        return built;
    }();
    return rows;
}

} // namespace

dz::Value getAsset(dz::String name) {
    if (name.isNull()) return dz::Value();
    auto row = table().find(name.view());
    return row == table().end() ? dz::Value() : row->second(name);
}

} // namespace app
