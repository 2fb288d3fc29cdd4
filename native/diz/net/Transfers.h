#pragma once
#include "dizrt/native.h"
#include "net/Transfer.h"

// Every running transfer, advanced together on one libcurl multi handle from the program's poll only.
// Transfers reach the program as handle boxes; a box the program drops releases its transfer.
namespace diz::net {

// A handle for a new transfer, or null when none could be started.
dz_value startTransfer(const TransferRequest& request);
// The transfer behind a handle; null for anything else, and for a released transfer.
Transfer* findTransfer(dz_value handle);
// Lets every transfer move as far as it can without waiting, then ends those past their limits at the
// time given.
void advanceTransfers(Transfer::Clock::time_point now = Transfer::Clock::now());
// Ends the transfer behind a handle at once and frees it.
void releaseTransfer(dz_value handle);
// Makes sure libcurl is set up.
void initializeTransfers();
// Ends every transfer and cleans up libcurl; a later transfer sets it up again.
void shutdownTransfers();

} // namespace diz::net
