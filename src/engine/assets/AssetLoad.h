#pragma once

#include "engine/assets/AssetManager.h"

namespace vrombo {

/// One run through a manager's queue. Files are read a few to a frame; downloads go on side by side.
class AssetManager::Load {
public:
    /// The load keeps itself alive until it has ended or is abandoned.
    static void start(AssetManager& manager, std::vector<std::string> paths, Callback<double> onProgress);

    Load(AssetManager& manager, std::vector<std::string> paths, Callback<double> onProgress);

private:
    bool isWanted() const { return managerWants_.alive() && onProgress_; }
    void step();
    void startNextFiles();
    std::uintmax_t read(const std::string& path);
    void download(const std::string& url);
    void finish();
    template <class Action>
    bool attempt(const std::string& path, Action action);

    AssetManager& manager_;
    Ticket managerWants_;
    std::vector<std::string> paths_;
    std::size_t started_ = 0;
    std::size_t done_ = 0;
    std::size_t reported_ = 0;
    std::vector<std::string> failures_;
    Callback<double> onProgress_;
    Scope scope_;
};

} // namespace vrombo
