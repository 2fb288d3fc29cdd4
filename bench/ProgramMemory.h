#pragma once
// Readings of a running program's memory for the memory runs: its resident size, and the collector's
// live data after its latest collection as the collector itself logs it (GC_PRINT_STATS).
#include <fstream>
#include <string>

namespace program_memory {

// VmRSS of the process in megabytes, 0 when unreadable.
inline double residentMegabytes(int pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

// The live kilobytes that the latest collection logged to that file, -1 when none did. With
// GC_PRINT_STATS set every collection ends with "In-use heap: P% (A KiB pointers + B KiB other)".
inline double liveKilobytesLogged(const std::string& log) {
    std::ifstream in(log);
    double live = -1;
    for (std::string line; std::getline(in, line);) {
        unsigned long pointers = 0, other = 0;
        int percent = 0;
        if (std::sscanf(line.c_str(), "In-use heap: %d%% (%lu KiB pointers + %lu KiB other)", &percent,
                        &pointers, &other) == 3)
            live = double(pointers + other);
    }
    return live;
}

} // namespace program_memory
