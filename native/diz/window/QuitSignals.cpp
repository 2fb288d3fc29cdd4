#include "window/QuitSignals.h"
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <poll.h>
#include <unistd.h>

namespace diz::window {

namespace {

volatile sig_atomic_t signalled = 0;
int wakePipe[2] = {-1, -1};
constexpr int quitSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previousQuit[std::size(quitSignals)], previousPipe, previousFileSize;

void onSignal(int) {
    signalled = 1;
    if (wakePipe[1] >= 0) {
        char byte = 1;
        [[maybe_unused]] auto written = write(wakePipe[1], &byte, 1);
    }
}

} // namespace

void installQuitSignals() {
    signalled = 0;
    if (wakePipe[0] < 0 && pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe[0] = wakePipe[1] = -1;
    struct sigaction action = {};
    action.sa_handler = &onSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocking read of a script pipe returns, so the quit is not held up.
    for (size_t i = 0; i < std::size(quitSignals); ++i)
        sigaction(quitSignals[i], &action, &previousQuit[i]);
    // A write to a pipe whose reader has gone (a trace), or past the file size limit, fails instead of
    // ending the process.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previousPipe);
    sigaction(SIGXFSZ, &ignore, &previousFileSize);
}

void restoreQuitSignals() {
    for (size_t i = 0; i < std::size(quitSignals); ++i)
        sigaction(quitSignals[i], &previousQuit[i], nullptr);
    sigaction(SIGPIPE, &previousPipe, nullptr);
    sigaction(SIGXFSZ, &previousFileSize, nullptr);
}

bool quitSignalled() {
    return signalled != 0;
}

void waitForQuitSignal(int milliseconds) {
    if (signalled) return;
    pollfd wake = {wakePipe[0], POLLIN, 0};
    if (poll(&wake, wakePipe[0] >= 0 ? 1 : 0, milliseconds) > 0) {
        char bytes[16];
        while (read(wakePipe[0], bytes, sizeof bytes) > 0) {
        }
    }
}

} // namespace diz::window
