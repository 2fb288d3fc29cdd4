// The asset manifest: its 388 entries against the generated files, fresh loads, misses and their
// trace lines, and access by name.
#include "diz/display/BitmapData.h"
#include "diz/installer/AssetTesting.h"
#include "diz/media/Sound.h"
#include "diz/text/Font.h"
#include "diz/utils/ByteArray.h"
#include "dizrt/Registry.h"
#include <set>

using namespace asset_testing;
using diz::display::BitmapData;

namespace {

// A listed image id shared by most tests below, also read as raw bytes and as text by the getBytes
// and getText checks.
constexpr const char* tick = "assets/images/ui/tick.png";

// Builds the exact standard-error line one miss writes: the "assets-test" ident that traceOf
// passes to openlog, then "Assets:" with the getter's own number, the kind and the quoted id,
// ending in a single newline. For example, traceLine("Sound", 888, "x") gives: assets-test:
// Assets:888: [diz.Assets] There is no Sound asset with an ID of "x".
std::string traceLine(const char* text, int line, const std::string& id) {
    return "assets-test: Assets:" + std::to_string(line) + ": [diz.Assets] There is no " + text +
           " asset with an ID of \"" + id + "\"\n";
}

// A bitmap counts as loaded only when an object came back and its handle is not null, since a
// returned BitmapData may still hold no pixels.
bool loaded(BitmapData* data) {
    return data && !data->dizHandle.isNull();
}

using AssetsManifest = AssetsFixture;

// The fixture's boot leaves both maps empty, and the first getter call is what fills them.
TEST_F(AssetsManifest, FirstRequestFillsBothMapsOnceWithEveryEntry) {
    EXPECT_TRUE(Assets::resourceNames->items.empty());
    Assets::getBitmapData(tick);
    EXPECT_TRUE(Assets::initialized);
    // 388 entries, split below into 334 images and 54 sounds.
    ASSERT_EQ(Assets::resourceNames->items.size(), 388u);
    ASSERT_EQ(Assets::resourceTypes->items.size(), 388u);
    size_t images = 0, sounds = 0;
    for (const auto& [id, type] : Assets::resourceTypes->items) {
        // Every id maps to itself in resourceNames.
        EXPECT_EQ(*Assets::resourceNames->find(id), id) << "every id is its own path";
        // The type follows the extension alone: ".wav" is a sound, and everything else, icon.png
        // included, is an image.
        bool sound = id.view().ends_with(".wav");
        EXPECT_EQ(type.view(), sound ? "sound" : "image") << id.view();
        (sound ? sounds : images)++;
    }
    EXPECT_EQ(images, 334u);
    EXPECT_EQ(sounds, 54u);

    // A second request does not fill again: a changed type stays changed until "initialized" is
    // written false by name, after which the same keys are written again.
    Assets::resourceTypes->set(tick, "sound");
    // With tick now typed as a sound, there is no image entry, so the result is null. Had this
    // request filled the maps again, tick would be an image once more and the load would succeed.
    EXPECT_EQ(Assets::getBitmapData(tick), nullptr);
    // Clearing the flag through the class's field table makes the next request fill the maps
    // again, which resets tick to image.
    dz::setClassField(&Assets::info, "initialized", dz::Value(false));
    EXPECT_TRUE(loaded(Assets::getBitmapData(tick)));
    // A refill overwrites the same keys, so the count stays at 388 instead of growing.
    EXPECT_EQ(Assets::resourceTypes->items.size(), 388u);
}

TEST_F(AssetsManifest, ListsExactlyTheFilesTheGeneratorWrote) {
    // initialize fills the maps directly, without going through a getter.
    Assets::initialize();
    std::set<std::string> listed;
    for (const auto& [id, type] : Assets::resourceTypes->items)
        listed.insert(std::string(id.view()));
    std::set<std::string> files = {"icon.png"};
    for (const auto& file : std::filesystem::recursive_directory_iterator(assetFolder / "assets"))
        if (file.is_regular_file() && file.path().filename() != "marks.json")
            files.insert(std::filesystem::relative(file.path(), assetFolder).string());
    // Comparing sets checks both directions: no listed id without a file, and no file left
    // unlisted.
    EXPECT_EQ(listed, files);
}

TEST_F(AssetsManifest, EveryRequestLoadsAfresh) {
    BitmapData* first = Assets::getBitmapData(tick);
    BitmapData* second = Assets::getBitmapData(tick);
    ASSERT_TRUE(loaded(first) && loaded(second));
    // Distinct objects and distinct handles mean nothing is cached between requests.
    EXPECT_NE(first, second);
    EXPECT_NE(first->dizHandle.object(), second->dizHandle.object());
    diz::media::Sound* one = Assets::getSound("assets/sounds/pickUp.wav");
    diz::media::Sound* two = Assets::getSound("assets/sounds/pickUp.wav");
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    EXPECT_FALSE(one->dizHandle.isNull());
}

// Each miss returns null and writes one line naming the getter's kind, whatever the reason.
TEST_F(AssetsManifest, MissesGiveNullAndOneTraceLine) {
    // kind is the word the message uses for the getter, and line is the number printed after
    // "Assets:" in that getter's message.
    struct Case {
        const char* getter;
        std::string id;
        const char* kind;
        int line;
    };
    // The misses cover an unlisted path, a listed id of another type, a path that differs only in
    // case, unlisted sound names, and font requests for ids listed as an image or a sound.
    // getBytes and getText share one message.
    const Case cases[] = {
        {"getBitmapData", "assets/images/ui/nothing.png", "BitmapData", 823},
        {"getBitmapData", "assets/sounds/swoosh.wav", "BitmapData", 823},
        {"getBitmapData", "Assets/images/ui/tick.png", "BitmapData", 823},
        {"getSound", "assets/sounds/A.wav", "Sound", 888},
        {"getSound", "assets/sounds/0.wav", "Sound", 888},
        {"getSound", tick, "Sound", 888},
        {"getFont", tick, "Font", 861},
        {"getFont", "assets/sounds/a.wav", "Font", 861},
        {"getBytes", "no such id", "String or ByteArray", 842},
        {"getText", "no such id", "String or ByteArray", 842},
    };
    for (const Case& c : cases) {
        dz::Value result;
        std::string trace = traceOf([&] {
            // Each getter is called by name through the class field table, so every result is
            // checked the same way, as a dz::Value.
            result = dz::call(dz::getClassField(&Assets::info, c.getter), {dz::Value(dz::String(c.id))});
        });
        EXPECT_TRUE(result.isNull()) << c.getter << " " << c.id;
        EXPECT_EQ(trace, traceLine(c.kind, c.line, c.id)) << c.getter;
    }
}

TEST_F(AssetsManifest, ListedIdsLoadWhatTheirTypeSays) {
    EXPECT_TRUE(loaded(Assets::getBitmapData("assets/images/objects/numbers/0_on.png")));
    EXPECT_NE(Assets::getSound("assets/sounds/a.wav"), nullptr);
    // A listed id that loads writes nothing to the log.
    std::string trace = traceOf([] { EXPECT_TRUE(loaded(Assets::getBitmapData("icon.png"))); });
    EXPECT_EQ(trace, "");
}

TEST_F(AssetsManifest, TopLevelIconAndTheIconsFolderIconAreTwoEntries) {
    BitmapData* top = Assets::getBitmapData("icon.png");
    BitmapData* inFolder = Assets::getBitmapData("assets/images/icons/icon.png");
    ASSERT_TRUE(loaded(top) && loaded(inFolder));
    // The two files differ, so these are two separate entries rather than one file under two
    // names.
    EXPECT_NE(fileBytes(assetFolder / "icon.png"), fileBytes(assetFolder / "assets/images/icons/icon.png"));
}

TEST_F(AssetsManifest, BytesAndTextOfAnyListedIdAreTheWholeFile) {
    std::vector<uint8_t> file = fileBytes(assetFolder / tick);
    diz::utils::ByteArray* bytes = Assets::getBytes(tick);
    ASSERT_NE(bytes, nullptr);
    ASSERT_EQ(bytes->length, static_cast<int32_t>(file.size()));
    // The bytes match the file exactly, from the first byte to the last.
    EXPECT_EQ(std::vector<uint8_t>(bytes->b, bytes->b + bytes->length), file);
    EXPECT_EQ(Assets::getText(tick).length(), static_cast<int32_t>(file.size()));
    // getBytes reads any listed id whatever its type, here a sound.
    EXPECT_NE(Assets::getBytes("assets/sounds/swoosh.wav"), nullptr);
}

TEST_F(AssetsManifest, FontEntriesGiveAFontRecordWithoutReadingAFile) {
    Assets::initialize();
    // The font entry is added by hand with a path that has no file behind it, so a record named
    // after the id shows that getFont reads nothing from disk.
    Assets::resourceTypes->set("fonts/x.ttf", "font");
    Assets::resourceNames->set("fonts/x.ttf", "fonts/x.ttf");
    diz::text::Font* font = Assets::getFont("fonts/x.ttf");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->fontName.view(), "fonts/x.ttf");
}

TEST_F(AssetsManifest, AnswersItsNamesAndTakesNewMapsByName) {
    for (const char* name : {"initialize", "initialized", "resourceNames", "resourceTypes", "getBitmapData",
                             "getBytes", "getFont", "getSound", "getText"})
        EXPECT_FALSE(dz::getClassField(&Assets::info, name).isNull()) << name;
    auto* names = new dz::StringMap<dz::String>();
    dz::setClassField(&Assets::info, "resourceNames", dz::Value(names));
    // Replacing resourceNames by name stores the very map that was given.
    EXPECT_EQ(Assets::resourceNames, names);
    // A map replaced by something that is not one lists nothing.
    dz::setClassField(&Assets::info, "resourceTypes", dz::Value(1));
    // With a number in place of the type map, even tick misses and writes the usual BitmapData
    // line.
    EXPECT_EQ(traceOf([] { EXPECT_EQ(Assets::getBitmapData(tick), nullptr); }),
              traceLine("BitmapData", 823, tick));
}

} // namespace
