#include "Player.h"
#include "Shot.h"
#include <gtest/gtest.h>

namespace {

using e2e::boundsOf;
using e2e::Player;

constexpr const char* CARDS = "assets/images/cards/";

// The info card's link areas and the addresses they open.
const char* const linkAddresses[] = {
    "http://www.qarlogames.net/",
    "mailto:hello@qarlogames.net",
    "http://www.iconhaus-verlinde.com/",
    "http://www.tonwerkstatt-lindqvist.org/credits.html",
};

const char* const catalogueCall = "\"service://app-manager/open\" "
                                  "\"{\\\"target\\\":\\\"http://developer.qarlo-catalogue.net/appredirect/"
                                  "?packageid=com.qarlo.zeltrinponu\\\"}\"";

std::string imageOf(const e2e::Json& container) {
    return container["children"][0]["image"].string;
}

TEST(HomeScreen, TheFirstLayoutSlidesTheSetCardsAndThePromotionCardIn) {
    Player player;
    Player::Scene start = player.scene();
    struct Card {
        const char* name;
        const char* image;
        double restX;
    };
    const Card cards[] = {{"lowercase", "lowercase_lite.png", 110},
                          {"uppercase", "uppercase_locked.png", 385},
                          {"numbers", "numbers_lite.png", 660}};
    for (const Card& card : cards) {
        const e2e::Json& node = start.one(card.name);
        EXPECT_EQ(imageOf(node), std::string(CARDS) + card.image);
        EXPECT_EQ(boundsOf(node).x + boundsOf(node).width, -20) << card.name;
        EXPECT_EQ(boundsOf(node).y, (768 - 320) / 2) << card.name;
    }
    EXPECT_EQ(imageOf(start.one("crossPromo")), std::string(CARDS) + "crossPromo_lite.png");
    EXPECT_EQ(boundsOf(start.one("crossPromo")).y, 768 + 230);
    EXPECT_EQ(imageOf(start.one("info")), "assets/images/ui/ui_info.png");
    EXPECT_EQ(start.one("info")["x"].number, 11);
    EXPECT_EQ(start.one("info")["y"].number, 15);
    EXPECT_EQ(start.one("help")["x"].number, 931);
    EXPECT_EQ(start.one("help")["y"].number, 15);
    EXPECT_EQ(start.one("info")["visible"].boolean, true);

    // Each card arrives at its time and not before; the promotion card waits 1.4 s, then rises.
    const struct {
        int at;
        const char* name;
        bool arrived;
    } arrivals[] = {{1450, "lowercase", false},
                    {1540, "lowercase", true},
                    {1540, "uppercase", false},
                    {1940, "uppercase", true},
                    {1940, "numbers", true}};
    int now = 0;
    for (const auto& arrival : arrivals) {
        player.wait(arrival.at - now);
        now = arrival.at;
        Player::Scene scene = player.scene();
        const e2e::Json& card = scene.one(arrival.name);
        double restX = 0;
        for (const Card& known : cards)
            if (std::string(known.name) == arrival.name) restX = known.restX;
        if (arrival.arrived)
            EXPECT_EQ(boundsOf(card).x, restX) << arrival.name << " at " << now;
        else
            EXPECT_LT(boundsOf(card).x, restX) << arrival.name << " at " << now;
        double promoY = boundsOf(scene.one("crossPromo")).y;
        if (now < 1400)
            EXPECT_EQ(promoY, 998);
        else
            EXPECT_LT(promoY, 998);
    }
    player.wait(2740 - now);
    EXPECT_GT(boundsOf(player.scene().one("crossPromo")).y, 608);
    player.wait(100);
    Player::Scene rest = player.scene();
    EXPECT_EQ(boundsOf(rest.one("crossPromo")).y, 768 - 160);
    EXPECT_EQ(boundsOf(rest.one("crossPromo")).x, (1024 - 600) / 2);
    // What the player sees: each card's own marker pixel where the scene puts the card.
    e2e::Shot shot(player.session.screenshot("home"));
    ASSERT_FALSE(shot.empty());
    for (const char* name : {"lowercase", "uppercase", "numbers", "crossPromo"}) {
        const e2e::Json& node = rest.one(name);
        e2e::Mark mark = e2e::markOf(imageOf(node));
        EXPECT_EQ(shot.at(boundsOf(node).x + mark.x, boundsOf(node).y + mark.y), mark.argb) << name;
    }
    EXPECT_EQ(player.session.finish().status, 0);
}

TEST(HomeScreen, CardsOfInformationOpenAndCloseAndTheirLinksAndTheLockedCardsOpenAddresses) {
    Player player;
    player.wait(3000);
    Player::Scene home = player.scene();
    const double parked = -20 - 420, middle = (768 - 420) / 2;
    EXPECT_EQ(boundsOf(home.image(std::string(CARDS) + "info.png")).y, parked);
    EXPECT_EQ(home.alphaOf(home.one("blankerContainer")), 0);

    for (const char* button : {"info", "help"}) {
        std::string card = std::string(CARDS) + (std::string(button) == "info" ? "info.png" : "help.png");
        player.mark();
        player.tap(home.one(button));
        player.wait(240);
        Player::Scene opening = player.scene();
        EXPECT_EQ(boundsOf(opening.image(card)).y, parked) << button;
        EXPECT_GT(opening.alphaOf(opening.one("blankerContainer")), 0);
        player.wait(1060);
        Player::Scene open = player.scene();
        EXPECT_EQ(boundsOf(open.image(card)).y, middle) << button;
        EXPECT_EQ(boundsOf(open.image(card)).x, (1024 - 600) / 2) << button;
        EXPECT_EQ(open.alphaOf(open.one("blankerContainer")), 1);
        EXPECT_EQ(player.soundsSince(), std::vector<std::string>{"buttonTap.wav"}) << button;

        if (std::string(button) == "info") {
            player.mark();
            for (const char* address : linkAddresses)
                player.tap(open.one(address));
            std::vector<std::string> opened = player.since("url");
            ASSERT_EQ(opened.size(), std::size(linkAddresses));
            for (size_t i = 0; i < opened.size(); ++i)
                EXPECT_EQ(opened[i], "\"" + std::string(linkAddresses[i]) + "\"");
            EXPECT_TRUE(player.soundsSince().empty());
            EXPECT_EQ(boundsOf(player.scene().image(card)).y, middle);
        }

        // The blanker closes the info card, the help card closes itself.
        player.mark();
        if (std::string(button) == "info")
            player.tap(100, 700);
        else
            player.tap(open.image(card));
        player.wait(700);
        Player::Scene closing = player.scene();
        EXPECT_EQ(closing.alphaOf(closing.one("blankerContainer")), 1);
        EXPECT_LT(boundsOf(closing.image(card)).y, middle);
        player.wait(600);
        Player::Scene closed = player.scene();
        EXPECT_EQ(boundsOf(closed.image(card)).y, parked) << button;
        EXPECT_FALSE(closed.one("blankerContainer")["visible"].boolean);
        EXPECT_EQ(player.soundsSince(), std::vector<std::string>{"buttonTap.wav"}) << button;
    }

    // The locked card and the promotion card open the catalogue; nothing on the screen changes.
    player.mark();
    player.tap(home.one("uppercase"));
    player.tap(home.one("crossPromo"));
    EXPECT_EQ(player.since("service"), (std::vector<std::string>{catalogueCall, catalogueCall}));
    EXPECT_TRUE(player.soundsSince().empty());
    Player::Scene after = player.scene();
    EXPECT_EQ(boundsOf(after.one("lowercase")).x, 110);
    EXPECT_EQ(after.images("assets/images/objects/").size(), 0u);
    EXPECT_EQ(player.session.finish().status, 0);
}

} // namespace
