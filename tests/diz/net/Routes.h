#pragma once
#include "LoopbackServer.h"
#include "NetSupport.h"

namespace net_test {

// The pages every transfer test can ask for.
std::map<std::string, Route> testRoutes();
// The 10 MiB body of "/big", a pattern that shows any byte out of place.
const std::string& bigBody();

// A fresh server for each test, and the transfer limits back at their defaults afterwards.
class ServerTest : public testing::Test {
protected:
    void TearDown() override {
        URLLoader::activeLoaders->items.clear();
        setTransferLimits(0, 0, 0);
    }
    std::string url(std::string_view path) const { return server.url(path); }

    LoopbackServer server{testRoutes()};
};

} // namespace net_test
