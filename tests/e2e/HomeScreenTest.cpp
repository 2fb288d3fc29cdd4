/*
 * End-to-end tests drive the home screen through a Player, which advances time with wait, captures
 * scene trees with scene, taps nodes or points, and records sounds and outgoing url and service
 * calls since the last mark. The first test checks when the three set cards and the promotion card
 * slide in, then matches marker pixels in a screenshot against scene positions. The second opens
 * and closes the info and help cards, taps each info link and the two catalogue cards, and checks
 * the recorded calls and sounds. The third scans an info-card screenshot by colour to check each
 * link's words, underline and lead-in against its tap area.
 */
#include "Player.h"
#include "Shot.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using e2e::boundsOf;
using e2e::Player;

// Prefix joined to file names to build the image paths that nodes and Scene::image lookups are
// compared with.
constexpr const char* CARDS = "assets/images/cards/";

// The info card's link areas and the addresses they open.
const char* const linkAddresses[] = {
    "http://www.qarlogames.net/",
    "mailto:hello@qarlogames.net",
    "http://www.iconhaus-verlinde.com/",
    "http://www.tonwerkstatt-lindqvist.org/credits.html",
};

// The exact text since("service") must record for each catalogue tap, with the inner quotes
// escaped, so any change in spacing or escaping fails the comparison.
const char* const catalogueCall = "\"service://app-manager/open\" "
                                  "\"{\\\"target\\\":\\\"http://developer.qarlo-catalogue.net/appredirect/"
                                  "?packageid=com.qarlo.zeltrinponu\\\"}\"";

// Reads the image path of a container's first child, so the node must have at least one child.
std::string imageOf(const e2e::Json& container) {
    return container["children"][0]["image"].string;
}

TEST(HomeScreen, TheFirstLayoutSlidesTheSetCardsAndThePromotionCardIn) {
    Player player;
    // Captured before any wait, so every card is still in its starting place.
    Player::Scene start = player.scene();
    struct Card {
        const char* name;
        const char* image;
        double restX;
    };
    // Only uppercase shows its locked image, and resting x steps by 275: 110, 385, 660.
    const Card cards[] = {{"lowercase", "lowercase_lite.png", 110},
                          {"uppercase", "uppercase_locked.png", 385},
                          {"numbers", "numbers_lite.png", 660}};
    for (const Card& card : cards) {
        const e2e::Json& node = start.one(card.name);
        EXPECT_EQ(imageOf(node), std::string(CARDS) + card.image);
        // A right edge at -20 puts each card wholly left of x 0, and the expected y is (768 - 320)
        // / 2 = 224.
        EXPECT_EQ(boundsOf(node).x + boundsOf(node).width, -20) << card.name;
        EXPECT_EQ(boundsOf(node).y, (768 - 320) / 2) << card.name;
    }
    EXPECT_EQ(imageOf(start.one("crossPromo")), std::string(CARDS) + "crossPromo_lite.png");
    // The promotion card starts at y 998, the value the arrival loop compares against.
    EXPECT_EQ(boundsOf(start.one("crossPromo")).y, 768 + 230);
    EXPECT_EQ(imageOf(start.one("info")), "assets/images/ui/ui_info.png");
    EXPECT_EQ(start.one("info")["x"].number, 11);
    EXPECT_EQ(start.one("info")["y"].number, 15);
    EXPECT_EQ(start.one("help")["x"].number, 931);
    EXPECT_EQ(start.one("help")["y"].number, 15);
    EXPECT_EQ(start.one("info")["visible"].boolean, true);

    // Each card arrives at its time and not before; the promotion card waits 1.4 s, then rises.
    const struct {
        // Absolute time in milliseconds since the player started.
        int at;
        const char* name;
        // True means the card sits exactly at its restX, false means it is still left of it.
        bool arrived;
    } arrivals[] = {{1450, "lowercase", false},
                    {1540, "lowercase", true},
                    {1540, "uppercase", false},
                    {1940, "uppercase", true},
                    {1940, "numbers", true}};
    // now keeps elapsed time so that wait gets only the difference, e.g. 1540 - 1450 = 90 ms.
    int now = 0;
    for (const auto& arrival : arrivals) {
        player.wait(arrival.at - now);
        now = arrival.at;
        Player::Scene scene = player.scene();
        const e2e::Json& card = scene.one(arrival.name);
        double restX = 0;
        // Looks up the resting x by name; restX would stay 0 for an unknown name.
        for (const Card& known : cards)
            if (std::string(known.name) == arrival.name) restX = known.restX;
        if (arrival.arrived)
            EXPECT_EQ(boundsOf(card).x, restX) << arrival.name << " at " << now;
        else
            EXPECT_LT(boundsOf(card).x, restX) << arrival.name << " at " << now;
        double promoY = boundsOf(scene.one("crossPromo")).y;
        // Every listed time is at or past 1400, so only the rising branch runs here; the resting
        // 998 is checked once at start.
        if (now < 1400)
            EXPECT_EQ(promoY, 998);
        else
            EXPECT_LT(promoY, 998);
    }
    player.wait(2740 - now);
    // At 2740 ms the promotion card is still above its resting y, so it is still moving.
    EXPECT_GT(boundsOf(player.scene().one("crossPromo")).y, 608);
    player.wait(100);
    Player::Scene rest = player.scene();
    // 100 ms later it rests at y 768 - 160 = 608 and x (1024 - 600) / 2 = 212.
    EXPECT_EQ(boundsOf(rest.one("crossPromo")).y, 768 - 160);
    EXPECT_EQ(boundsOf(rest.one("crossPromo")).x, (1024 - 600) / 2);
    // What the player sees: each card's own marker pixel where the scene puts the card.
    e2e::Shot shot(player.session.screenshot("home"));
    ASSERT_FALSE(shot.empty());
    for (const char* name : {"lowercase", "uppercase", "numbers", "crossPromo"}) {
        const e2e::Json& node = rest.one(name);
        // markOf gives a pixel offset inside the image and that pixel's colour, so a card drawn
        // anywhere other than its scene position fails.
        e2e::Mark mark = e2e::markOf(imageOf(node));
        EXPECT_EQ(shot.at(boundsOf(node).x + mark.x, boundsOf(node).y + mark.y), mark.argb) << name;
    }
    // The session must end with status 0.
    EXPECT_EQ(player.session.finish().status, 0);
}

TEST(HomeScreen, CardsOfInformationOpenAndCloseAndTheirLinksAndTheLockedCardsOpenAddresses) {
    Player player;
    // 3000 ms is past the 2840 ms at which the first test saw the entrance finish.
    player.wait(3000);
    Player::Scene home = player.scene();
    // parked is -440, so the card's bottom sits 20 above y 0; middle is (768 - 420) / 2 = 174.
    const double parked = -20 - 420, middle = (768 - 420) / 2;
    EXPECT_EQ(boundsOf(home.image(std::string(CARDS) + "info.png")).y, parked);
    EXPECT_EQ(home.alphaOf(home.one("blankerContainer")), 0);

    for (const char* button : {"info", "help"}) {
        std::string card = std::string(CARDS) + (std::string(button) == "info" ? "info.png" : "help.png");
        // mark resets the point that soundsSince and since read from, so each pass counts only its
        // own events.
        player.mark();
        player.tap(home.one(button));
        // After 240 ms the card has not moved yet but the blanker has begun to fade in.
        player.wait(240);
        Player::Scene opening = player.scene();
        EXPECT_EQ(boundsOf(opening.image(card)).y, parked) << button;
        EXPECT_GT(opening.alphaOf(opening.one("blankerContainer")), 0);
        // At 1300 ms in total the card is centred at 212, 174 and the blanker is opaque.
        player.wait(1060);
        Player::Scene open = player.scene();
        EXPECT_EQ(boundsOf(open.image(card)).y, middle) << button;
        EXPECT_EQ(boundsOf(open.image(card)).x, (1024 - 600) / 2) << button;
        EXPECT_EQ(open.alphaOf(open.one("blankerContainer")), 1);
        EXPECT_EQ(player.soundsSince(), std::vector<std::string>{"buttonTap.wav"}) << button;

        if (std::string(button) == "info") {
            player.mark();
            // Taps all four links on the open card without waiting; since("url") must list them in
            // tap order, each wrapped in quotes.
            for (const char* address : linkAddresses)
                player.tap(open.one(address));
            std::vector<std::string> opened = player.since("url");
            ASSERT_EQ(opened.size(), std::size(linkAddresses));
            for (size_t i = 0; i < opened.size(); ++i)
                EXPECT_EQ(opened[i], "\"" + std::string(linkAddresses[i]) + "\"");
            // Links play no sound and leave the card open at middle.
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
        // After 700 ms the blanker is still opaque while the card has already started to rise.
        Player::Scene closing = player.scene();
        EXPECT_EQ(closing.alphaOf(closing.one("blankerContainer")), 1);
        EXPECT_LT(boundsOf(closing.image(card)).y, middle);
        player.wait(600);
        Player::Scene closed = player.scene();
        EXPECT_EQ(boundsOf(closed.image(card)).y, parked) << button;
        // Once closed, the blanker is hidden outright rather than only left at alpha 0.
        EXPECT_FALSE(closed.one("blankerContainer")["visible"].boolean);
        EXPECT_EQ(player.soundsSince(), std::vector<std::string>{"buttonTap.wav"}) << button;
    }

    // The locked card and the promotion card open the catalogue; nothing on the screen changes.
    player.mark();
    // Uses the home scene taken before the cards opened; the entrance had already ended, so these
    // bounds still hold.
    player.tap(home.one("uppercase"));
    player.tap(home.one("crossPromo"));
    // Both taps must yield the same catalogue call, in order.
    EXPECT_EQ(player.since("service"), (std::vector<std::string>{catalogueCall, catalogueCall}));
    EXPECT_TRUE(player.soundsSince().empty());
    Player::Scene after = player.scene();
    EXPECT_EQ(boundsOf(after.one("lowercase")).x, 110);
    // lowercase is unmoved and no image under objects/ appears, so neither tap opened a set.
    EXPECT_EQ(after.images("assets/images/objects/").size(), 0u);
    EXPECT_EQ(player.session.finish().status, 0);
}

int channel(uint32_t argb, int shift) {
    // Takes one 8-bit channel: shift 0 is blue, 8 green and 16 red, e.g. 0xFF3366CC with shift 0
    // gives 0xCC = 204.
    return static_cast<int>((argb >> shift) & 0xFF);
}

// Links are blue; the card's ground is a warm white and its other words a dark grey-blue, far less blue.
bool linkInk(uint32_t argb) {
    // Blue must exceed red by more than 40, e.g. 0xFF2050C0 gives 192 - 32 = 160.
    return channel(argb, 0) - channel(argb, 16) > 40;
}

// Words that are not a link: far darker than the card's ground.
bool plainInk(uint32_t argb) {
    // Green must be below 0xF4 - 60 = 184.
    return !linkInk(argb) && channel(argb, 8) < 0xF4 - 60;
}

// Records the leftmost and rightmost x seen; right starts at -1, so the span counts as empty until
// the first add.
struct Span {
    int left = INT32_MAX, right = -1;
    void add(int x) { left = std::min(left, x), right = std::max(right, x); }
    bool empty() const { return right < 0; }
};

bool inside(const e2e::Box& box, int x, int y) {
    // Half-open box: the right and bottom edges are outside.
    return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
}

// The info card as a person sees it: each link's words lie in the area that a press opens, underlined
// under the words only, right after the words that lead to them.
TEST(HomeScreen, EachLinksWordsOnTheInfoCardLieInTheAreaThatOpensItUnderlinedAndRightAfterTheirLead) {
    Player player;
    player.wait(3000);
    player.tap(player.scene().one("info"));
    // 1300 ms after the tap matches the time at which the second test found the card centred.
    player.wait(1300);
    Player::Scene open = player.scene();
    e2e::Shot shot(player.session.screenshot("info"));
    ASSERT_FALSE(shot.empty());
    e2e::Box card = boundsOf(open.image(std::string(CARDS) + "info.png"));
    std::vector<e2e::Box> areas;
    for (const char* address : linkAddresses)
        areas.push_back(boundsOf(open.one(address)));

    // Below the title band and clear of the card's border and its rounded corners, every link-blue
    // pixel lies in a link area.
    const int band = 90, border = 30;
    // Scans from 90 px below the card's top to 30 px above its bottom, with 30 px kept clear on
    // each side.
    for (int y = int(card.y) + band; y < int(card.y + card.height) - border; ++y) {
        for (int x = int(card.x) + border; x < int(card.x + card.width) - border; ++x) {
            if (!linkInk(shot.at(x, y))) continue;
            EXPECT_TRUE(std::any_of(areas.begin(), areas.end(),
                                    [&](const e2e::Box& area) { return inside(area, x, y); }))
                << "link ink outside every link area at " << x << "," << y;
        }
    }

    for (size_t i = 0; i < areas.size(); ++i) {
        const e2e::Box& area = areas[i];
        int top = int(area.y), bottom = int(area.y + area.height);
        // The underline is the row with the most link ink; the words are the ink above it.
        int underline = -1, most = 0;
        // The strict > keeps the first row on ties; underline stays -1 if the area holds no link
        // ink.
        for (int y = top; y < bottom; ++y) {
            int count = 0;
            for (int x = int(area.x); x < int(area.x + area.width); ++x)
                count += linkInk(shot.at(x, y));
            if (count > most) most = count, underline = y;
        }
        ASSERT_GE(underline, 0) << linkAddresses[i] << " shows no link";
        Span line, words;
        for (int x = int(area.x); x < int(area.x + area.width); ++x) {
            if (linkInk(shot.at(x, underline))) line.add(x);
            // Stops two rows above the underline so that a thick underline is not counted as
            // words.
            for (int y = top; y < underline - 1; ++y)
                if (linkInk(shot.at(x, y))) words.add(x);
        }
        ASSERT_FALSE(words.empty()) << linkAddresses[i];
        EXPECT_NEAR(line.left, words.left, 2) << linkAddresses[i];
        EXPECT_NEAR(line.right, words.right, 2) << linkAddresses[i];
        // At least 90% of the underline's span must be inked, e.g. a 200 px span needs 180 px.
        EXPECT_GE(most, (line.right - line.left + 1) * 9 / 10)
            << linkAddresses[i] << ": the underline is broken";
        // The words fill their area, leaving little of it bare.
        EXPECT_GE(words.right - words.left + 1, area.width * 0.85) << linkAddresses[i];

        // The lead ends just before the link, on the same line.
        int leadEnd = -1;
        // Looks in the area's rows from the card's inner border up to the words' left edge;
        // leadEnd becomes the rightmost dark pixel there.
        for (int y = top; y < bottom; ++y)
            for (int x = int(card.x) + border; x < words.left; ++x)
                if (plainInk(shot.at(x, y))) leadEnd = std::max(leadEnd, x);
        ASSERT_GE(leadEnd, 0) << linkAddresses[i] << " has no words leading to it";
        // The gap between the lead-in and the link may be at most 14 px.
        EXPECT_LE(words.left - leadEnd, 14) << linkAddresses[i];
    }
    EXPECT_EQ(player.session.finish().status, 0);
}

} // namespace
