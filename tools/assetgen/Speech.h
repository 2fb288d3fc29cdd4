#pragma once
// The spoken letters and numbers: espeak-ng speaks each into a temporary file, started directly
// (never through a shell) and all at once; the results are trimmed and written as asset sounds.
#include "Output.h"
#include <string>
#include <vector>

namespace assetgen {

class Speech {
public:
    // Starts one espeak-ng process per text; throws when espeak-ng cannot be started.
    explicit Speech(const std::vector<std::string>& texts);
    ~Speech();
    Speech(const Speech&) = delete;
    Speech& operator=(const Speech&) = delete;

    // Waits for every process and writes "assets/sounds/TEXT.wav" for each; throws on any failure.
    void finish(Output& out);

private:
    void start(const std::vector<std::string>& texts);
    // Waits for whatever still runs and removes the temporary files.
    void reap();

    struct Job {
        std::string text;
        std::string file;
        int pid;
    };
    std::string folder_;
    std::vector<Job> jobs_;
};

// Samples of a 16-bit mono PCM WAV file's data chunk; throws when the file is not one.
std::vector<int16_t> readWav(const std::string& path);

} // namespace assetgen
