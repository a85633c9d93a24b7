/*
 * Measures headless games. Apart from the bare ride on flat ground, the rides that are timed
 * follow a Replay, which keeps the pilot's own work out of the figures. survey steps through a
 * ride and only builds its draw lists, measureUpdate and measureBareUpdate time the steps alone,
 * and measureFrames also draws, next to a Reference that shows what drawing costs on this machine.
 * measureLoads times the way from the map to a level's first frame.
 */
#include "bench/Measures.h"

#include "base/Amf3.h"
#include "base/Files.h"
#include "engine/display/Image.h"
#include "engine/render/Painter.h"
#include "framework/gamecore/GameManager.h"
#include "framework/gamecore/StageUtil.h"
#include "game/data/GameConfig.h"
#include "game/data/GameData.h"
#include "game/data/LevelFiles.h"
#include "game/data/RacesData.h"
#include "game/states/Routes.h"
#include "ride/Track.h"
#include "support/Allocations.h"
#include "support/HeadlessGame.h"
#include "support/RaceFixture.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace vrombo::bench {
namespace {

constexpr int FRAMES_PER_DRAWING = 10; // the others are only updated, to keep the run short
constexpr int DRAWINGS_PER_REFERENCE = 5;
constexpr int BARE_FRAMES = 3000;
constexpr int GROUPS_PER_COPY = 1000;

class Mean {
public:
    void add(double value) {
        sum_ += value;
        ++count_;
    }
    double value() const { return sum_ / std::max(count_, 1); }
    int count() const { return count_; }

private:
    double sum_ = 0;
    int count_ = 0;
};

double wallTime(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// std::clock counts the processor time of the whole process, so waiting adds nothing, but work on
// other threads counts too.
double processorTime(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB, so this yields MiB.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// Moves a record on by whole level lengths and renumbers its groups, so that one copy's groups
// don't mix with another's: id 7 in copy 2 becomes 2007. Ids have to stay below GROUPS_PER_COPY
// for that. A missing or negative id is left alone.
Value shifted(Value record, int copy, double length) {
    Value params = record["params"];
    params.set("x", params["x"].number().value() + copy * length);
    for (const char* group : {"id", "id_off"})
        if (const int id = params[group].integer().value_or(-1); id >= 0)
            params.set(group, id + copy * GROUPS_PER_COPY);
    record.set("params", std::move(params));
    return record;
}

// The level as it stands counts as the first copy, so `copies` of 10 appends nine more. PlayerWP
// records are not repeated.
LevelRecord repeated(const std::filesystem::path& file, int number, int copies) {
    const double length = ride::Track::read(file).world.width;
    Value level = decodeAmf3(readFile(file));
    Value::Array layers = *level["layers"].get<Value::Array>();
    for (Value& layer : layers) {
        Value::Array& records = *layer.get<Value::Array>();
        // A copy, since push_back below may move the records while they are being read, and each
        // further copy must start from the level's own records alone.
        const Value::Array original = records;
        for (int copy = 1; copy < copies; ++copy)
            for (const Value& record : original)
                if (record["className"] != Value("PlayerWP"))
                    records.push_back(shifted(record, copy, length));
    }
    level.set("layers", std::move(layers));
    LevelRecord record = LevelRecord::read(level);
    record.id = number;
    return record;
}

/// What the frame's cost is compared with.
class Reference {
public:
    explicit Reference(HeadlessGame& game) : game_(game), layers_(game.stage().add<Sprite>()) {
        const TexturePtr texture = Texture::fromBitmap(Bitmap(512, 512, Pixel::of(0x3377BB, 0.5)));
        for (int i = 0; i < 3; ++i) {
            const auto layer = layers_->add<Image>(texture);
            layer->scaleX = GameConfig::GAME_W / 512.0;
            layer->scaleY = GameConfig::GAME_H / 512.0;
        }
        layers_->visible = false;
    }

    // Hides the game's root while the layers are drawn and does not step the game, so the ride
    // goes on afterwards from where it was.
    double time(double alpha) {
        show(true);
        layers_->alpha = alpha;
        const double taken = wallTime([&] { game_.draw(); });
        show(false);
        return taken;
    }

private:
    void show(bool shown) {
        layers_->visible = shown;
        StageUtil::root->visible = !shown;
    }

    HeadlessGame& game_;
    std::shared_ptr<Sprite> layers_;
};

// Adds up the quads' areas, overlaps included, after moving each corner onto the screen: a quad
// from x = -100 to 100 and 50 high adds 100 * 50 = 5000. One wholly beyond an edge collapses and
// adds nothing.
double coveredArea(const DrawList& list, const Rect& screen) {
    double covered = 0;
    for (const VertexQuad& quad : list.quads) {
        std::array<Vec2, 4> corners;
        std::ranges::transform(quad, corners.begin(), [&](const Vertex& vertex) {
            return Vec2{std::clamp<double>(vertex.x, 0, screen.width), std::clamp<double>(vertex.y, 0, screen.height)};
        });
        covered += std::abs(signedArea(corners));
    }
    return covered;
}

/// Goes the player's way, so that the same pictures are loaded and freed.
void openMap(HeadlessGame& game, int zone) {
    game.leaveRace();
    const std::string map = mapOfZone(zone);
    if (game.state() != map)
        GameManager::game->states.start(map, true);
    game.waitForState(map);
    game.draw();
}

} // namespace

Survey survey(const ride::LevelName& level) {
    HeadlessGame game;
    game.startRace(level.zone, level.number);
    Survey result{.replay = Replay(game, level)};

    const Rect screen{0, 0, static_cast<double>(game.screenSize().width),
                      static_cast<double>(game.screenSize().height)};
    Painter painter;
    Mean update;
    Mean overdraw;
    result.replay.play(game, [&] {
        update.add(processorTime([&] { game.step(); }));
        painter.begin(screen);
        painter.showStage(game.stage().size());
        game.stage().render(painter);
        const DrawList& list = painter.end();
        overdraw.add(coveredArea(list, screen) / (screen.width * screen.height));
        result.drawCalls = std::max(result.drawCalls, static_cast<int>(list.batches.size()));
    });
    result.update = update.value();
    result.overdraw = overdraw.value();
    return result;
}

double measureUpdate(const Replay& replay) {
    HeadlessGame game;
    game.startRace(replay.level().zone, replay.level().number);
    int frames = 0;
    // Timed as a whole rather than frame by frame, which keeps the clock's own cost and coarseness
    // small in the mean.
    const double time = processorTime([&] {
        replay.play(game, [&] {
            game.step();
            ++frames;
        });
    });
    return time / frames;
}

double measureBareUpdate() {
    HeadlessGame game;
    LevelRecord level = levelOf({ground({{0, 0}, {100000, 0}}), startAt({2000, -44})});
    level.id = 2;
    game.startRace(std::move(level));
    game.ride(1);
    return processorTime([&] { game.step(BARE_FRAMES); }) / BARE_FRAMES;
}

Frames measureFrames(const Replay& replay, int copies) {
    const auto [zone, number] = replay.level();
    HeadlessGame game;
    game.startPreloading();
    openMap(game, zone);
    if (copies == 1)
        game.startRace(zone, number);
    else
        game.startRace(repeated(game.appDir() / levelPath(zone, number), number, copies), zone);
    Reference reference(game);
    game.draw(); // the first drawings compile shaders
    reference.time(0.99);
    reference.time(1);

    Frames result;
    Mean frame;
    Mean layers;
    Mean plainLayers;
    std::vector<std::size_t> allocations;
    int frames = 0;
    // Made once ahead, so that no conversion to std::function falls between the two allocation
    // counts.
    const std::function<void()> wholeFrame = [&] {
        game.step();
        game.draw();
    };
    replay.play(game, [&] {
        // Nine frames of ten are only stepped. Each tenth is timed whole, and after every fifth of
        // those, so every 50 frames, the reference is drawn in both ways, which exposes both to
        // much the same load on the machine.
        if (++frames % FRAMES_PER_DRAWING != 0)
            return game.step();
        const std::size_t before = allocationCount();
        frame.add(wallTime(wholeFrame));
        allocations.push_back(allocationCount() - before);
        if (frame.count() % DRAWINGS_PER_REFERENCE == 0) {
            layers.add(reference.time(0.99));
            plainLayers.add(reference.time(1));
        }
    });

    std::ranges::sort(allocations);
    result.frame = frame.value();
    result.layers = layers.value();
    result.plainLayers = plainLayers.value();
    // at throws if the ride was too short for a single drawing.
    result.allocations = static_cast<int>(allocations.at(allocations.size() / 2));
    // With 200 drawn frames of which 190 allocated nothing, this is 1 - 190 / 200 = 0.05.
    result.allocatingShare = 1 - static_cast<double>(std::ranges::count(allocations, 0)) / frame.count();
    result.restart = wallTime([] { VekGameCore::instance().restart(); });
    result.peakMemory = peakMemory();
    return result;
}

Loads measureLoads(const ride::LevelName& level) {
    HeadlessGame game;
    game.startPreloading();
    const auto load = [&](int zone, int number) {
        openMap(game, zone);
        const Scope waiting;
        auto due = std::chrono::steady_clock::now();
        game.polled.add(waiting, [&](double) {
            game.draw();
            // Sleeps until one frame's length after the last wake-up; a drawing that took longer
            // is followed at once.
            std::this_thread::sleep_until(due);
            due = std::chrono::steady_clock::now() + std::chrono::microseconds(1'000'000 / Device::FRAME_RATE);
        });
        return wallTime([&] {
            game.startRace(zone, number);
            game.draw();
        });
    };
    Loads loads{.first = load(level.zone, level.number)};
    // A level of the other zone comes between, so that the last load does not simply find this
    // level's theme still in place.
    load(level.zone == GameData::CYBER ? GameData::CAMPAIGN : GameData::CYBER, 1);
    loads.next = load(level.zone, level.number);
    return loads;
}

} // namespace vrombo::bench
