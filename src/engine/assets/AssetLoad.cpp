/*
 * Loads a list of assets over several frames: files are read on the spot up to a byte budget,
 * while web addresses are fetched alongside. done_ counts the paths that are settled, well or
 * badly; when it reaches the length of the list, the atlases are made, the failures go to the
 * manager and progress 1 is reported. An Error on one path does not stop the rest.
 */
#include "engine/assets/AssetLoad.h"

#include "base/Error.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/app/Device.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"

namespace vrombo {
namespace {

/// A frame starts no further file once it has read this much. Bytes rather than time, so that a load takes the same
/// number of frames on every machine.
constexpr std::uintmax_t BYTES_PER_FRAME = 512 << 10;

} // namespace

// The listener's pointer keeps the load alive from frame to frame, as start() keeps none itself.
void AssetManager::Load::start(AssetManager& manager, std::vector<std::string> paths, Callback<double> onProgress) {
    const auto load = std::make_shared<Load>(manager, std::move(paths), std::move(onProgress));
    device().enterFrame.add(load->scope_, [load] { load->step(); });
}

AssetManager::Load::Load(AssetManager& manager, std::vector<std::string> paths, Callback<double> onProgress)
    : manager_(manager), managerWants_(manager.loads_.ticket()), paths_(std::move(paths)),
      onProgress_(std::move(onProgress)) {}

// Only an Error is caught. Its text gets the path in front unless it names it already, in the
// normalized form that read() uses.
template <class Action>
bool AssetManager::Load::attempt(const std::string& path, Action action) {
    try {
        action();
        return true;
    } catch (const Error& error) {
        const bool named = contains(error.what(), std::filesystem::path(path).lexically_normal().string());
        failures_.push_back(named ? error.what() : path + ": " + error.what());
        logError("cannot load {}", failures_.back());
        return false;
    }
}

void AssetManager::Load::step() {
    if (!isWanted()) {
        scope_.close();
        return;
    }
    startNextFiles();
    if (done_ == paths_.size())
        finish();
    else if (std::exchange(reported_, done_) != done_)
        onProgress_(static_cast<double>(done_) / static_cast<double>(paths_.size()));
}

void AssetManager::Load::startNextFiles() {
    // The budget is checked before a file, not within it: of three files of 300 KB, two are read
    // now and the third in the next frame. Downloads cost nothing here.
    for (std::uintmax_t bytes = 0; bytes < BYTES_PER_FRAME && started_ < paths_.size();) {
        const std::string& path = paths_[started_++];
        if (isWebAddress(path))
            download(path);
        else
            bytes += read(path);
    }
}

std::uintmax_t AssetManager::Load::read(const std::string& path) {
    const std::filesystem::path file = (device().appDir() / path).lexically_normal();
    ++done_;
    std::error_code ignored;
    return attempt(path, [&] { manager_.addFile(file); }) ? std::filesystem::file_size(file, ignored) : 0;
}

void AssetManager::Load::download(const std::string& url) {
    const auto receive = [this, url](const HttpResponse& response) {
        ++done_;
        if (!isWanted())
            return;
        attempt(url, [&] {
            if (response.error)
                throw Error("{}", *response.error);
            manager_.add(url, response.body);
        });
    };
    // A request that fails to start is counted here; otherwise done_ would fall short and the load
    // would never finish.
    if (!attempt(url, [&] { device().http().get(scope_, url, receive); }))
        ++done_;
}

void AssetManager::Load::finish() {
    // Atlases wait until everything is in, since downloads may end in any order.
    for (const std::string& path : paths_)
        if (path.ends_with(".xml"))
            attempt(path, [&] { manager_.makeAtlas(assetName(path)); });
    // Handed over before the final report, so that its receiver can already find them in the
    // manager.
    manager_.failures_ = std::move(failures_);
    scope_.close();
    onProgress_.fire(1);
}

} // namespace vrombo
