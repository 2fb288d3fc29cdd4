#pragma once
#include <string>

// Relative paths of assets are found against the asset base (the program's own folder unless the
// program sets another), never against the working directory.
namespace diz::core {

std::string resolveAssetPath(const std::string& path);
void setAssetBase(const std::string& folder);
const std::string& assetBase();

} // namespace diz::core
