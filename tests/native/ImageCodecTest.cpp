// Loading and encoding images through the real native library, broken files included.
#include "native/NativeTesting.h"
#include <fstream>
#include <iterator>

using namespace native_testing;

namespace {

dz::Bytes* fileBytes(const std::string& path) {
    // A missing or unreadable file gives an empty string, so missing fixtures go down the same
    // path as empty ones.
    std::ifstream file(path, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return dz::Bytes::ofData(data.data(), static_cast<int32_t>(data.size()));
}

TEST(ImageCodec, LoadsPngWithItsAlpha) {
    dz::Value image = call("diz_bitmap_data_load", {fixture("valid.png").c_str(), 0});
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(dz::toInt(call("diz_bitmap_data_width", {image})), 4);
    EXPECT_EQ(dz::toInt(call("diz_bitmap_data_height", {image})), 3);
    EXPECT_TRUE(dz::toBool(call("diz_bitmap_data_get_transparent", {image})));
    EXPECT_EQ(pixel(image, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(pixel(image, 1, 0), 0xFF00FF00u);
    // pixel returns the colour as 0xAARRGGBB, so the half-transparent white pixel keeps its alpha
    // byte.
    EXPECT_EQ(pixel(image, 3, 0), 0x80FFFFFFu);
}

TEST(ImageCodec, LoadsJpegAsAnOpaqueSurface) {
    dz::Value image = call("diz_bitmap_data_from_bytes", {fileBytes(fixture("valid.jpg")), dz::Value()});
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(dz::toInt(call("diz_bitmap_data_width", {image})), 16);
    EXPECT_EQ(dz::toInt(call("diz_bitmap_data_height", {image})), 12);
    EXPECT_FALSE(dz::toBool(call("diz_bitmap_data_get_transparent", {image})));
    // JPEG is lossy, so only the alpha byte is checked exactly; the red and green channels of the
    // corner pixel are allowed to be 12 off.
    uint32_t p = pixel(image, 15, 11);
    EXPECT_EQ(p >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>(p >> 16 & 0xFF), 240, 12);
    EXPECT_NEAR(static_cast<int>(p >> 8 & 0xFF), 220, 12);
}

TEST(ImageCodec, AlphaBytesReplaceTheImagesAlpha) {
    // One alpha byte for each pixel of the 16 by 12 JPEG. Only the first byte is set, and the
    // second pixel is expected to read back as 0.
    auto* alpha = new dz::Bytes(16 * 12);
    alpha->data()[0] = 0x40;
    dz::Value image = call("diz_bitmap_data_from_bytes", {fileBytes(fixture("valid.jpg")), alpha});
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(pixel(image, 0, 0) >> 24, 0x40u);
    EXPECT_EQ(pixel(image, 1, 0), 0u);
    dz::Value ignored =
        call("diz_bitmap_data_from_bytes", {fileBytes(fixture("valid.jpg")), new dz::Bytes(3)});
    EXPECT_EQ(pixel(ignored, 1, 0) >> 24, 0xFFu) << "too few alpha bytes are not used";
}

TEST(ImageCodec, BrokenFilesGiveNoSurface) {
    const char* broken[] = {"zero-length.png",  "not-an-image.png",   "truncated.png",   "bad-crc.png",
                            "absurd-size.png",  "huge-size.png",      "short-data.png",  "zero-length.jpg",
                            "truncated.jpg",    "no-quant-table.jpg", "absurd-size.jpg", "missing.png",
                            "no-end-chunk.png", "no-end-marker.jpg",  "short-scan.jpg"};
    // Each broken fixture is tried both by path and as bytes in memory, and both ways must give
    // null.
    for (const char* name : broken) {
        EXPECT_TRUE(call("diz_bitmap_data_load", {fixture(name).c_str(), 0}).isNull()) << name;
        EXPECT_TRUE(call("diz_bitmap_data_from_bytes", {fileBytes(fixture(name)), dz::Value()}).isNull())
            << name;
    }
    // A null path, a folder path and null bytes must also give null rather than an image.
    EXPECT_TRUE(call("diz_bitmap_data_load", {dz::Value(), 0}).isNull());
    EXPECT_TRUE(call("diz_bitmap_data_load", {DZ_FIXTURES_DIR, 0}).isNull()) << "a folder";
    EXPECT_TRUE(call("diz_bitmap_data_from_bytes", {dz::Value(), dz::Value()}).isNull());
}

TEST(ImageCodec, BytesAfterTheImagesEndAreIgnored) {
    const std::pair<const char*, const char*> cases[] = {{"trailing-bytes.png", "valid.png"},
                                                         {"trailing-bytes.jpg", "valid.jpg"}};
    // Each file with bytes after the end of the image must load the same size and the same pixels
    // as its clean copy, both by path and from bytes.
    for (const auto& [name, whole] : cases) {
        dz::Value expected = call("diz_bitmap_data_load", {fixture(whole).c_str(), 0});
        dz::Value loaded = call("diz_bitmap_data_load", {fixture(name).c_str(), 0});
        dz::Value fromBytes = call("diz_bitmap_data_from_bytes", {fileBytes(fixture(name)), dz::Value()});
        ASSERT_FALSE(loaded.isNull()) << name;
        ASSERT_FALSE(fromBytes.isNull()) << name;
        int32_t width = dz::toInt(call("diz_bitmap_data_width", {expected}));
        int32_t height = dz::toInt(call("diz_bitmap_data_height", {expected}));
        EXPECT_EQ(dz::toInt(call("diz_bitmap_data_width", {loaded})), width) << name;
        EXPECT_EQ(dz::toInt(call("diz_bitmap_data_height", {loaded})), height) << name;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                EXPECT_EQ(pixel(loaded, x, y), pixel(expected, x, y)) << name << " " << x << "," << y;
                EXPECT_EQ(pixel(fromBytes, x, y), pixel(expected, x, y)) << name << " " << x << "," << y;
            }
    }
}

TEST(ImageCodec, PngEncodingKeepsEveryPixel) {
    dz::Value s = surface(3, 2);
    // One half-transparent pixel and one opaque pixel; the rest stay fully transparent. Exact
    // equality after the round trip shows that PNG keeps alpha without loss.
    setPixel(s, 0, 0, 0x80FF8040);
    setPixel(s, 2, 1, 0xFF123456);
    dz::Bytes* png = bytesOf(call("diz_bitmap_data_encode", {s, "png", 0.9}));
    ASSERT_NE(png, nullptr);
    dz::Value back = call("diz_bitmap_data_from_bytes", {png, dz::Value()});
    ASSERT_FALSE(back.isNull());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(pixel(back, x, y), pixel(s, x, y)) << x << "," << y;
}

TEST(ImageCodec, JpegEncodingKeepsTheColoursRoughly) {
    // The opaque surface has no alpha for JPEG to drop, so only the colour channels are compared.
    dz::Value s = surface(8, 8, 0xFF3366CC, false);
    dz::Bytes* low = bytesOf(call("diz_bitmap_data_encode", {s, "jpg", 0.1}));
    // Null quality uses the library's default. The low-quality result is only required to exist.
    dz::Bytes* high = bytesOf(call("diz_bitmap_data_encode", {s, "jpg", dz::Value()}));
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    dz::Value back = call("diz_bitmap_data_from_bytes", {high, dz::Value()});
    uint32_t p = pixel(back, 4, 4);
    EXPECT_NEAR(static_cast<int>(p >> 16 & 0xFF), 0x33, 4);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 0xCC, 4);
    // Only png and jpg are expected to encode; another format name or a null surface gives null.
    EXPECT_TRUE(call("diz_bitmap_data_encode", {s, "gif", 0.9}).isNull());
    EXPECT_TRUE(call("diz_bitmap_data_encode", {dz::Value(), "png", 0.9}).isNull());
}

} // namespace
