#include "NativeTesting.h"
#include "net/Transfers.h"

namespace {

// After shutdown no handle finds its transfer, and a new transfer sets libcurl up again.
TEST(TransferShutdown, EndsEveryTransferAndAllowsNewOnes) {
    diz::net::TransferRequest request;
    request.url = "http://127.0.0.1:9/";
    dz_value before = diz::net::startTransfer(request);
    ASSERT_NE(diz::net::findTransfer(before), nullptr);
    diz::net::shutdownTransfers();
    EXPECT_EQ(diz::net::findTransfer(before), nullptr);
    diz::net::advanceTransfers();

    dz_value after = diz::net::startTransfer(request);
    ASSERT_NE(diz::net::findTransfer(after), nullptr);
    EXPECT_EQ(diz::net::findTransfer(after)->state(), diz::net::Transfer::State::Loading);
    diz::net::releaseTransfer(after);
    EXPECT_EQ(diz::net::findTransfer(after), nullptr);
    diz::net::shutdownTransfers();
}

} // namespace
