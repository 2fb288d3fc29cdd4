/*
 * Turns each letter or number name into a sound asset of at most one second using espeak-ng. The
 * constructor spawns one process per text at once, each writing a WAV file into a fresh temporary
 * folder. finish() waits for them in order, reads each file with readWav, trims and fades the
 * samples and hands them to Output::wav. reap(), called by the destructor and by a failing
 * constructor, waits for any process not yet waited for and deletes the folder.
 */
#include "Speech.h"
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace assetgen {

namespace {

constexpr const char* speaker = "espeak-ng";
// Speech faster than the default keeps every name under a second.
constexpr const char* wordsPerMinute = "165";
constexpr size_t maxSamples = sampleRate; // one second
constexpr int silence = 300;              // samples below this level count as silence when trimming

// Reads 1 to 4 bytes little-endian: the bytes 44 AC 00 00 give 0xAC44 = 44100.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | b[at + i];
    return value;
}

// Leading and trailing silence cut, a short fade at both ends so the cut makes no click.
std::vector<int16_t> trimmed(std::vector<int16_t> samples) {
    auto loud = [](int16_t s) { return std::abs(int(s)) > silence; };
    auto first = std::find_if(samples.begin(), samples.end(), loud);
    // base() of the reverse match points one past the last loud sample. With no loud sample, first
    // is end and last is begin, hence the >= test.
    auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    if (first >= last) throw std::runtime_error("espeak-ng produced only silence");
    std::vector<int16_t> kept(first, last);
    // The one-second cap cuts the tail before the fade, so the fade-out falls on the new end.
    if (kept.size() > maxSamples) kept.resize(maxSamples);
    size_t fade = std::min<size_t>(220, kept.size() / 2);
    for (size_t i = 0; i < fade; ++i) {
        // The gain rises from 0 toward 1, so the first and last samples become 0. With 220 samples
        // the fade lasts about 10 ms at 22050 Hz.
        double gain = double(i) / fade;
        kept[i] = static_cast<int16_t>(kept[i] * gain);
        kept[kept.size() - 1 - i] = static_cast<int16_t>(kept[kept.size() - 1 - i] * gain);
    }
    return kept;
}

} // namespace

std::vector<int16_t> readWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as empty and fails the size check below.
    std::vector<uint8_t> b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error(path + " is not a WAV file");
    bool pcm16mono = false;
    // Walks the chunks, each of which needs its 8-byte header inside the file. A data chunk met
    // before a matching fmt chunk is rejected.
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = le(b, at + 4, 4);
        size_t body = at + 8;
        // Requires format 1 (PCM), 1 channel, sampleRate, and 16 bits per sample at offset 14.
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && body + 16 <= b.size())
            pcm16mono = le(b, body, 2) == 1 && le(b, body + 2, 2) == 1 && le(b, body + 4, 4) == sampleRate &&
                        le(b, body + 14, 2) == 16;
        if (std::memcmp(&b[at], "data", 4) == 0) {
            if (!pcm16mono) throw std::runtime_error(path + " is not 16-bit mono PCM at the expected rate");
            // A writer that never learned its length leaves it too large; the file's end is the end.
            size_t end = std::min<size_t>(b.size(), body + size) & ~size_t(1);
            std::vector<int16_t> samples((end - body) / 2);
            for (size_t i = 0; i < samples.size(); ++i)
                samples[i] = static_cast<int16_t>(le(b, body + 2 * i, 2));
            return samples;
        }
        // Chunks are padded to an even length: a 5-byte chunk at 12 puts the next one at 12 + 8 +
        // 5 + 1 = 26.
        at = body + size + (size & 1);
    }
    throw std::runtime_error(path + " has no sound data");
}

Speech::Speech(const std::vector<std::string>& texts) {
    // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/assetgen-speech-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary folder for speech");
    folder_ = pattern;
    try {
        start(texts);
    } catch (...) {
        // The destructor does not run when the constructor throws, so processes already started
        // are waited for and the folder is removed here.
        reap();
        throw;
    }
}

void Speech::start(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        Job job{text, folder_ + "/" + text + ".wav", -1};
        std::vector<std::string> args = {speaker, "-v", "en", "-s", wordsPerMinute, "-w", job.file, text};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = -1;
        // posix_spawnp searches PATH for the program and returns an error number instead of
        // setting errno.
        int error = posix_spawnp(&pid, speaker, nullptr, nullptr, argv.data(), environ);
        if (error != 0)
            throw std::runtime_error(std::string("cannot start espeak-ng (install the Debian package "
                                                 "espeak-ng): ") +
                                     std::strerror(error));
        job.pid = pid;
        jobs_.push_back(job);
    }
}

Speech::~Speech() {
    reap();
}

void Speech::reap() {
    for (Job& job : jobs_)
        if (job.pid > 0) waitpid(job.pid, nullptr, 0);
    jobs_.clear();
    std::error_code ignored;
    // The error_code overload keeps a removal failure from throwing inside the destructor.
    std::filesystem::remove_all(folder_, ignored);
}

void Speech::finish(Output& out) {
    // When one job throws, the later jobs keep their pids and the destructor's reap() waits for
    // them.
    for (Job& job : jobs_) {
        int status = 0;
        while (waitpid(job.pid, &status, 0) < 0 && errno == EINTR) {
        }
        job.pid = -1;
        // A program that cannot be run is reported by the spawned child's exit status 127.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("espeak-ng failed on \"" + job.text + "\"" +
                                     (WIFEXITED(status) && WEXITSTATUS(status) == 127
                                          ? " (is the Debian package espeak-ng installed?)"
                                          : ""));
        out.wav(trimmed(readWav(job.file)), "assets/sounds/" + job.text + ".wav");
    }
}

} // namespace assetgen
