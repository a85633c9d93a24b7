/*
 * Turns the object commands of a script into records on the Course. The commands for shapes each
 * make an outline and leave the rest to addShape(), while `move`, `record` and `plant` add records
 * of their own and `lowest` sets a mark. Shapes and records leave their body in course.lastBody,
 * where a later `move` finds what it carries. In the survey run, shapes and movers read their
 * arguments and then stop before they add anything.
 */
#include "bake/levels/Commands.h"

#include "bake/levels/Outlines.h"
#include "base/Error.h"

#include <algorithm>

namespace vrombo::bake {
namespace {

/// In the order of the game's shape layers.
enum class Look { Wood, Back, Ground, Saw, Steel, Plate, Stone, None };

/// Fixed and loose bodies touch everything. A `Rider` body is loose and touches only bike and rider, a `Ghost` nothing.
enum class BodyKind { Fixed, Loose, Rider, Ghost, None };

Tier takeTier(Call& call) {
    // Must keep the order of the words below, since the choice is used as an index.
    constexpr Tier TIERS[] = {Tier::Main, Tier::Scenery, Tier::Water, Tier::Front};
    return TIERS[call.choice("tier", {"main", "back", "water", "front"})];
}

// The centroid of a bent outline, such as a C, can lie outside it. That of a convex piece cannot,
// so the largest piece supplies the point inside.
Course::Body bodyOf(const Polygon& outline) {
    const std::vector<Polygon> pieces = decomposeConvex(outline);
    return {centroid(outline), centroid(*std::ranges::max_element(pieces, {}, signedArea))};
}

/// A strip's mass lies evenly along its path.
Course::Body bodyAlong(std::span<const Vec2> path) {
    Vec2 sum;
    double length = 0;
    // Each segment's midpoint counts by its length. For (0, 0), (10, 0), (10, 30) the sum is (5,
    // 0) * 10 + (10, 15) * 30 = (350, 450), and divided by 40 that gives (8.75, 11.25). The path
    // needs at least two points.
    for (std::size_t i = 1; i < path.size(); ++i) {
        sum += lerp(path[i - 1], path[i], 0.5) * distance(path[i - 1], path[i]);
        length += distance(path[i - 1], path[i]);
    }
    return {sum / length, lerp(path[0], path[1], 0.5)};
}

bool hasEdgeForGround(Course& course) {
    // Read when the shape is added, so a theme that is set further down the script does not count
    // for it.
    const Value& theme = course.settings["theme"];
    return theme == Value(1) || theme == Value(4) || theme == Value(5);
}

/// In a theme that has no edge for shapes of ground, the ground's own top line goes round them.
void addGroundEdge(Course& course, Polygon outline) {
    // The line starts and ends halfway along the closing side, so that its ends meet on a straight
    // stretch and not at a corner.
    const Vec2 seam = lerp(outline.back(), outline.front(), 0.5);
    outline.insert(outline.begin(), seam);
    outline.push_back(seam);
    course.add(Tier::Main, "GroundPather", seam, {{"line", true}}, outline);
}

void addShape(Call& call, Polygon outline) {
    Course& course = call.course;
    // Here and for `body`, the words must keep the order of the enum, because the index is cast to
    // it.
    const auto look = Look(call.choice("look", {"wood", "back", "ground", "saw", "steel", "plate", "stone", "none"}));
    const auto body = BodyKind(call.choice("body", {"fixed", "loose", "rider", "ghost", "none"}));
    const double density = call.number("density", 1);
    const int gone = course.listenToGroup(call.word("gone", "none"));
    const int shown = course.listenToGroup(call.word("shown", "none"));
    const bool wheel = call.number("wheel", 0) != 0;
    const Tier tier = takeTier(call);
    // Stands after the arguments are taken, so that the survey run leaves none of them over for
    // checkAllUsed() to report.
    if (!course.surveyed())
        return; // points on the ground ahead are not known yet

    if (signedArea(outline) > 0)
        std::ranges::reverse(outline); // clockwise on screen, so that the edge's picture faces outward
    course.lastBody = bodyOf(outline);
    // The record has a single id for both groups. A negative id means no group, so the larger one
    // is the group that was given: -1 and 6 make 6. `rem` is false once a `shown` group is set.
    course.add(tier, "LandscapeShaper", outline.front(),
               {{"layer", look == Look::None ? 0 : static_cast<int>(look)},
                {"graphic", look != Look::None},
                {"line", hasEdgeForGround(course)},
                {"physic", body != BodyKind::None},
                {"isStatic", body == BodyKind::Fixed},
                {"plr", body == BodyKind::Rider},
                {"ignore", body == BodyKind::Ghost},
                {"density", levelNumber(density)},
                {"isWheel", wheel},
                {"id", std::max(gone, shown)},
                {"rem", shown < 0}},
               outline);
    // The edge is a record of its own with no tie to the body, so it would be left behind by a
    // body that falls, vanishes or appears later.
    const bool staysPut = (body == BodyKind::Fixed || body == BodyKind::None) && gone < 0 && shown < 0;
    if (look == Look::Ground && staysPut && !hasEdgeForGround(course))
        addGroundEdge(course, outline);
}

void shape(Call& call) {
    addShape(call, call.takePoints());
}

void box(Call& call) {
    const Vec2 at = call.point("at");
    const Vec2 size{call.number("width"), call.number("height")};
    addShape(call, boxOutline(at, size, call.number("turn", 0)));
}

void disc(Call& call) {
    const Vec2 at = call.point("at");
    const double radius = call.number("radius");
    addShape(call, discOutline(at, radius, static_cast<int>(call.number("teeth", 0))));
}

void deck(Call& call) {
    // The block is drawn in the survey run too, before addShape() can return early.
    const std::vector<Vec2> path = call.course.pen.deck(call.block());
    addShape(call, bandOutline(path, call.number("thick", 28)));
}

void island(Call& call) {
    const std::vector<Vec2> path = call.course.pen.deck(call.block());
    addShape(call, islandOutline(path, call.number("depth", 110)));
}

Vec2 toOffset(const Call& call, std::string_view text) {
    // A comma in brackets belongs to an expression: `min(4,9),20` has two parts.
    const auto parts = splitOutsideBrackets(text, ',');
    if (parts.size() != 2)
        throw Error("\"{}\" is not of the form dx,dy", text);
    return {call.toNumber(parts[0]), call.toNumber(parts[1])};
}

void move(Call& call) {
    Course& course = call.course;
    // The path starts where the body rests. Each dx,dy counts from there and not from the one
    // before.
    std::vector<Vec2> path{{0, 0}};
    for (const std::string_view text : call.takeUnnamed())
        path.push_back(toOffset(call, text));
    if (path.size() < 2)
        throw Error("`move` needs at least one dx,dy to go to");

    const std::string when = call.word("when", "none");
    const int stop = call.choice("stop", {"never", "end", "point"});
    const auto carrier = call.take("carrier");
    // Without a group the mover is active from the start, with one it is not, unless `running`
    // says otherwise.
    Value::Object params{{"id", course.listenToGroup(when)},
                         {"active", call.number("running", when == "none") != 0},
                         {"body", carrier.has_value()},
                         {"stopOnEnd", stop == 1},
                         {"stopOnPoint", stop == 2},
                         {"cycle", call.number("cycle", 0) != 0},
                         {"speed", levelNumber(call.number("speed"))},
                         {"position", levelNumber(call.number("from", 0))},
                         {"startTime", levelNumber(call.number("delay", 0))},
                         {"sideWait", levelNumber(call.number("wait", 0))},
                         {"sideAngle", levelNumber(-call.number("tip", 0))}};
    // The survey run ends here, since its shapes have left no body for the check below.
    if (!course.surveyed())
        return;
    // Replaces the last body, so further `move` commands without a carrier use this point too.
    if (carrier)
        course.lastBody = {call.toPoint(*carrier), call.toPoint(*carrier)};
    if (!course.lastBody)
        throw Error("`move` must follow the body that it carries");
    // With the centre at (200, 50), the offsets 0,100 and 60,100 give the path (200, 50), (200,
    // 150), (260, 150).
    for (Vec2& point : path)
        point += course.lastBody->centre;
    course.add(Tier::Main, "MoverPather", course.lastBody->inside, std::move(params), path);
}

/// Params are the game's own, but for groups, which go by name: `when` is the group that the object is in, and `on`
/// and `off` are those that a trigger switches.
void record(Call& call) {
    Course& course = call.course;
    const std::string className = call.word("class");
    const Vec2 at = call.point("at");
    const std::vector<Vec2> vertices = call.takePoints();
    const Tier tier = takeTier(call);

    Value::Object params;
    // Class, place and tier must be taken before this, or they would be read as params. `when` and
    // `on` both fill `id`, so a record uses one of the two. `hold` is the script's word for the
    // param `off`, because `off` names a group here.
    for (const auto& [key, text] : call.takeNamed()) {
        if (key == "when")
            params["id"] = course.listenToGroup(call.toWord(text));
        else if (key == "on" || key == "off")
            params[key == "on" ? "id" : "id_off"] = course.switchGroup(call.toWord(text));
        else
            params[key == "hold" ? "off" : key] = levelNumber(call.toNumber(text));
    }
    // bodyAlong() needs a segment, so a record without a path counts as a single point.
    course.lastBody = vertices.size() >= 2 ? bodyAlong(vertices) : Course::Body{at, at};
    course.add(tier, className, at, std::move(params), vertices);
}

/// Stands a picture on the lowest ground under its foot, so that it never floats.
void plant(Call& call) {
    const std::string picture = call.word("picture");
    // Only the x of `at` matters, as the height comes from the ground.
    const double x = call.point("at", call.course.pen.position()).x;
    const double scale = call.number("scale", 1);
    // The reach to either side at the drawn size: a foot of 15 at scale 2 covers 30 px left and
    // right of x.
    const double foot = call.number("foot", footOf(picture)) * scale;
    const double facing = call.number("mirror", 0) != 0 ? -1 : 1;
    call.course.add(takeTier(call), picture, {x, call.course.ground().lowest(x - foot, x + foot)},
                    {{"scaleX", levelNumber(scale * facing)}, {"scaleY", levelNumber(scale)}});
    call.course.scenery.keepClear(x - foot, x + foot);
}

/// Marks the place under the pen that is as low as the lowest ground within `reach`.
void lowest(Call& call) {
    const std::string name = call.word("name");
    const double reach = call.number("reach");
    const double x = call.course.pen.position().x;
    // In the survey run the ground ends at what is drawn so far and goes on level. With a pit of
    // -200 ahead of a pen at 0, that run may mark 0, and the second run, which knows the pit,
    // -200.
    call.frame.setMark(name, {x, call.course.ground().lowest(x - reach, x + reach)});
}

} // namespace

Commands objectCommands() {
    return {{"shape", shape}, {"box", box},       {"disc", disc},   {"deck", deck},    {"island", island},
            {"move", move},   {"record", record}, {"plant", plant}, {"lowest", lowest}};
}

} // namespace vrombo::bake
