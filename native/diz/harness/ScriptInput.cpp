#include "harness/ScriptInput.h"
#include "input/KeyInput.h"
#include "input/PointerInput.h"

namespace diz::harness {

using Kind = ScriptCommand::Kind;

bool sendScriptInput(stage::StageHost& stage, const ScriptCommand& command) {
    switch (command.kind) {
    case Kind::Touch: {
        // A script's touch id is mapped like a finger's; the line itself says whether it is primary.
        input::TouchKey key{input::TouchKey::Source::Script, 0, command.id};
        input::sendTouch(stage, command.action, key, command.x, command.y, command.primary);
        return true;
    }
    case Kind::Mouse:
        input::sendMouse(stage, command.action, command.x, command.y);
        return true;
    case Kind::Key:
        input::sendKey(stage, command.action == input::PointerAction::Down, command.id, command.charCode, 0,
                       true);
        return true;
    default:
        return false;
    }
}

} // namespace diz::harness
