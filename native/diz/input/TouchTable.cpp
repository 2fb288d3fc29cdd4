/*
 * Keeps the live touches in a vector in the order they began, found by a linear search on the key;
 * begin, move and end all go through that search, and begin gives a new touch the lowest id no
 * live touch holds.
 */
#include "input/TouchTable.h"
#include <algorithm>

namespace diz::input {

TouchTable::Touch* TouchTable::find(const TouchKey& key) {
    auto it = std::find_if(live_.begin(), live_.end(), [&](const Touch& t) { return t.key == key; });
    return it == live_.end() ? nullptr : &*it;
}

int32_t TouchTable::lowestFreeId() const {
    // The loop stops after at most maxTouches + 1 tries because no more than maxTouches touches
    // are live; with ids 0 and 2 live, the answer is 1.
    for (int32_t id = 0;; ++id)
        if (std::none_of(live_.begin(), live_.end(), [&](const Touch& t) { return t.id == id; })) return id;
}

const TouchTable::Touch* TouchTable::begin(const TouchKey& key, double x, double y,
                                           std::optional<bool> primary) {
    if (Touch* again = find(key)) {
        again->x = x;
        again->y = y;
        return again;
    }
    // A key that is already live returned above, so a full table refuses only new keys.
    if (live_.size() >= maxTouches) return nullptr;
    // With no other touch live, the new one is primary unless the caller says otherwise.
    live_.push_back(Touch{key, lowestFreeId(), primary.value_or(live_.empty()), x, y});
    return &live_.back();
}

const TouchTable::Touch* TouchTable::move(const TouchKey& key, double x, double y) {
    Touch* touch = find(key);
    if (touch) {
        touch->x = x;
        touch->y = y;
    }
    return touch;
}

std::optional<TouchTable::Touch> TouchTable::end(const TouchKey& key, double x, double y) {
    Touch* touch = find(key);
    if (!touch) return std::nullopt;
    Touch ended = *touch;
    ended.x = x;
    ended.y = y;
    // Erasing shifts later touches down, so pointers from begin or move stop being valid.
    live_.erase(live_.begin() + (touch - live_.data()));
    return ended;
}

std::vector<TouchTable::Touch> TouchTable::endAll() {
    std::vector<Touch> ended;
    ended.swap(live_);
    return ended;
}

} // namespace diz::input
