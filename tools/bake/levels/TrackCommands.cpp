/*
 * The script commands that shape the track and the level's settings. Each handler reads its
 * arguments from the Call and passes them to the course's pen, scenery or settings, or to the
 * variables and marks of the calling frame. Handlers that take a block hand it on as a Drawing,
 * which the pen or the loop runs. trackCommands ties the script's names to the handlers, so a new
 * command needs an entry there.
 */
#include "bake/levels/Commands.h"

#include "base/Error.h"

#include <fmt/format.h>

namespace vrombo::bake {
namespace {

constexpr double SCENERY_LEAD = 1000; // px before the start at which the first scenery begins

void theme(Call& call) {
    const int number = call.choice("number", {"0", "1", "2", "3", "4", "5"});
    call.course.settings["theme"] = number;
}

void gravity(Call& call) {
    call.course.settings["gravityY"] = levelNumber(call.number("strength"));
}

void stars(Call& call) {
    const double three = call.number("three");
    const double two = call.number("two");
    const double one = call.number("one");
    // Equal times are refused as well: 30, 40, 55 passes, while 30, 30, 55 does not.
    if (three >= two || two >= one)
        throw Error("the times go from the fastest to the slowest");
    call.course.settings["prizes"] = fmt::format("{:.0f},{:.0f},{:.0f}", three, two, one);
}

void let(Call& call) {
    for (const Argument& argument : call.takeNamed())
        call.frame.variables.set(argument.name, evaluate(argument.text, call.frame.variables));
}

void mark(Call& call) {
    const std::string name = call.word("name");
    call.frame.setMark(name, call.point("at", call.course.pen.position()));
}

void repeat(Call& call) {
    const double count = call.number("count");
    const std::string name = call.word("as", "i");
    const Drawing& block = call.block();
    // The count may be a fraction and then rounds up: 2.5 runs the block three times, for 0, 1 and
    // 2. Zero or less does not run it.
    for (int i = 0; i < count; ++i) {
        // Set afresh on each round from `i`, so a block that changes the variable does not alter
        // the number of rounds.
        call.frame.variables.set(name, static_cast<double>(i));
        block();
    }
}

void fail(Call& call) {
    // The text goes in as an argument, not as the format, so braces in it are harmless.
    throw Error("{}", fmt::join(call.takeUnnamed(), " "));
}

Vec2 takeOffset(Call& call) {
    const double length = call.number("length");
    // Braces evaluate from left to right, so the length is read before the rise; the arguments of
    // a function call would not promise that order.
    return {length, call.number("rise", 0)};
}

void slope(Call& call) {
    call.course.pen.line(takeOffset(call));
}

void curve(Call& call) {
    // Read in a statement of its own, so that the offset comes before the angle.
    const Vec2 by = takeOffset(call);
    call.course.pen.curve(by, call.number("angle", 0));
}

void arc(Call& call) {
    const double radius = call.number("radius");
    call.course.pen.arc(radius, call.number("turn"));
}

void goTo(Call& call) {
    const Vec2 to = call.point("to");
    call.course.pen.jump(to, call.number("angle", 0));
}

void surface(Call& call) {
    // The pen stores the position in this list, so the order of the names matters.
    call.course.pen.surface = call.choice("kind", {"natural", "paved", "rock", "metal"});
}

void hollow(Call& call) {
    const double depth = call.number("depth");
    // Unless told otherwise, the camera takes the hollow to be as deep as it is.
    const double view = call.number("view", depth);
    const bool follow = call.number("follow", 0) != 0;
    const Vec2 floor = call.course.pen.hollow(depth, view, follow, call.block());
    // The mark is set after the block has run, so the block itself cannot use it for this hollow.
    call.frame.setMark("floor", floor);
    // By now the pen is at the right rim, so this clears the full width of the hollow.
    call.course.scenery.keepClear(floor.x, call.course.pen.position().x);
}

void aside(Call& call) {
    call.course.pen.aside(call.block());
}

void section(Call& call) {
    call.frame.variables.set("section", static_cast<double>(call.course.startSection()));
}

void scenery(Call& call) {
    std::vector<std::string> pictures;
    for (const std::string_view text : call.takeUnnamed())
        pictures.push_back(call.toWord(text));
    // Scenery planted before the pen has moved begins 1000 px further left, so the view behind the
    // start is not bare: a start at x 200 gives a bed from -800.
    const bool atStart = call.course.pen.position() == call.course.start();
    call.course.scenery.plant(call.course.pen.position().x - (atStart ? SCENERY_LEAD : 0), std::move(pictures),
                              call.number("every", 260));
}

void hint(Call& call) {
    const std::string kind = call.word("kind");
    const double value = call.number("value");
    const double length = call.number("length", 0);
    // Of the place given, just x counts; without one the hint starts at the pen.
    call.course.hint(kind, call.point("from", call.course.pen.position()).x, length, value);
}

} // namespace

Commands trackCommands() {
    return {{"theme", theme},     {"gravity", gravity}, {"stars", stars}, {"let", let},         {"mark", mark},
            {"repeat", repeat},   {"slope", slope},     {"curve", curve}, {"arc", arc},         {"goto", goTo},
            {"surface", surface}, {"hollow", hollow},   {"aside", aside}, {"section", section}, {"scenery", scenery},
            {"hint", hint},       {"fail", fail}};
}

} // namespace vrombo::bake
