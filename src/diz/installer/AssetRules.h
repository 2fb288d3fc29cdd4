#pragma once
// The asset list as rules: each row a folder, its file names without suffix, and the suffixes; every
// name goes with every suffix. Pure data, shared by the program and the build tool that draws the files.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace diz::installer {

struct AssetRule {
    std::string_view folder;
    std::string_view type;
    std::span<const std::string_view> names;
    std::span<const std::string_view> suffixes;
};

// One listed asset: its id, which is also its path, and its type name ("image" or "sound").
struct AssetEntry {
    std::string id;
    std::string_view type;
};

std::span<const AssetRule> assetRules();
// Every entry of the rules, row by row.
std::vector<AssetEntry> assetEntries();

} // namespace diz::installer
