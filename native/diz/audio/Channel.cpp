/*
 * Times one playing instance of a sound on the engine clock and hands the audio itself to the
 * mixer. The constructor clamps the start values, measures the span from the offset to the sound's
 * end and asks for a mixing slot only when that span is positive. isComplete answers through
 * ended, and once the end is reached finish freezes the position at the end, stops mixing and
 * drops the sound data. stop freezes the position where it is, and the next answerable isComplete
 * then finishes the channel.
 */
#include "audio/Channel.h"
#include "core/Clock.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace diz::audio {

namespace {

constexpr size_t peakWindowFrames = 1024;
// The clock adds up seconds in floating point; an end this close counts as reached.
constexpr double endToleranceMs = 1e-6;

// std::clamp would pass a NaN through unchanged, so non-finite values are replaced before
// clamping.
double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

double nowMs() {
    return diz::core::clockSeconds() * 1000.0;
}

} // namespace

Channel::Channel(SoundRef data, const ChannelStart& start)
    : data_(std::move(data)), startedAt_(nowMs()), plays_(std::max(start.loops, 0) + 1.0),
      volume_(std::clamp(finiteOr(start.volume, 0), 0.0, 1.0)),
      pan_(std::clamp(finiteOr(start.pan, 0), -1.0, 1.0)) {
    double length = data_->lengthMs();
    // An offset past the end leaves a span of 0, so nothing is mixed and ended holds at once.
    offsetMs_ = std::clamp(finiteOr(start.offsetMs, 0), 0.0, length);
    spanMs_ = length - offsetMs_;
    auto firstFrame = static_cast<size_t>(offsetMs_ * mixRate / 1000.0);
    // An invalid slot, from a zero span or a mixer that cannot play, leaves the clock alone to
    // decide the end.
    if (spanMs_ > 0) slot_ = startMixing(data_, firstFrame, std::max(start.loops, 0), volume_, pan_);
}

double Channel::playedMs() const {
    double played = std::max(nowMs() - startedAt_, 0.0);
    return std::min(played, spanMs_ * plays_);
}

bool Channel::ended() const {
    if (stopped_) return true;
    if (diz::core::clockIsVirtual() || !slot_.valid()) return playedMs() >= spanMs_ * plays_ - endToleranceMs;
    return mixingFinished(slot_);
}

bool Channel::isComplete() {
    if (complete_) return true;
    // On the real clock the first call only records that it was asked and answers false.
    bool answerable = asked_ || (diz::core::clockIsVirtual() && nowMs() > startedAt_);
    asked_ = true;
    if (answerable && ended()) finish();
    return complete_;
}

void Channel::finish() {
    if (!stopped_) frozenMs_ = offsetMs_ + spanMs_;
    complete_ = true;
    stopMixing(slot_);
    slot_ = {};
    data_.reset();
}

void Channel::stop() {
    if (stopped_ || complete_) return;
    // Taken before stopped_ is set, since positionMs returns frozenMs_ from then on.
    frozenMs_ = positionMs();
    stopped_ = true;
    stopMixing(slot_);
}

void Channel::setTransform(double volume, double pan) {
    volume_ = std::clamp(finiteOr(volume, 0), 0.0, 1.0);
    pan_ = std::clamp(finiteOr(pan, 0), -1.0, 1.0);
    setMixingTransform(slot_, volume_, pan_);
}

double Channel::positionMs() const {
    if (stopped_ || complete_) return frozenMs_;
    double played = playedMs();
    if (spanMs_ <= 0) return offsetMs_;
    // Example: offset 100, span 400, three plays; 900 ms played gives 100 + 100 = 200, and from
    // 1200 ms on it stays at the end, 500.
    double within = played >= spanMs_ * plays_ ? spanMs_ : std::fmod(played, spanMs_);
    return offsetMs_ + within;
}

double Channel::peak(int side) const {
    if (stopped_ || complete_ || !data_ || data_->frames() == 0) return 0;
    // Samples interleave mixChannels values per frame, so side picks the channel within each
    // frame; with pan 0.5 the left gain below is 0.5 and the right 1.
    auto first = std::min(static_cast<size_t>(positionMs() * mixRate / 1000.0), data_->frames() - 1);
    size_t last = std::min(first + peakWindowFrames, data_->frames());
    int loudest = 0;
    for (size_t frame = first; frame < last; ++frame)
        loudest = std::max(loudest, std::abs(int(data_->samples()[frame * mixChannels + side])));
    double sideGain = side == 0 ? std::min(1.0, 1.0 - pan_) : std::min(1.0, 1.0 + pan_);
    return loudest / 32768.0 * volume_ * sideGain;
}

} // namespace diz::audio
