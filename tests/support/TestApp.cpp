/*
 * Lays out a throwaway copy of the game in a temporary folder. Every baked file is first linked
 * in, then the levels are replaced by generated sprints, so a test can change or delete a file
 * without touching the baked one. The save directory lies beside it and is where the analytics log
 * is read back from. The launch helper forks, so that each game starts with fresh statics.
 */
#include "support/TestApp.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "game/data/GameData.h"
#include "game/data/LevelFiles.h"
#include "game/data/RacesData.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace vrombo {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view GENEROUS_PRIZES = "30,40,50";

std::string textOf(const Value& value) {
    const std::string* text = value.get<std::string>();
    return text ? *text : "";
}

} // namespace

TestApp::TestApp() {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(bakedAppDir()))
        if (entry.is_regular_file())
            restore(entry.path().lexically_relative(bakedAppDir()));
    // Must follow the links, as each sprint takes the place of one.
    for (int raceId = 1; raceId <= RacesData::MAP_COUNT; ++raceId)
        writeLevel(GameData::CAMPAIGN, raceId, GENEROUS_PRIZES);
    for (int raceId = 1; raceId <= RacesData::MAP_CYBER_COUNT; ++raceId)
        writeLevel(GameData::CYBER, raceId, GENEROUS_PRIZES);
}

DeviceOptions TestApp::options(ServiceMode services) const {
    return {.size = {960, 640}, .appDir = root_ / "app", .saveDir = root_ / "save", .services = services};
}

void TestApp::writeLevel(int zoneId, int raceId, std::string_view prizes, std::string_view records) const {
    // A format string, so literal braces are doubled. From start to finish is 1800 - 600 = 1200
    // units on ground 9000 long. Further records go into a second layer, which stays empty without
    // them.
    constexpr std::string_view SPRINT = R"({{
        "settings": {{"gravityY": 1400, "theme": {}, "prizes": "{}"}},
        "layers": [[
            {{"className": "GroundPather", "params": {{"x": 0, "y": 0, "physic": true, "shape": true, "line": true,
                "vertices": [{{"x": 0, "y": 0}}, {{"x": 9000, "y": 0}}]}}}},
            {{"className": "PlayerWP", "params": {{"x": {}, "y": -40}}}},
            {{"className": "FinishZone", "params": {{"x": {}, "y": -200, "width": 40, "height": 400}}}}
        ], [{}]]}})";
    const int theme = zoneId == GameData::CYBER ? 4 : 0;
    write(levelPath(zoneId, raceId), fmt::format(SPRINT, theme, prizes, START_X, FINISH_X, records));
}

void TestApp::write(const fs::path& file, std::string_view text) const {
    remove(file); // or the text would go through the link into the baked file
    writeTextFile(root_ / "app" / file, text);
}

void TestApp::remove(const fs::path& file) const {
    // Removes the link and not its target; a file that is not there is no error.
    fs::remove(root_ / "app" / file);
}

void TestApp::restore(const fs::path& file) const {
    const fs::path link = root_ / "app" / file;
    fs::create_directories(link.parent_path());
    // `create_symlink` fails if the name is taken, be it by an old link or by a file from `write`.
    fs::remove(link);
    fs::create_symlink(bakedAppDir() / file, link);
}

std::vector<std::string> TestApp::analytics() const {
    std::vector<std::string> events;
    std::ifstream file(options().saveDir / "analytics.jsonl");
    // With no log yet the stream fails at once and the list is empty.
    for (std::string line; std::getline(file, line) && !file.eof();) { // a line without its end is being written
        const Value event = parseJson(line);
        events.push_back(textOf(event["category"]) + "/" + textOf(event["action"]) + "/" + textOf(event["label"]));
    }
    return events;
}

bool succeedsInOwnProcess(const std::function<bool()>& launch) {
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        bool succeeded = false;
        try {
            succeeded = launch();
        } catch (const std::exception& error) {
            logError("{}", error.what());
        }
        std::exit(succeeded ? 0 : 1); // not _exit: the statics' ends and the leak check are part of a launch
    }
    int status = 0;
    // A failed fork, a death by signal and a nonzero exit code all count as failure.
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace vrombo
