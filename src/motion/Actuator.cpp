/*
 * Runs one tween. The constructor records end values read by field name from a properties object,
 * and the chained setters change easing, delay and the completion handler. update, called with the
 * clock each frame, reads start values once the delay has passed, writes eased values, and at the
 * end writes the end values and completes. stopProperties lets a newer tween of the same target
 * take over properties, and a tween left with none stops. The started, ended and stopped flags
 * carry state from frame to frame.
 */
#include "motion/Actuator.h"
#include "dizrt/Convert.h"
#include "motion/Expo.h"
#include <algorithm>

namespace motion {

DZ_MEMBERS(Actuator){
    DZ_METHOD(Actuator, ease),
    DZ_METHOD(Actuator, delay),
    DZ_METHOD(Actuator, onComplete),
};
DZ_DEFINE_ABSTRACT(Actuator, "motion.Actuator", nullptr, nullptr);

namespace {

constexpr std::string_view alphaName = "alpha";
constexpr std::string_view visibleName = "visible";

} // namespace

// The tween starts at madeAt_ + delay_; handler_ starts null, so completion runs nothing until
// onComplete sets one.
Actuator::Actuator(dz::Object* target, double duration, dz::Object* properties, double now)
    : target_(target), duration_(duration), madeAt_(now), delay_(0), ease_(Expo::easeOut),
      parameters_(nullptr), started_(false), ended_(false), stopped_(false) {
    if (properties) {
        auto* propertyNames = new dz::StringArray();
        properties->listFieldNames(propertyNames);
        // Start values stay 0 until readStartValues overwrites them when the delay ends; end
        // values go through toFloat.
        for (const dz::String& name : propertyNames->items)
            properties_.push_back({name, 0, dz::toFloat(properties->getFieldByName(name.view()))});
    }
    // Fading something in that is hidden would show nothing, so the tween shows it first.
    auto alpha = std::find_if(properties_.begin(), properties_.end(),
                              [](const Property& p) { return p.name.view() == alphaName; });
    if (alpha != properties_.end() && alpha->end != 0 && hasVisible() &&
        !dz::toBool(target_->getFieldByName(visibleName)))
        target_->setFieldByName(visibleName, dz::Value(true));
}

Actuator* Actuator::ease(Expo* equation) {
    // A null equation falls back to ease-out instead of being stored.
    ease_ = equation ? equation : Expo::easeOut;
    return this;
}

Actuator* Actuator::delay(double seconds) {
    delay_ = seconds;
    return this;
}

Actuator* Actuator::onComplete(dz::Value handler, dz::ArrayBase* parameters) {
    handler_ = handler;
    parameters_ = parameters;
    return this;
}

void Actuator::update(double now) {
    // A stopped tween ignores the clock, including one whose properties were all taken by a newer
    // tween.
    if (stopped_) return;
    // finishNow has already written the end values, so this frame only completes.
    if (ended_) {
        complete();
        return;
    }
    double startsAt = madeAt_ + delay_;
    if (now < startsAt) return;
    if (!started_) {
        started_ = true;
        readStartValues();
    }
    // Example: made at 10 s, delay 0.5, duration 2; at 11.5 s progress is (11.5 - 10.5) / 2 = 0.5,
    // and ease-out gives 1 - 2^-5 = 0.96875.
    double progress = duration_ > 0 ? (now - startsAt) / duration_ : 1;
    // At progress 1 or more, writeEnd puts the exact end values rather than interpolated ones, and
    // the handler runs in the same frame.
    if (progress < 1) {
        write(ease_->calculate(progress));
        return;
    }
    writeEnd();
    complete();
}

void Actuator::finishNow() {
    writeEnd();
    ended_ = true;
}

void Actuator::stopProperties(const Actuator& newer) {
    if (stopped_) return;
    // before separates a tween made with no properties, which this never stops, from one emptied
    // here.
    size_t before = properties_.size();
    std::erase_if(properties_, [&](const Property& p) { return newer.names(p.name.view()); });
    if (properties_.empty() && before != 0) stopped_ = true;
}

void Actuator::readStartValues() {
    // With no target nothing is read or written, but timing and completion still run.
    if (!target_) return;
    for (Property& p : properties_)
        p.start = dz::toFloat(target_->getFieldByName(p.name.view()));
}

// Interpolates by the eased fraction: start 0, end 100 and eased 0.25 write 25.
void Actuator::write(double eased) {
    if (!target_) return;
    for (const Property& p : properties_)
        target_->setFieldByName(p.name.view(), dz::Value(p.start + eased * (p.end - p.start)));
}

void Actuator::writeEnd() {
    if (!target_) return;
    for (const Property& p : properties_)
        target_->setFieldByName(p.name.view(), dz::Value(p.end));
    // A tween that fades something out hides it, so it no longer takes input.
    if (names(alphaName) && hasVisible() && dz::toFloat(target_->getFieldByName(alphaName)) == 0)
        target_->setFieldByName(visibleName, dz::Value(false));
}

bool Actuator::names(std::string_view name) const {
    return std::any_of(properties_.begin(), properties_.end(),
                       [name](const Property& p) { return p.name.view() == name; });
}

// A target counts as having a visible field when reading it by name gives non-null.
bool Actuator::hasVisible() const {
    return target_ && !target_->getFieldByName(visibleName).isNull();
}

// Stops first, so the handler runs once even if it throws or makes new tweens of the same target.
void Actuator::complete() {
    stopped_ = true;
    if (handler_.isNull()) return;
    if (!parameters_) {
        dz::call(handler_);
        return;
    }
    // Copies the parameter array into a value array so the handler receives each element as its
    // own argument.
    auto* arguments = new dz::ValueArray();
    for (int32_t i = 0; i < parameters_->length(); ++i)
        arguments->push(parameters_->get(i));
    dz::call(handler_, std::span<const dz::Value>(arguments->items.data(), arguments->items.size()));
}

} // namespace motion
