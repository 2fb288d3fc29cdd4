// assetgen FOLDER: draws and synthesises every listed asset file under FOLDER, each at its id's path,
// and writes the table of identifying marks as FOLDER/assets/marks.json. Same bytes on every run.
#include "Families.h"
#include "Speech.h"
#include "diz/installer/AssetRules.h"
#include <cstdio>
#include <exception>
#include <set>

namespace {

// The sounds that are names of letters and numbers, spoken rather than synthesised.
std::vector<std::string> spokenNames() {
    std::vector<std::string> names;
    for (const auto& rule : diz::installer::assetRules())
        if (rule.type == "sound")
            for (std::string_view name : rule.names)
                if (name.size() <= 2) names.emplace_back(name);
    return names;
}

// Every listed id written, and nothing else.
void checkComplete(const assetgen::Output& out) {
    std::set<std::string> listed;
    for (const auto& entry : diz::installer::assetEntries())
        listed.insert(entry.id);
    std::set<std::string> written = out.written();
    for (const std::string& id : listed)
        if (!written.count(id)) throw std::runtime_error("no file was made for " + id);
    for (const std::string& id : written)
        if (!listed.count(id)) throw std::runtime_error("a file was made for an unlisted id " + id);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen FOLDER\n");
        return 2;
    }
    try {
        assetgen::Output out(argv[1]);
        assetgen::Speech speech(spokenNames());
        assetgen::drawPieces(out);
        assetgen::drawCards(out);
        assetgen::drawControls(out);
        assetgen::drawBars(out);
        assetgen::drawScenes(out);
        assetgen::synthesiseEffects(out);
        speech.finish(out);
        out.finish();
        checkComplete(out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
