/*
 * Checks the native library's lookup of primitives by exact name and argument count, once directly
 * through dlopen and dz_find_primitive and once through dz::loadPrimitive. A matching pair yields
 * a primitive, and any other pair yields null.
 */
#include "dizrt/Library.h"
#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

TEST(PrimitiveExport, TheNativeLibraryAnswersExactlyItsNameAndCount) {
    // RTLD_NOW resolves every symbol at load, so a missing symbol fails here rather than later.
    void* library = dlopen(dz::libraryFile("./diz").c_str(), RTLD_NOW);
    ASSERT_NE(library, nullptr);
    auto find = reinterpret_cast<dz::FindPrimitive>(dlsym(library, "dz_find_primitive"));
    ASSERT_NE(find, nullptr);
    EXPECT_NE(find("diz_weak_ref_create", 2), nullptr);
    EXPECT_NE(find("diz_weak_ref_get", 1), nullptr);
    EXPECT_NE(find("diz_byte_array_init", 4), nullptr);
    // The name must match exactly, including case and full length, and the count must match the
    // one the primitive was registered with; a wrong count, a negative count or a null name all
    // yield null.
    EXPECT_EQ(find("diz_weak_ref_get", 2), nullptr);
    EXPECT_EQ(find("diz_weak_ref_get", -1), nullptr);
    EXPECT_EQ(find("DIZ_WEAK_REF_GET", 1), nullptr);
    EXPECT_EQ(find("diz_weak_ref_ge", 1), nullptr);
    EXPECT_EQ(find(nullptr, 1), nullptr);
    dlclose(library);
}

TEST(PrimitiveExport, TheServiceStandInBindsItsCallWithTwoArguments) {
    // Loaded for two arguments, the primitive is an object that takes a service address and a "{}"
    // payload without throwing; loaded for one argument it is absent.
    dz::Value call(dz::loadPrimitive("webos-extensions", "webos_pdl_servicecall", 2));
    ASSERT_TRUE(call.isObject());
    EXPECT_NO_THROW(dz::call(call, {dz::Value("service://app-manager/open"), dz::Value("{}")}));
    EXPECT_EQ(dz::loadPrimitive("webos-extensions", "webos_pdl_servicecall", 1), nullptr);
}

} // namespace
