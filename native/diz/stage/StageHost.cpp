/*
 * Keeps one lazily made host per stage node in a process-wide map keyed by node id, and each host
 * holds a reference on its node. The handler is held as a runtime root: deliver builds a record
 * from an event, and deliverRecord calls the handler and reads back the record's result field.
 * Setting the first handler schedules an immediate poll, while setNextWake and poll move the
 * deadline. render draws only when the scene version has moved, and it collects damage until
 * takeFrameDamage hands it over.
 */
#include "stage/StageHost.h"
#include "core/Clock.h"
#include "display/StageRender.h"
#include "input/Focus.h"
#include "nodes/NodeHandle.h"
#include "stage/WakeTime.h"
#include <limits>
#include <unordered_map>
#include <utility>

namespace diz::stage {

namespace {

constexpr double never = std::numeric_limits<double>::infinity();

// Keyed by node id, which is never reused, so a host cannot outlive its stage into a new one.
std::unordered_map<int32_t, StageHost*>& hosts() {
    // The map is allocated once and never freed, so hosts stay reachable for the whole run.
    static auto* map = new std::unordered_map<int32_t, StageHost*>();
    return *map;
}

} // namespace

StageHost::StageHost(nodes::StageNode& node) : node_(node), deadline_(never) {
    node.retain();
}

StageHost* StageHost::of(dz_value handle) {
    nodes::Node* node = nodes::nodeFrom(handle);
    if (!node || node->kind() != nodes::Node::Kind::Stage) return nullptr;
    return &of(*static_cast<nodes::StageNode*>(node));
}

StageHost& StageHost::of(nodes::StageNode& node) {
    StageHost*& host = hosts()[node.id()];
    if (!host) host = new StageHost(node);
    return *host;
}

void StageHost::setHandler(dz_value handler) {
    // A later handler only replaces the root's value and leaves the deadline as it was.
    if (handler_) {
        dz_root_set(handler_, handler);
        return;
    }
    handler_ = dz_root_new(handler);
    // The first poll comes at once, so the program's frame loop starts without an outside event.
    if (deadline_ == never) deadline_ = core::clockSeconds();
}

int32_t StageHost::deliver(const StageEvent& event) {
    if (!handler_ || stopped_) return 0;
    return deliverRecord(makeRecord(event));
}

int32_t StageHost::deliverRecord(dz_value record) {
    if (!handler_ || stopped_) return 0;
    dz_value handler = dz_root_get(handler_);
    dz_call(handler, &record, 1);
    return dz_to_int(dz_get_field(record, "result"));
}

void StageHost::deliverQueued() {
    input::settleFocus(*this);
    // Checking stopped_ on each turn leaves the remaining events queued once a handler stops the
    // host.
    while (!queued_.empty() && !stopped_) {
        StageEvent event = queued_.front();
        queued_.pop_front();
        deliver(event);
    }
}

void StageHost::setNextWake(double seconds) {
    wakeSet_ = true;
    lastWake_ = seconds;
    deadline_ = core::clockAfter(wakeDelay(seconds));
}

void StageHost::poll() {
    deadline_ = never;
    deliver(StageEvent{.type = etPoll});
}

void StageHost::render() {
    if (rendered_ && nodes::sceneVersion() == renderedVersion_) return;
    const auto& damage = display::renderStage(node_);
    rendered_ = true;
    renderedVersion_ = nodes::sceneVersion();
    if (damage.empty()) return;
    // Earlier unshown rectangles and the new damage are merged into one region bounded by the
    // stage's present size.
    nodes::DamageRegion merged({0, 0, node_.stageWidth(), node_.stageHeight()});
    for (const nodes::PixelRect& rect : unshown_)
        merged.add(rect);
    for (const nodes::PixelRect& rect : damage)
        merged.add(rect);
    unshown_ = merged.rects();
}

std::vector<nodes::PixelRect> StageHost::takeFrameDamage() {
    return std::exchange(unshown_, {});
}

} // namespace diz::stage
