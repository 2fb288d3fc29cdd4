#include "harness/ScriptRun.h"
#include "core/Clock.h"
#include "harness/HarnessMessages.h"
#include "harness/OutputFile.h"
#include "harness/SceneDump.h"
#include "harness/Screenshot.h"
#include "harness/Script.h"
#include "harness/ScriptInput.h"
#include "harness/ScriptReader.h"
#include "input/PointerInput.h"
#include "window/QuitSignals.h"

namespace diz::harness {

namespace {

using Kind = ScriptCommand::Kind;

// Frames of 1/30 s worked out in floating-point seconds land a few units in the last place late, and
// that adds up over a run: the frame meant for a wait's last millisecond comes a hair after it, and a
// poll so close still falls due on the wait's way. A microsecond covers hours of frames and stays far
// below a script's milliseconds.
constexpr double waitEndAllowance = 1e-6;

void pollDue(window::Run& run) {
    stage::StageHost& stage = *run.stage;
    while (!run.closed && stage.wakeDeadline() <= core::clockSeconds()) {
        stage.poll();
        run.afterHandler();
    }
}

void wait(window::Run& run, double milliseconds) {
    stage::StageHost& stage = *run.stage;
    double end = core::clockSeconds() + milliseconds / 1000.0;
    while (!run.closed && !window::quitSignalled() && stage.wakeDeadline() <= end + waitEndAllowance) {
        core::advanceVirtualClockTo(stage.wakeDeadline());
        stage.poll();
        run.afterHandler();
    }
    // A quit signal cuts the wait short: the run ends at the time it had reached, not at the wait's end.
    if (!window::quitSignalled()) core::advanceVirtualClockTo(end);
}

void execute(window::Run& run, const ScriptCommand& command) {
    stage::StageHost& stage = *run.stage;
    switch (command.kind) {
    case Kind::Skip:
        return;
    case Kind::Wait:
        wait(run, command.milliseconds);
        return;
    case Kind::Touch:
    case Kind::Mouse:
    case Kind::Key:
        sendScriptInput(stage, command);
        break;
    case Kind::Activate:
    case Kind::Deactivate:
        run.active = command.kind == Kind::Activate;
        // As when the window loses its focus: no touch is left open.
        if (!run.active) {
            input::endTouches(stage);
            stage.deliverQueued();
        }
        stage.deliver({.type = run.active ? stage::etActivate : stage::etDeactivate});
        break;
    case Kind::Resize:
        stage.node().resize(command.width, command.height);
        stage.deliver({.type = stage::etResize, .x = double(command.width), .y = double(command.height)});
        break;
    case Kind::Screenshot:
        writeScreenshot(stage.node(), command.path);
        return;
    case Kind::Dump:
        writeOutputFile(command.path, dumpScene(stage.node()));
        return;
    case Kind::Quit:
        run.sendQuit();
        return;
    }
    run.afterHandler();
}

void endWithQuit(window::Run& run) {
    if (!run.closed) run.sendQuit();
    run.close();
}

} // namespace

void runScript(window::Run& run, const std::string& path) {
    ScriptReader reader(path);
    std::string line;
    while (!run.closed) {
        pollDue(run);
        if (run.closed || window::quitSignalled()) break;
        ScriptReader::Status status = reader.next(line);
        if (status == ScriptReader::Status::Failed) reportUnreadableLine(reader.lineNumber() + 1, path);
        if (status == ScriptReader::Status::TooLong)
            reportOverlongLine(reader.lineNumber() + 1, maximumScriptLine);
        if (status != ScriptReader::Status::Line) break;
        std::optional<ScriptCommand> command = parseScriptLine(line);
        if (!command) {
            reportMalformedLine(reader.lineNumber(), line);
            break;
        }
        execute(run, *command);
    }
    endWithQuit(run);
}

} // namespace diz::harness
