#pragma once
#include <cstdio>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <vector>

extern char** environ;

// Hands a web or mail address to the desktop's opener. Only addresses of those schemes are opened,
// and the opener is started directly, never through a shell. Shared by the native library and the
// service stand-in, which do not link each other.
namespace diz::core {

inline bool isOpenableAddress(std::string_view address) {
    // The opener takes the address as a C string: a zero byte would cut it short, and no control
    // character belongs in an address.
    for (unsigned char c : address)
        if (c < 0x20 || c == 0x7F) return false;
    for (std::string_view scheme : {"http://", "https://", "mailto:"})
        if (address.size() > scheme.size() && address.substr(0, scheme.size()) == scheme) return true;
    return false;
}

inline bool openAddress(const std::string& address) {
    // Openers that finished since the last call are reaped here, so none stays a zombie for long.
    static std::vector<pid_t> started;
    std::erase_if(started, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
    if (!isOpenableAddress(address)) return false;
    const char* argv[] = {"xdg-open", address.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return false;
    started.push_back(pid);
    return true;
}

} // namespace diz::core
