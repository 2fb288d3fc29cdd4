#include "core/AssetPath.h"
#include <climits>
#include <unistd.h>

namespace diz::core {

namespace {

std::string programFolder() {
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0) return ".";
    std::string path(buffer, static_cast<size_t>(length));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

std::string& base() {
    static std::string folder = programFolder();
    return folder;
}

} // namespace

std::string resolveAssetPath(const std::string& path) {
    if (path.empty() || path.front() == '/') return path;
    const std::string& folder = base();
    return folder.back() == '/' ? folder + path : folder + "/" + path;
}

void setAssetBase(const std::string& folder) { base() = folder.empty() ? programFolder() : folder; }

const std::string& assetBase() { return base(); }

} // namespace diz::core
