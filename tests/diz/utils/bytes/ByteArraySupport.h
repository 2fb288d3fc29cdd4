#pragma once
#include "diz/errors/EOFError.h"
#include "diz/utils/ByteArray.h"
#include "dizrt/Thrown.h"
#include <gtest/gtest.h>
#include <vector>

namespace bytes_test {

using diz::utils::ByteArray;
using Content = std::vector<uint8_t>;

inline ByteArray* arrayOf(const Content& content) {
    auto* array = new ByteArray();
    for (uint8_t byte : content)
        array->writeByte(byte);
    return array;
}

inline Content contentOf(const ByteArray* array) {
    return Content(array->b, array->b + array->length);
}

// Runs `action`, which must throw the end-of-data error, and checks that the array kept its state.
template <class F> void expectEndOfData(ByteArray* array, F&& action) {
    Content before = contentOf(array);
    int32_t position = array->position;
    try {
        action();
        ADD_FAILURE() << "no end-of-data error";
    } catch (const dz::Thrown& thrown) {
        auto* error = dynamic_cast<diz::errors::EOFError*>(thrown.value().object());
        ASSERT_NE(error, nullptr) << dz::toText(thrown.value()).c_str();
        EXPECT_EQ(error->errorID, 2030);
        EXPECT_EQ(dz::toText(error->message), std::string_view("End of file was encountered"));
    }
    EXPECT_EQ(array->position, position);
    EXPECT_EQ(contentOf(array), before);
}

// Runs `action`, which must throw the byte buffer's range error, and checks the array is unchanged.
template <class F> void expectOutsideBounds(ByteArray* array, F&& action) {
    Content before = contentOf(array);
    int32_t position = array->position;
    try {
        action();
        ADD_FAILURE() << "no range error";
    } catch (const dz::Thrown& thrown) {
        EXPECT_EQ(thrown.value().object(), dz::BytesError::OutsideBounds);
    }
    EXPECT_EQ(array->position, position);
    EXPECT_EQ(contentOf(array), before);
}

} // namespace bytes_test
