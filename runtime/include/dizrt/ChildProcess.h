#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

namespace dz {

// A program run as a child process whose standard output is read line by line.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts `program` (searched on PATH) with `args`; false when it cannot be started.
    bool start(const std::string& program, const std::vector<std::string>& args);
    // The next line without its line end; false at the end of the output or on a read error.
    bool readLine(std::string& line);
    // Closes the output and ends the child, whether or not it has finished.
    void close();

private:
    bool fill();

    pid_t pid_ = -1;
    int output_ = -1;
    std::string pending_;
    bool ended_ = false;
};

} // namespace dz
