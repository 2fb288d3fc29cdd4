// Bitmap data: what it sends, and pixels read back through the real native library.
#include "diz/display/BitmapData.h"
#include "diz/display/Graphics.h"
#include "diz/display/Shape.h"
#include "diz/display/drawing/DrawingTesting.h"
#include "diz/errors/EOFError.h"
#include "diz/filters/BitmapFilter.h"
#include "diz/geom/ColorTransform.h"
#include "diz/geom/Matrix.h"
#include "diz/geom/Point.h"
#include "diz/geom/Rectangle.h"
#include "diz/utils/ByteArray.h"

using namespace drawing_testing;
using diz::display::BitmapData;
using diz::geom::Point;
using diz::geom::Rectangle;
using diz::utils::ByteArray;

namespace {

// Reads through getPixel32 and treats the result as unsigned, so expectations such as 0x80FF8040u
// can be written with the top bit set and compared directly.
uint32_t pixel(BitmapData* b, int32_t x, int32_t y) {
    return static_cast<uint32_t>(b->getPixel32(x, y));
}
// An optional fill that is present; the ARGB word is cast bit for bit to int32_t, so 0x80FF0000
// arrives as a negative number with the same bits.
dz::Opt<int32_t> colour(uint32_t argb) {
    return {true, static_cast<int32_t>(argb)};
}

TEST(BitmapData, ConstructionSendsSizeFlagsAndTheSplitFill) {
    // Every create call is answered with 1 instead of reaching the native library, and its
    // arguments stay readable through arg().
    Recorder create(BitmapData::diz_bitmap_data_create, dz::Value(1));
    // A zero width or a negative height leaves the handle null, and the zero count afterwards
    // shows that neither reached the create slot.
    EXPECT_TRUE((new BitmapData(0, 10))->dizHandle.isNull());
    EXPECT_TRUE((new BitmapData(10, -1))->dizHandle.isNull());
    EXPECT_EQ(create.count(), 0);
    new BitmapData(2, 3);
    // With no options the call carries width, height, a third value of 3, and the default fill
    // split into colour 0xFFFFFF and alpha 0xFF.
    const int32_t plain[] = {2, 3, 3, 0xFFFFFF, 0xFF};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(dz::toInt(create.arg(i)), plain[i]) << i;
    new BitmapData(2, 3, dz::Opt<bool>{true, false}, colour(0x80FF0000));
    // An explicit false as the first option turns the third value into 2, and the fill 0x80FF0000
    // is split into 0xFF0000 and 0x80.
    const int32_t opaque[] = {2, 3, 2, 0xFF0000, 0x80};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(dz::toInt(create.arg(i)), opaque[i]) << i;
}

TEST(BitmapData, FillRectSplitsTheColourAndFillRectExDoesNot) {
    Recorder fill(BitmapData::diz_bitmap_data_fill);
    auto* b = new BitmapData(1, 1);
    // fillRect splits 0x80FF0000 into colour 0xFF0000 and alpha 0x80, while fillRectEx sends the
    // whole word as the colour with an alpha of 0xFF.
    b->fillRect(new Rectangle(), static_cast<int32_t>(0x80FF0000));
    EXPECT_EQ(dz::toInt(fill.arg(2)), 0xFF0000);
    EXPECT_EQ(dz::toInt(fill.arg(3)), 0x80);
    b->fillRectEx(new Rectangle(), static_cast<int32_t>(0x80FF0000));
    EXPECT_EQ(static_cast<uint32_t>(dz::toInt(fill.arg(2))), 0x80FF0000u);
    EXPECT_EQ(dz::toInt(fill.arg(3)), 0xFF);
}

TEST(BitmapData, ColourHelpersAndConstants) {
    // extractAlpha takes the top byte (0xFF000000 gives 255) and extractColor the low 24 bits
    // (0xFF0000FF gives 0xFF).
    EXPECT_EQ(BitmapData::extractAlpha(static_cast<int32_t>(0xFF000000)), 255);
    EXPECT_EQ(BitmapData::extractColor(static_cast<int32_t>(0xFF0000FF)), 0xFF);
    // Without an alpha, createColor sets the top byte to 0xFF; an explicit alpha of 0 leaves just
    // 0xFF0000.
    EXPECT_EQ(static_cast<uint32_t>(BitmapData::createColor(0xFF0000)), 0xFFFF0000u);
    EXPECT_EQ(BitmapData::createColor(0xFF0000, dz::Opt<int32_t>{true, 0}), 0xFF0000);
    EXPECT_EQ(BitmapData::WHITE, -1);
    EXPECT_EQ(static_cast<uint32_t>(BitmapData::BLACK), 0xFF000000u);
    EXPECT_EQ(text(BitmapData::JPG), "jpg");
}

TEST(BitmapData, PixelsGoThroughUnpremultiplied) {
    auto* b = new BitmapData(3, 2, {}, colour(0));
    b->setPixel32(1, 1, static_cast<int32_t>(0x80FF8040));
    // 0xFF, 0x80 and 0x40 survive alpha 0x80 exactly, but channels such as 0x12, 0x34 and 0x56 may
    // come back off by one, so only alpha must match exactly.
    EXPECT_EQ(pixel(b, 1, 1), 0x80FF8040u) << "alpha 0x80 reads back exactly for these channels";
    b->setPixel32(2, 0, static_cast<int32_t>(0x80123456));
    uint32_t back = pixel(b, 2, 0);
    EXPECT_EQ(back >> 24, 0x80u);
    for (int shift : {16, 8, 0})
        EXPECT_NEAR(static_cast<int>(back >> shift & 0xFF), static_cast<int>(0x80123456u >> shift & 0xFF), 1);
    // getPixel drops the alpha byte, and coordinates outside the bitmap read as 0: here x = -1 and
    // x = 3 on a width of 3.
    EXPECT_EQ(b->getPixel(1, 1), 0xFF8040);
    EXPECT_EQ(b->getPixel32(-1, 0), 0);
    EXPECT_EQ(b->getPixel32(3, 0), 0);
}

TEST(BitmapData, PixelBlocksRoundTrip) {
    auto* b = new BitmapData(2, 2, {}, colour(0xFF102030));
    // A 2 by 2 block is four pixels of four bytes, 16 in all, and getPixels leaves the position at
    // the end.
    ByteArray* bytes = b->getPixels(b->dizGetRect());
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(bytes->length, 16);
    EXPECT_EQ(bytes->position, bytes->length);
    // setPixels reads from the current position, so byte 4, set to 0x80, is the first byte
    // consumed and becomes the alpha of pixel (0, 0).
    bytes->position = 4;
    bytes->b[4] = 0x80;
    auto* c = new BitmapData(2, 2, {}, colour(0));
    // A height of 1.5 takes trunc(2 * 1.5 * 4) = 12 bytes, three pixels in row order: (0,0), (1,0)
    // and (0,1); (1,1) keeps its 0 fill.
    c->setPixels(new Rectangle(0, 0, 2, 1.5), bytes);
    EXPECT_EQ(bytes->position, 16) << "advanced by trunc(2 * 1.5 * 4)";
    EXPECT_EQ(pixel(c, 0, 0) >> 24, 0x80u);
    EXPECT_EQ(pixel(c, 0, 1), 0xFF102030u);
    EXPECT_EQ(pixel(c, 1, 1), 0u);

    // getVector lists pixels row by row, so entry 3 is (1, 1), and writing entry 0 back puts
    // opaque blue at (0, 0) of the other bitmap.
    dz::IntArray* vector = b->getVector(new Rectangle(0, 0, 2, 2));
    ASSERT_EQ(vector->length(), 4);
    EXPECT_EQ(static_cast<uint32_t>((*vector)[3]), 0xFF102030u);
    (*vector)[0] = static_cast<int32_t>(0xFF0000FF);
    c->setVector(new Rectangle(0, 0, 2, 2), vector);
    EXPECT_EQ(pixel(c, 0, 0), 0xFF0000FFu);
}

TEST(BitmapData, SetPixelsNeedsEnoughBytesAndSendsItsOffset) {
    auto* b = new BitmapData(2, 2);
    Recorder setBytes(BitmapData::diz_bitmap_data_set_bytes);
    // Length 19 at position 4 leaves 15 bytes, one short of the 16 that a 2 by 2 rectangle needs.
    auto* bytes = new ByteArray(19);
    bytes->length = 19;
    bytes->position = 4;
    EXPECT_THROW(
        {
            try {
                b->setPixels(new Rectangle(0, 0, 2, 2), bytes);
            } catch (const dz::Thrown& t) {
                EXPECT_NE(dynamic_cast<diz::errors::EOFError*>(t.value().object()), nullptr);
                throw;
            }
        },
        dz::Thrown);
    EXPECT_EQ(setBytes.count(), 0);
    EXPECT_EQ(bytes->position, 4);
    bytes->length = 20;
    // With exactly 16 bytes available the call goes through with offset 4, and the position moves
    // on to 20.
    b->setPixels(new Rectangle(0, 0, 2, 2), bytes);
    EXPECT_EQ(dz::toInt(setBytes.arg(3)), 4);
    EXPECT_EQ(bytes->position, 20);
}

TEST(BitmapData, ConsecutiveSetPixelsTakeSuccessiveBytesAndOnlyTheirRectangles) {
    auto* b = new BitmapData(4, 4, {}, colour(0));
    auto* bytes = new ByteArray(64);
    bytes->length = 64;
    for (int32_t i = 0; i < 64; ++i)
        bytes->b[i] = static_cast<uint8_t>(i % 4 == 0 ? 0xFF : i / 4);
    b->setPixels(new Rectangle(0, 0, 2, 2), bytes);
    EXPECT_EQ(bytes->position, 16);
    // The second call starts at byte 16, so pixels 4 to 7 land in the lower right quarter and
    // pixels 0 to 3 of the first call stay in the upper left.
    b->setPixels(new Rectangle(2, 2, 2, 2), bytes);
    EXPECT_EQ(bytes->position, 32);
    // Each character is the expected index per column, and '.' means untouched and still 0; for
    // example (3, 2) holds '5', so 0xFF050505.
    const char* rows[] = {"01..", "23..", "..45", "..67"};
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x) {
            char c = rows[y][x];
            uint32_t n = c == '.' ? 0 : static_cast<uint32_t>(c - '0');
            uint32_t expected = c == '.' ? 0 : 0xFF000000u | n * 0x010101u;
            EXPECT_EQ(pixel(b, x, y), expected) << x << "," << y;
        }
}

TEST(BitmapData, ScrollAtTheIntegerLimitsLeavesThePictureWhole) {
    auto* b = new BitmapData(3, 3, {}, colour(0xFF102030));
    // Each extreme offset is tried on x alone, on y alone and on both, after which opposite
    // corners must still hold the fill.
    for (int32_t offset : {INT32_MIN, INT32_MAX}) {
        b->scroll(offset, 0);
        b->scroll(0, offset);
        b->scroll(offset, offset);
    }
    EXPECT_EQ(pixel(b, 0, 0), 0xFF102030u);
    EXPECT_EQ(pixel(b, 2, 2), 0xFF102030u);
}

TEST(BitmapData, VectorsCheckTheirCountBeforeSending) {
    auto* b = new BitmapData(4, 4);
    Recorder setArray(BitmapData::diz_bitmap_data_set_array);
    Recorder getArray(BitmapData::diz_bitmap_data_get_array);
    auto* eight = new dz::IntArray();
    eight->items.resize(8);
    // A 3 by 3 rectangle needs 9 entries, so 8 sends nothing, while 9 sends the very array object
    // passed in.
    b->setVector(new Rectangle(0, 0, 3, 3), eight);
    EXPECT_EQ(setArray.count(), 0);
    eight->items.resize(9);
    b->setVector(new Rectangle(0, 0, 3, 3), eight);
    EXPECT_EQ(setArray.arg(2).object(), eight);
    // A zero-width rectangle answers an empty vector without a native call, and a 2.5 by 2
    // rectangle asks for trunc(2.5 * 2) = 5 entries.
    EXPECT_EQ(b->getVector(new Rectangle(0, 0, 0, 5))->length(), 0);
    EXPECT_EQ(getArray.count(), 0);
    b->getVector(new Rectangle(0, 0, 2.5, 2));
    EXPECT_EQ(dynamic_cast<dz::IntArray*>(getArray.arg(2).object())->length(), 5);
}

TEST(BitmapData, LoadingNeverFailsButMayGiveNoSurface) {
    // A missing file still gives an object, only with a null handle and a width of 0.
    BitmapData* missing = BitmapData::load("no/such/image.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->dizHandle.isNull());
    EXPECT_EQ(missing->dizGetWidth(), 0);
    BitmapData* png = BitmapData::load(DZ_FIXTURES_DIR "/images/valid.png");
    EXPECT_EQ(png->dizGetWidth(), 4);
    EXPECT_EQ(pixel(png, 3, 0), 0x80FFFFFFu);
    // A PNG signature with no image after it also yields a null handle.
    auto* broken = dz::Bytes::ofData("\x89PNG\r\n\x1a\n", 8);
    EXPECT_TRUE(BitmapData::loadFromRawBytes(broken)->dizHandle.isNull());
    // Encoding to PNG and loading the bytes back keeps the half-transparent white pixel at (3, 0).
    ByteArray* encoded = png->encode(BitmapData::PNG);
    ASSERT_NE(encoded, nullptr);
    BitmapData* again = BitmapData::loadFromBytes(encoded);
    EXPECT_EQ(pixel(again, 3, 0), 0x80FFFFFFu);
    EXPECT_EQ(thrownBy([] { BitmapData::loadFromRawBytes(nullptr); }),
              "BitmapData.loadFromRawBytes : null argument");
}

TEST(BitmapData, WithoutASurfaceEverythingStillAnswers) {
    auto* empty = new BitmapData(0, 0);
    Recorder clone(BitmapData::diz_bitmap_data_clone);
    // A bitmap without a surface still calls the clone slot, passing a null handle.
    empty->clone();
    EXPECT_TRUE(clone.arg(0).isNull());
    auto* b = new BitmapData(3, 3);
    // A second dispose is accepted, and afterwards width, transparency and pixels all read as
    // empty values.
    b->dispose();
    b->dispose();
    EXPECT_TRUE(b->dizHandle.isNull());
    EXPECT_EQ(b->dizGetWidth(), 0);
    EXPECT_FALSE(b->dizGetTransparent());
    EXPECT_EQ(b->getPixel32(0, 0), 0);
    Rectangle* filterRect =
        empty->generateFilterRect(new Rectangle(1, 2, 3, 4), new diz::filters::BitmapFilter("blur"));
    EXPECT_EQ(filterRect->width, 3);
}

TEST(BitmapData, CopyPixelsIgnoresItsAlphaBitmapAndMergesWhenAsked) {
    auto* source = new BitmapData(2, 2, {}, colour(0x80FF0000));
    auto* target = new BitmapData(2, 2, {}, colour(0xFF0000FF));
    {
        Recorder copy(BitmapData::diz_bitmap_data_copy);
        // The alpha bitmap and alpha point are not sent: the call has five arguments, with the
        // source handle first, the target handle third and the merge flag last.
        target->copyPixels(source, source->dizGetRect(), new Point(), source, new Point(1, 1), true);
        ASSERT_EQ(copy.argCount(), 5u);
        EXPECT_TRUE(dz::valuesEqual(copy.arg(0), source->dizHandle));
        EXPECT_TRUE(dz::valuesEqual(copy.arg(2), target->dizHandle));
        EXPECT_TRUE(dz::toBool(copy.arg(4)));
    }
    // Merging half-transparent red over opaque blue gives an opaque pixel with red near 0x80 and
    // blue near 0x7F.
    target->copyPixels(source, new Rectangle(0, 0, 1, 1), new Point(1, 0), nullptr, nullptr, true);
    uint32_t merged = pixel(target, 1, 0);
    EXPECT_EQ(merged >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>(merged >> 16 & 0xFF), 0x80, 1);
    EXPECT_NEAR(static_cast<int>(merged & 0xFF), 0x7F, 1);
    // Without merging, the source pixel replaces the target's exactly, and pixels outside the 1 by
    // 1 rectangle keep the blue fill.
    target->copyPixels(source, new Rectangle(0, 0, 1, 1), new Point(0, 1));
    EXPECT_EQ(pixel(target, 0, 1), 0x80FF0000u) << "replaced, alpha and all";
    EXPECT_EQ(pixel(target, 0, 0), 0xFF0000FFu);
    EXPECT_EQ(thrownBy([&] { target->copyPixels(nullptr, new Rectangle(), new Point()); }),
              "BitmapData.copyPixels : null argument");
}

TEST(BitmapData, DrawsDisplayObjectsAndBitmapsWithMatrixAndColourTransform) {
    auto* shape = new diz::display::Shape();
    auto* g = new diz::display::Graphics(
        dz::call(diz::display::DisplayObject::diz_display_object_get_graphics, {shape->dizHandle}));
    g->beginFill(0x808080);
    g->drawRect(0, 0, 2, 2);
    auto* target = new BitmapData(8, 8, {}, colour(0));
    // Scale 2 and offset 2 turn the 2 by 2 square into 4 by 4 from (2,2) to (5,5); the transform
    // doubles red 0x80 up to 0xFF, zeroes green, keeps blue near 0x80 and halves alpha to 0x80.
    target->draw(shape, new diz::geom::Matrix(2, 0, 0, 2, 2, 2), new diz::geom::ColorTransform(2, 0, 1, 0.5));
    uint32_t p = pixel(target, 5, 5);
    EXPECT_EQ(p >> 24, 0x80u);
    EXPECT_EQ(p >> 16 & 0xFF, 0xFFu);
    EXPECT_EQ(p >> 8 & 0xFF, 0u);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 0x80, 2);
    EXPECT_EQ(pixel(target, 6, 6), 0u) << "4 by 4 from (2, 2)";

    auto* source = new BitmapData(1, 1, {}, colour(0xFF00FF00));
    // Translating by 7 puts the 1 by 1 green bitmap at (7, 0), inside the 8 by 8 clip rectangle.
    target->draw(source, new diz::geom::Matrix(1, 0, 0, 1, 7, 0), nullptr, dz::String(),
                 new Rectangle(0, 0, 8, 8));
    EXPECT_EQ(pixel(target, 7, 0), 0xFF00FF00u);
    EXPECT_EQ(thrownBy([&] { target->draw(nullptr); }), "BitmapData.draw : null argument");
}

TEST(BitmapData, ByNameAccessFollowsItsTable) {
    auto* b = new BitmapData(3, 2);
    auto* names = new dz::StringArray();
    b->listFieldNames(names);
    ASSERT_EQ(names->length(), 5);
    const char* expected[] = {"height", "rect", "transparent", "width", "dizHandle"};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(text(names->get(i)), expected[i]);
    // Writing width by name has no effect, and it still reads 3.
    b->setFieldByName("width", 99);
    EXPECT_EQ(dz::toInt(b->getFieldByName("width")), 3);
    auto* rect = dynamic_cast<Rectangle*>(b->getFieldByName("rect").object());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->height, 2);
    // A method read by name is callable, and copying the bitmap onto itself through it answers
    // null.
    dz::Value copy = dz::call(b->getFieldByName("copyPixels"), {b, rect, new Point()});
    EXPECT_TRUE(copy.isNull());
    EXPECT_EQ(dz::toInt(b->getFieldByName("FORMAT_4444")), 2);
}

} // namespace
