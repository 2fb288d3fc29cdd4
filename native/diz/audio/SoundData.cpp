/*
 * Turns sound-file bytes into SoundData in the mixer's sample format. WAV bytes are parsed,
 * widened from 24 bits when needed and converted by SDL_AudioCVT into a sample vector the
 * SoundData owns; other formats are decoded by SDL_mixer into a chunk that the SoundData frees.
 * loadSoundFile keeps weak references by path with the file's size and modification time, so a
 * file loaded again while an earlier result is still alive is shared instead of decoded again.
 */
#include "audio/SoundData.h"
#include "audio/Mixer.h"
#include "audio/Wav.h"
#include "core/RegularFile.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unordered_map>

namespace diz::audio {

namespace {

// Sound files are small; these bounds keep a bad file from asking for gigabytes.
constexpr off_t maxSoundFileBytes = 64 << 20;
// Thirty minutes of sound at mixRate.
constexpr uint64_t maxMixFrames = uint64_t(mixRate) * 60 * 30;

SDL_AudioFormat sdlFormat(const WavInfo& info) {
    if (info.encoding == SampleEncoding::Float) return AUDIO_F32LSB;
    switch (info.bits) {
    case 8:
        return AUDIO_U8;
    case 16:
        return AUDIO_S16LSB;
    default:
        return AUDIO_S32LSB; // 24-bit samples are widened to 32 first
    }
}

// 24-bit samples widened to 32-bit ones, which the converter understands.
std::vector<uint8_t> widened24(const uint8_t* data, size_t bytes) {
    size_t count = bytes / 3;
    std::vector<uint8_t> out(count * 4);
    for (size_t i = 0; i < count; ++i) {
        out[i * 4] = 0;
        // Each sample goes into the top three bytes of a little-endian word with a zero low byte,
        // so its sign stays and its value is scaled by 256; bytes past the last whole sample are
        // dropped.
        std::memcpy(&out[i * 4 + 1], data + i * 3, 3);
    }
    return out;
}

// The weak reference lets an unused sound be freed; size and modification time tell whether the
// file changed since.
struct CachedFile {
    std::weak_ptr<const SoundData> data;
    off_t size;
    timespec modified;
};

std::unordered_map<std::string, CachedFile>& cache() {
    static auto* files = new std::unordered_map<std::string, CachedFile>();
    return *files;
}

bool sameFile(const CachedFile& cached, const struct stat& now) {
    return cached.size == now.st_size && cached.modified.tv_sec == now.st_mtim.tv_sec &&
           cached.modified.tv_nsec == now.st_mtim.tv_nsec;
}

// The shared control block and the SoundData both come from PlainAllocator.
template <class... Args> SoundRef madeInPlainMemory(Args&&... args) {
    return std::allocate_shared<const SoundData>(dz::PlainAllocator<SoundData>(),
                                                 std::forward<Args>(args)...);
}

} // namespace

// Frames come from the sample count, but the length is passed in, so it keeps the file's own
// timing.
SoundData::SoundData(Samples samples, double lengthMs, int64_t fileBytes)
    : owned_(std::move(samples)), samples_(owned_.data()), frames_(owned_.size() / mixChannels),
      lengthMs_(lengthMs), fileBytes_(fileBytes) {}

// The samples point straight into the chunk's buffer, which stays until the destructor frees it.
SoundData::SoundData(Mix_Chunk* decoded, int64_t fileBytes)
    : decoded_(decoded), samples_(reinterpret_cast<const int16_t*>(decoded->abuf)),
      frames_(decoded->alen / bytesPerMixFrame), lengthMs_(frames_ * 1000.0 / mixRate),
      fileBytes_(fileBytes) {}

SoundData::~SoundData() {
    if (decoded_) Mix_FreeChunk(decoded_);
}

SoundRef decodeWav(const uint8_t* bytes, size_t size) {
    std::optional<WavInfo> info = parseWav(bytes, size);
    if (!info) return nullptr;
    const uint8_t* pcm = bytes + info->dataOffset;
    size_t pcmBytes = static_cast<size_t>(info->frames) * info->blockAlign;
    // The frame count after resampling to mixRate is what is bounded, so a file at half mixRate
    // may hold half as many frames.
    if (static_cast<double>(info->frames) * mixRate / info->rate > maxMixFrames) return nullptr;
    std::vector<uint8_t> wide;
    if (info->encoding == SampleEncoding::Integer && info->bits == 24) {
        wide = widened24(pcm, pcmBytes);
        pcm = wide.data();
        pcmBytes = wide.size();
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, sdlFormat(*info), static_cast<Uint8>(info->channels),
                          static_cast<int>(info->rate), AUDIO_S16SYS, mixChannels, mixRate) < 0)
        return nullptr;
    // SDL converts in place and may need len_mult times the input bytes; one spare frame is added
    // on top.
    std::vector<uint8_t> buffer(pcmBytes * static_cast<size_t>(cvt.len_mult) + bytesPerMixFrame);
    if (pcmBytes) std::memcpy(buffer.data(), pcm, pcmBytes);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(pcmBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
    size_t outBytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : pcmBytes;
    // Rounded down to whole frames, so a partial frame is dropped.
    SoundData::Samples samples(outBytes / bytesPerMixFrame * mixChannels);
    if (!samples.empty()) std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(int16_t));
    double lengthMs = static_cast<double>(info->frames) * 1000.0 / info->rate;
    return madeInPlainMemory(std::move(samples), lengthMs, static_cast<int64_t>(size));
}

SoundRef decodeSound(const uint8_t* bytes, size_t size) {
    if (looksLikeWav(bytes, size)) return decodeWav(bytes, size);
    // Formats other than WAV need the mixer open; the source is closed by Mix_LoadWAV_RW since its
    // free flag is 1.
    if (size == 0 || !mixerReady()) return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 1) : nullptr;
    if (!chunk) return nullptr;
    if (chunk->alen < bytesPerMixFrame) {
        Mix_FreeChunk(chunk);
        return nullptr;
    }
    return madeInPlainMemory(chunk, static_cast<int64_t>(size));
}

SoundRef loadSoundFile(const std::string& resolvedPath) {
    core::RegularFile file(resolvedPath, O_RDONLY);
    const struct stat& now = file.status();
    // Empty files and files over maxSoundFileBytes are refused before anything is read.
    if (file.problem() || now.st_size <= 0 || now.st_size > maxSoundFileBytes) return nullptr;
    auto& files = cache();
    auto found = files.find(resolvedPath);
    if (found != files.end() && sameFile(found->second, now))
        if (SoundRef shared = found->second.data.lock()) return shared;
    std::vector<uint8_t> bytes(static_cast<size_t>(now.st_size));
    std::optional<size_t> got = file.read(bytes.data(), bytes.size());
    SoundRef data = got == bytes.size() ? decodeSound(bytes.data(), bytes.size()) : nullptr;
    if (!data) return nullptr;
    // Example: at 64 entries with 10 still alive, the expired ones go and the next sweep comes at
    // 64; with 50 alive it comes at 100.
    static size_t sweepAt = 64;
    if (files.size() >= sweepAt) {
        std::erase_if(files, [](const auto& entry) { return entry.second.data.expired(); });
        sweepAt = std::max<size_t>(64, files.size() * 2);
    }
    // A failed decode returned above, so only successes are cached, each replacing any stale entry
    // for the path.
    files[resolvedPath] = CachedFile{data, now.st_size, now.st_mtim};
    return data;
}

} // namespace diz::audio
