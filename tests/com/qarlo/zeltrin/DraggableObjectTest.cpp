/*
 * Tests the draggable piece on a board at (84, 119): its image centred in a holder turned by the
 * rotation amount, and the two pick-up paths. From the toolbar the piece jumps to the finger and
 * plays the sound named by its lower-cased letter; on the board it stays put and plays the shared
 * pick-up sound. Putting down plays its sound and reports a correct answer only when upright.
 * Leaving the stage destroys the image, and fields are read and written by name.
 */
#include "com/qarlo/zeltrin/DraggableObject.h"
#include "GameTesting.h"
#include "com/qarlo/utils/Custom_Event.h"
#include "com/qarlo/zeltrin/BitmapContainer.h"
#include "diz/geom/Point.h"
#include "dizrt/Collector.h"

using namespace game_testing;
using com::qarlo::utils::Custom_Event;
using com::qarlo::zeltrin::DraggableObject;
using diz::geom::Point;

namespace {

// A board at (84, 119) on the stage, holding an outline-like sprite and the piece beneath it.
struct PieceOnBoard : GameStage {
    // Each test gets a new board and sibling, so placements do not carry over.
    diz::display::Sprite* board = new diz::display::Sprite();
    diz::display::Sprite* other = new diz::display::Sprite();

    DraggableObject* place(DraggableObject* piece) {
        board->dizSetX(84);
        board->dizSetY(119);
        root->addChild(board);
        board->addChild(other);
        // Index 0 puts the piece beneath other, so index 1 after a pick-up shows it was brought to
        // the front.
        board->addChildAt(piece, 0);
        return piece;
    }
    DraggableObject* make(const char* name, int32_t rotation = 0) {
        return place(new DraggableObject("lowercase", dz::Value(entry(dz::Value(name))), 3, rotation));
    }
};

TEST_F(PieceOnBoard, HoldsItsImageCentredInAHolderTurnedByTheRotationAmount) {
    for (int32_t rotation : {0, 90}) {
        SCOPED_TRACE(rotation);
        DraggableObject* piece = make("f", rotation);
        EXPECT_EQ(piece->objectOff, nullptr);
        ASSERT_EQ(piece->dizGetNumChildren(), 1);
        EXPECT_EQ(piece->getChildAt(0), piece->container);
        EXPECT_EQ(piece->container->getChildAt(0), piece->objectOn);
        // The image sits at (-118, -118) at both rotations, so it is centred in the holder's frame
        // before the holder turns.
        EXPECT_EQ(piece->objectOn->dizGetX(), -118);
        EXPECT_EQ(piece->objectOn->dizGetY(), -118);
        EXPECT_NEAR(piece->container->dizGetRotation(), rotation, 1e-9);
        EXPECT_EQ(piece->zScale, 1);
    }
}

TEST_F(PieceOnBoard, FromTheToolbarItsCentreGoesJustRightOfAndBelowTheFingerWithItsOwnSound) {
    DraggableObject* piece = make("A");
    SoundLog sounds;
    piece->pickUp(new Point(300, 400), true);
    // 218 = 300 - 82 and 282 = 400 - 118; the board's offset then puts the piece's origin at (302,
    // 401) on the stage.
    EXPECT_EQ(piece->dizGetX(), 218);
    EXPECT_EQ(piece->dizGetY(), 282);
    Point* centre = piece->localToGlobal(new Point(0, 0));
    EXPECT_EQ(centre->x, 300 + 84 - 82);
    EXPECT_EQ(centre->y, 400 + 119 - 118);
    // A capital A plays a.wav, and sound and soundChannel stay null, so this path keeps no
    // reference to the sound.
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"assets/sounds/a.wav"});
    EXPECT_EQ(piece->sound, nullptr);
    EXPECT_EQ(piece->soundChannel, nullptr);
    EXPECT_TRUE(piece->pickedUp);
    // Index 1 of two: the picked-up piece is now above other.
    EXPECT_EQ(board->getChildIndex(piece), 1);
}

TEST_F(PieceOnBoard, OnTheBoardItStaysPutAndKeepsThePickUpSound) {
    DraggableObject* piece = make("b");
    piece->dizSetX(40);
    SoundLog sounds;
    // Called by name with only the point, so the toolbar flag keeps its default and the piece does
    // not move.
    dz::call(piece->getFieldByName("pickUp"), {dz::Value(new Point(300, 400))});
    EXPECT_EQ(piece->dizGetX(), 40);
    EXPECT_EQ(sounds.played(), std::vector<std::string>{"assets/sounds/pickUp.wav"});
    // This path keeps the sound and its channel.
    EXPECT_NE(piece->sound, nullptr);
    EXPECT_NE(piece->soundChannel, nullptr);
    EXPECT_EQ(board->getChildIndex(piece), 1);
}

TEST_F(PieceOnBoard, ToolbarPickUpOfNamesWithoutASoundOrWithoutLowerCase) {
    auto* numbered = place(new DraggableObject("numbers", dz::Value(entry(dz::Value(5))), 0, 0));
    // With 5 as the entry name the pick-up throws this runtime text; with "0" below it plays
    // nothing but still picks the piece up.
    EXPECT_EQ(thrownBy([&] { numbered->pickUp(new Point(1, 1), true); }), "Null Function Pointer");
    DraggableObject* zero = place(new DraggableObject("numbers", dz::Value(entry(dz::Value("0"))), 0, 0));
    SoundLog sounds;
    zero->pickUp(new Point(1, 1), true);
    EXPECT_TRUE(sounds.played().empty());
    EXPECT_TRUE(zero->pickedUp);
}

TEST_F(PieceOnBoard, PuttingDownSoundsAndReportsOnlyAnUprightPiece) {
    for (int32_t rotation : {0, 90}) {
        SCOPED_TRACE(rotation);
        DraggableObject* piece = make("c", rotation);
        // Collects the params of each correctAnswer event the piece dispatches.
        std::vector<dz::ArrayBase*> reports;
        piece->addEventListener("correctAnswer",
                                dz::Value(dz::makeClosure([&](std::span<const dz::Value> args) {
                                    reports.push_back(static_cast<Custom_Event*>(args[0].object())->params);
                                    // The listener still sees pickedUp true, so the report goes
                                    // out before the flag is cleared.
                                    EXPECT_TRUE(piece->pickedUp);
                                    return dz::Value();
                                })));
        // Picks up with no point, then sets the offsets a finger pick-up would leave.
        piece->pickUp(nullptr);
        piece->offsetX = 82;
        piece->offsetY = 118;
        SoundLog sounds;
        piece->putDown(nullptr);
        EXPECT_EQ(sounds.played(), std::vector<std::string>{"assets/sounds/putDown.wav"});
        // putDown resets both offsets to 0.
        EXPECT_EQ(piece->offsetX, 0);
        EXPECT_EQ(piece->offsetY, 0);
        EXPECT_TRUE(piece->placed);
        EXPECT_FALSE(piece->pickedUp);
        EXPECT_NE(piece->soundChannel, nullptr);
        // One report at rotation 0, none at 90.
        ASSERT_EQ(reports.size(), rotation == 0 ? 1u : 0u);
        if (!reports.empty()) {
            // The report's params hold exactly the piece.
            EXPECT_EQ(text(dz::Value(reports[0])), "[" + text(dz::Value(piece)) + "]");
        }
    }
}

TEST_F(PieceOnBoard, LeavingTheStageDestroysItsImageAndEmptiesIt) {
    DraggableObject* piece = make("d");
    long before = dz::collectionRequests();
    // Only the removal is done here; the clean-up that follows asks for five collections and
    // clears the image's bmp.
    board->removeChild(piece);
    EXPECT_EQ(dz::collectionRequests() - before, 5);
    // destroyed counts the clean-ups, and it ran once.
    EXPECT_EQ(piece->destroyed, 1);
    EXPECT_EQ(piece->objectOn->bmp, nullptr);
    EXPECT_EQ(piece->container->dizGetNumChildren(), 0);
    EXPECT_EQ(piece->dizGetNumChildren(), 0);
}

TEST_F(PieceOnBoard, FieldsByName) {
    DraggableObject* piece = make("e");
    piece->setFieldByName("pickedUp", dz::Value(true));
    // Written by name, the value 2 sets zScale.
    piece->setFieldByName("zScale", dz::Value(2));
    EXPECT_TRUE(piece->pickedUp);
    EXPECT_EQ(piece->zScale, 2);
    auto* names = new dz::StringArray();
    piece->listFieldNames(names);
    // Field names come in declared order, starting with config.
    EXPECT_EQ(text(dz::Value(names))
                  .rfind("[config,index,rotationAmount,offsetX,offsetY,pickedUp,placed,"
                         "bringToFront,zScale,container,soundChannel,sound,objectOff,",
                         0),
              0u);
}

} // namespace
