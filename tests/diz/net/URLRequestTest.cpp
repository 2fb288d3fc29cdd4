/*
 * Checks the net package's request and loader objects against their starting values, and checks
 * their class statics read by name through the registry. The authentication setters are driven
 * from a table of member pointers. Each case builds a fresh request and checks both the chosen
 * auth type and the joined credentials. The loader's state names are read from its own class info,
 * while the request's class is found by name.
 */
#include "NetSupport.h"
#include "dizrt/Registry.h"

namespace {

using namespace net_test;

TEST(URLRequest, StartsEmptyAndTakesCredentialsAsUserColonPassword) {
    auto* plain = new URLRequest();
    EXPECT_TRUE(plain->url.isNull());
    EXPECT_EQ(plain->authType, 0);
    EXPECT_EQ(plain->userPassword.view(), "");
    EXPECT_EQ(plain->cookieString.view(), "");
    EXPECT_FALSE(plain->verbose);

    struct Case {
        void (URLRequest::*method)(dz::String, dz::String);
        const char *user, *password, *userPassword;
        int32_t authType;
    };
    // The third case shows the colon is inserted even when both parts are empty, giving ":" rather
    // than an empty string.
    const Case cases[] = {{&URLRequest::basicAuth, "ann", "pw", "ann:pw", 1},
                          {&URLRequest::digestAuth, "ann", "pw", "ann:pw", 2},
                          {&URLRequest::basicAuth, "", "", ":", 1}};
    for (const Case& c : cases) {
        auto* req = new URLRequest("http://x/");
        (req->*c.method)(c.user, c.password);
        EXPECT_EQ(req->authType, c.authType);
        EXPECT_EQ(req->userPassword.view(), c.userPassword);
    }
}

TEST(URLRequest, StaticsAndByNameNames) {
    // AUTH_DIGEST_ANY is 15, the sum of the four single flags 1, 2, 4 and 8, while AUTH_DIGEST_IE
    // at 16 lies outside that sum.
    const std::pair<const char*, int32_t> statics[] = {{"AUTH_BASIC", 1},        {"AUTH_DIGEST", 2},
                                                       {"AUTH_GSSNEGOTIATE", 4}, {"AUTH_NTLM", 8},
                                                       {"AUTH_DIGEST_IE", 16},   {"AUTH_DIGEST_ANY", 15}};
    const dz::ClassInfo* info = dz::findClass("diz.net.URLRequest");
    ASSERT_NE(info, nullptr);
    for (const auto& [name, value] : statics)
        EXPECT_EQ(dz::toInt(dz::getClassField(info, name)), value) << name;
}

TEST(URLLoader, StartsIdleAsTextWithNoTransfer) {
    auto* loader = new URLLoader();
    EXPECT_EQ(loader->state, 0);
    EXPECT_EQ(loader->bytesLoaded, 0);
    EXPECT_EQ(loader->bytesTotal, -1);
    EXPECT_TRUE(loader->data.isNull());
    EXPECT_EQ(loader->dataFormat, URLLoaderDataFormat::TEXT);
    // Before any load starts, the handle must be an integer zero, not a null value.
    EXPECT_TRUE(loader->dizHandle.isInt() && loader->dizHandle.i == 0);
    EXPECT_FALSE(URLLoader::dizLoadPending());
    EXPECT_FALSE(URLLoader::hasActive());
    const std::pair<const char*, int32_t> states[] = {
        {"urlInvalid", 0}, {"urlInit", 1}, {"urlLoading", 2}, {"urlComplete", 3}, {"urlError", 4}};
    for (const auto& [name, value] : states)
        EXPECT_EQ(dz::toInt(dz::getClassField(&URLLoader::info, name)), value) << name;
}

} // namespace
