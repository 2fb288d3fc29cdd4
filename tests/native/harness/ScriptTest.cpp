/*
 * Table tests for parseScriptLine, which turns one script line into a ScriptCommand or into
 * nothing. The first test lists accepted lines with the fields each should set and compares them
 * field by field. The second lists lines that must give no command. Together they fix the grammar:
 * blank and # lines are Skip, keywords are lower case, numbers are plain decimals, and extra or
 * missing words are refused.
 */
#include "harness/Script.h"
#include <gtest/gtest.h>

namespace {

using diz::harness::parseScriptLine;
using diz::harness::ScriptCommand;
using Kind = ScriptCommand::Kind;
using diz::input::PointerAction;

// One expected parse; the defaults let each row name only the fields its command uses.
struct Parsed {
    const char* line;
    Kind kind;
    // Every non-Skip row compares action, so commands without one must report Down, the default
    // here.
    PointerAction action = PointerAction::Down;
    double a = 0, b = 0, c = 0;
    // Holds the touch number for touch rows and the key code for key rows, as "key down 65"
    // expects 65 here.
    int32_t id = 0;
    bool primary = false;
    std::string path = {};
};

// a, b, c: the wait, or X and Y, or W and H, or the key's character code (in c).
TEST(Script, EveryLineFormParses) {
    for (const Parsed& p : {
             Parsed{"", Kind::Skip},
             Parsed{"   \t ", Kind::Skip},
             Parsed{"# wait 10", Kind::Skip},
             Parsed{"#", Kind::Skip},
             Parsed{"wait 250", Kind::Wait, PointerAction::Down, 250},
             Parsed{"wait 0.5\r", Kind::Wait, PointerAction::Down, 0.5},
             Parsed{"  wait   0 ", Kind::Wait},
             Parsed{"touch begin 3 10.5 -2 primary", Kind::Touch, PointerAction::Down, 10.5, -2, 0, 3, true},
             Parsed{"touch move 0 1 2", Kind::Touch, PointerAction::Move, 1, 2},
             Parsed{"touch end 7 +1 2.25", Kind::Touch, PointerAction::Up, 1, 2.25, 0, 7},
             Parsed{"mouse down 5 6", Kind::Mouse, PointerAction::Down, 5, 6},
             Parsed{"mouse move 5.5 6", Kind::Mouse, PointerAction::Move, 5.5, 6},
             Parsed{"mouse up 0 0", Kind::Mouse, PointerAction::Up},
             Parsed{"key down 65", Kind::Key, PointerAction::Down, 0, 0, 0, 65},
             Parsed{"key up 65 97", Kind::Key, PointerAction::Up, 0, 0, 97, 65},
             Parsed{"key down 65 A", Kind::Key, PointerAction::Down, 0, 0, 65, 65},
             Parsed{"key down 0 \xc3\xa9", Kind::Key, PointerAction::Down, 0, 0, 0xe9},
             Parsed{"activate", Kind::Activate},
             Parsed{"deactivate", Kind::Deactivate},
             Parsed{"resize 800 600", Kind::Resize, PointerAction::Down, 800, 600},
             Parsed{"screenshot /tmp/a b.png", Kind::Screenshot, PointerAction::Down, 0, 0, 0, 0, false,
                    "/tmp/a b.png"},
             Parsed{"dump  out.json ", Kind::Dump, PointerAction::Down, 0, 0, 0, 0, false, "out.json"},
             Parsed{"quit", Kind::Quit},
         }) {
        auto command = parseScriptLine(p.line);
        ASSERT_TRUE(command) << p.line;
        EXPECT_EQ(command->kind, p.kind) << p.line;
        // Skip rows carry no fields to compare.
        if (p.kind == Kind::Skip) continue;
        EXPECT_EQ(command->action, p.action) << p.line;
        // Picks the field that a stands for by kind: milliseconds for wait, width for resize, x
        // for the rest.
        double a = p.kind == Kind::Wait     ? command->milliseconds
                   : p.kind == Kind::Resize ? command->width
                                            : command->x;
        double b = p.kind == Kind::Resize ? command->height : command->y;
        EXPECT_EQ(a, p.a) << p.line;
        EXPECT_EQ(b, p.b) << p.line;
        EXPECT_EQ(command->charCode, p.c) << p.line;
        EXPECT_EQ(command->id, p.id) << p.line;
        EXPECT_EQ(command->primary, p.primary) << p.line;
        EXPECT_EQ(command->path, p.path) << p.line;
    }
}

TEST(Script, MalformedLinesAreRefused) {
    // Refused forms include exponents, inf, nan, a bare trailing or leading point, a lone sign,
    // values too large for their field, a touch number with a fraction, a key character of more
    // than one character, a resize of 0, 20000 or a negative width, and a keyword in the wrong
    // case.
    for (const char* line : {"wait",
                             "wait -1",
                             "wait 1e3",
                             "wait inf",
                             "wait nan",
                             "wait 10 ms",
                             "wait 1.",
                             "wait .5",
                             "wait 99999999999",
                             "Wait 10",
                             "touch begin 1 2",
                             "touch start 1 2 3",
                             "touch begin x 2 3",
                             "touch begin 1 2 3 primary extra",
                             "touch begin 1 2 3 first",
                             "touch begin 1.5 2 3",
                             "mouse down 1",
                             "mouse press 1 2",
                             "mouse down 1 2 3",
                             "key down",
                             "key left 65",
                             "key down 6x",
                             "key down 65 AB",
                             "key down 65 \xff",
                             "key down 99999999999",
                             "activate now",
                             "quit 1",
                             "resize 0 600",
                             "resize 800",
                             "resize 20000 600",
                             "resize -5 5",
                             "screenshot",
                             "dump",
                             "jump 1",
                             "mouse down - 2"})
        EXPECT_FALSE(parseScriptLine(line)) << line;
}

} // namespace
