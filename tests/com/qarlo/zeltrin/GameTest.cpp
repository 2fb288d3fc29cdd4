/*
 * Covers three parts of the game screen. Repeated set-ups on and off the stage must leave exactly
 * one touchMove and one touchEnd stage listener while the game is on stage, and none after it
 * leaves. The catalogue link must build a one-member JSON object with the address escaped, and
 * random picks must stay inside their bounds.
 */
#include "com/qarlo/zeltrin/Game.h"
#include "GameTesting.h"
#include "com/qarlo/zeltrin/CatalogueLink.h"
#include "diz/events/EventDispatcher.h"

using namespace game_testing;
using com::qarlo::zeltrin::Game;
namespace CatalogueLink = com::qarlo::zeltrin::CatalogueLink;

namespace {

using GameTest = GameStage;

// Counts the listeners registered for one event type; a dispatcher with no event map, or with no
// entry for the type, counts as zero.
size_t listenersOf(diz::events::EventDispatcher* target, const char* type) {
    auto* list = target->dizEventMap ? target->dizEventMap->find(dz::String(type)) : nullptr;
    return list && *list ? (*list)->items.size() : 0;
}

TEST_F(GameTest, EachSetUpReleasesThePreviousOneAndItsStageListeners) {
    auto* game = new Game();
    const size_t moves = listenersOf(stage, "touchMove"), ends = listenersOf(stage, "touchEnd");
    for (int i = 0; i < 5; ++i) {
        root->addChild(game);
        game->addObjects(lowercaseSet(), dz::String("lowercase"), 7, 55, 63);
        root->removeChild(game);
    }
    root->addChild(game);
    EXPECT_EQ(listenersOf(stage, "touchMove"), moves + 1);
    EXPECT_EQ(listenersOf(stage, "touchEnd"), ends + 1);
    // Background and the two bars: the board comes with the set.
    EXPECT_EQ(game->dizGetNumChildren(), 3);
    // Leaving the stage takes the screen's stage listeners with it.
    root->removeChild(game);
    EXPECT_EQ(listenersOf(stage, "touchMove"), moves);
    EXPECT_EQ(listenersOf(stage, "touchEnd"), ends);
}

TEST(CatalogueLink, TheAddressIsTheOnlyMemberAndIsEscaped) {
    const struct {
        const char* address;
        const char* parameters;
    } cases[] = {
        {"http://a.b/appredirect/?packageid=x", R"({"target":"http://a.b/appredirect/?packageid=x"})"},
        {"", R"({"target":""})"},
        {"a\"b\\c", R"({"target":"a\"b\\c"})"},
        {"tab\there\nline", R"({"target":"tab\there\nline"})"},
        {"\x01", R"({"target":"\u0001"})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CatalogueLink::parameters(c.address), c.parameters) << c.address;
    EXPECT_EQ(CatalogueLink::ADDRESS.find_first_of("\"\\"), std::string_view::npos);
}

TEST(GameRandom, NumbersStayWithinTheirBounds) {
    auto* game = new Game();
    bool seen[12] = {};
    for (int i = 0; i < 2000; ++i) {
        // With both bounds given, the pick includes both ends, and 2000 draws must hit all twelve
        // values; with neither bound given, only 0 or 1 comes back.
        int32_t pick = game->randomNumber({true, 0}, {true, 11});
        ASSERT_GE(pick, 0);
        ASSERT_LE(pick, 11);
        seen[pick] = true;
        int32_t coin = game->randomNumber({}, {});
        ASSERT_TRUE(coin == 0 || coin == 1);
    }
    for (bool hit : seen)
        EXPECT_TRUE(hit);
}

} // namespace
