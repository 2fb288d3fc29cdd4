/*
 * Tests ByteArray through name-keyed access. Fields are read and written by name, with
 * bytesAvailable and endian worked out from other state. Methods and statics are called as
 * function values taken by name. Creation goes through the registry, and ByteArray is checked
 * against the IDataInput interface.
 */
#include "ByteArraySupport.h"
#include "diz/utils/Endian.h"
#include "diz/utils/IDataInput.h"
#include "dizrt/Registry.h"

namespace {

using namespace bytes_test;

dz::Value valueOf(dz::Object* object) {
    return dz::Value(object);
}

TEST(ByteArrayByName, FieldsPropertiesAndTheFieldList) {
    auto* array = arrayOf({1, 2, 3});
    array->setFieldByName("position", dz::Value(2.7));
    // The position 2.7 is truncated to 2, so bytesAvailable is 3 - 2 = 1.
    EXPECT_EQ(array->position, 2);
    EXPECT_EQ(dz::toInt(array->getFieldByName("bytesAvailable")), 1);
    // The write answers 50, but bytesAvailable is still worked out from length and position.
    EXPECT_EQ(dz::toInt(array->setFieldByName("bytesAvailable", dz::Value(50))), 50);
    EXPECT_EQ(dz::toInt(array->getFieldByName("bytesAvailable")), 1);
    EXPECT_EQ(dz::toInt(array->getFieldByName("length")), 3);

    auto* names = new dz::StringArray();
    array->listFieldNames(names);
    ASSERT_EQ(names->length(), 4);
    // The fields are listed in declaration order, not alphabetically.
    const char* expected[] = {"bigEndian", "position", "length", "b"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(names->items[i], std::string_view(expected[i]));
}

TEST(ByteArrayByName, EndianIsBigOnlyForTheExactName) {
    auto* array = new ByteArray();
    // Only the exact string "bigEndian" makes the array big-endian. "BigEndian" and null give
    // little-endian. Reading endian back always gives one of the two standard strings.
    const std::pair<dz::Value, bool> cases[] = {{dz::Value("littleEndian"), false},
                                                {dz::Value("bigEndian"), true},
                                                {dz::Value("BigEndian"), false},
                                                {dz::Value("bigEndian"), true},
                                                {dz::Value(), false}};
    for (const auto& [given, big] : cases) {
        EXPECT_TRUE(dz::valuesEqual(array->setFieldByName("endian", given), given));
        EXPECT_EQ(array->bigEndian, big);
        EXPECT_EQ(dz::toText(array->getFieldByName("endian")),
                  std::string_view(big ? "bigEndian" : "littleEndian"));
    }
    EXPECT_EQ(dz::toText(dz::getClassField(&diz::utils::Endian::info, "BIG_ENDIAN")),
              std::string_view("bigEndian"));
    EXPECT_EQ(dz::toText(dz::getClassField(&diz::utils::Endian::info, "LITTLE_ENDIAN")),
              std::string_view("littleEndian"));
}

TEST(ByteArrayByName, MethodsStaticsAndCreation) {
    auto* array = arrayOf({5, 6});
    EXPECT_EQ(dz::toInt(dz::call(array->getFieldByName("__get"), {dz::Value(1)})), 6);
    // The null offset is read as 0, so the first two source bytes, 7 and 8, are added.
    dz::call(array->getFieldByName("writeBytes"), {valueOf(arrayOf({7, 8, 9})), dz::Value(), dz::Value(2)});
    EXPECT_EQ(contentOf(array), (Content{5, 6, 7, 8}));
    // Compressing and then uncompressing restores the four bytes.
    dz::call(array->getFieldByName("compress"), {});
    dz::call(array->getFieldByName("uncompress"), {dz::Value(3)});
    EXPECT_EQ(contentOf(array), (Content{5, 6, 7, 8}));

    // Static members are also reached by name through an instance.
    for (const char* name : {"_float_bytes", "_double_of_bytes", "diz_byte_array_read_file",
                             "diz_byte_array_overwrite_file", "factory", "slen", "resize", "bytes"})
        EXPECT_NE(dynamic_cast<dz::Function*>(array->getFieldByName(name).object()), nullptr) << name;
    dz::Value shared = dz::call(array->getFieldByName("fromBytes"), {valueOf(array)});
    // fromBytes shares the given buffer rather than copying it.
    EXPECT_EQ(dynamic_cast<ByteArray*>(shared.object())->b, array->b);

    dz::Value args[] = {dz::Value(3)};
    auto* created = dynamic_cast<ByteArray*>(dz::createInstance(&ByteArray::info, args));
    ASSERT_NE(created, nullptr);
    // Constructing with 3 gives three zero bytes.
    EXPECT_EQ(contentOf(created), (Content{0, 0, 0}));
    auto* empty = dynamic_cast<ByteArray*>(dz::createEmptyInstance(&ByteArray::info));
    // Without the constructor the array is little-endian and empty.
    EXPECT_FALSE(empty->bigEndian);
    EXPECT_EQ(empty->length, 0);
}

TEST(ByteArrayByName, AByteArrayIsAnIDataInput) {
    EXPECT_TRUE(dz::isInstanceOf(new ByteArray(), &diz::utils::IDataInput::info));
    EXPECT_FALSE(dz::isInstanceOf(new dz::Bytes(1), &diz::utils::IDataInput::info));
    EXPECT_EQ(dz::findClass("diz.utils.IDataInput"), &diz::utils::IDataInput::info);
    diz::utils::IDataInput* input = arrayOf({0, 4});
    // Read big-endian, the bytes {0, 4} give 0 * 256 + 4 = 4.
    EXPECT_EQ(input->readShort(), 4);
}

} // namespace
