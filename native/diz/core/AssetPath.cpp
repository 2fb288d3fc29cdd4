/*
 * Joins relative asset paths to one base folder, which is the program's own folder until
 * setAssetBase replaces it; empty and absolute paths are returned unchanged.
 */
#include "core/AssetPath.h"
#include "dizrt/Library.h"

namespace diz::core {

namespace {

std::string& base() {
    static std::string folder = dz::programFolder();
    return folder;
}

} // namespace

std::string resolveAssetPath(const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    const std::string& folder = base();
    return !folder.empty() && folder.back() == '/' ? folder + path : folder + "/" + path;
}

void setAssetBase(const std::string& folder) {
    // An empty folder restores the program's folder.
    base() = folder.empty() ? dz::programFolder() : folder;
}

const std::string& assetBase() {
    return base();
}

} // namespace diz::core
