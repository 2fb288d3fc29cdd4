#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// The live touches of one stage. Whatever names a touch outside (an SDL finger, a script's id, the
// mouse in touch-point mode) is given a small id here, the lowest free one first, reused once the
// touch ends, so the program's table of touches stays as small as the number of fingers. A touch
// that begins while no other is live is the primary one.
namespace diz::input {

struct TouchKey {
    enum class Source { Mouse, Finger, Script };
    Source source = Source::Mouse;
    int64_t device = 0;
    int64_t finger = 0;
    bool operator==(const TouchKey&) const = default;
};

class TouchTable {
public:
    // More fingers than any device we meet reports; touches beyond this are dropped.
    static constexpr size_t maxTouches = 10;

    struct Touch {
        TouchKey key;
        int32_t id;
        bool primary;
        double x;
        double y;
    };

    // A new touch, or the live one of that key begun again (it keeps its id); null when the table is
    // full. `primary` overrides the rule above (a script names its primary touch itself).
    const Touch* begin(const TouchKey& key, double x, double y, std::optional<bool> primary = {});
    // The live touch of the key, its position updated; null when the key has no live touch.
    const Touch* move(const TouchKey& key, double x, double y);
    // Ends the touch of the key and answers it as it was; nothing when the key has no live touch.
    std::optional<Touch> end(const TouchKey& key, double x, double y);
    // Ends every live touch, in the order they began.
    std::vector<Touch> endAll();
    size_t size() const { return live_.size(); }

private:
    Touch* find(const TouchKey& key);
    int32_t lowestFreeId() const;

    std::vector<Touch> live_;
};

} // namespace diz::input
