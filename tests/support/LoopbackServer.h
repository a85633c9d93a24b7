#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vrombo {

/// A real web server on the loopback address. An unknown path gets the status 404.
class LoopbackServer {
public:
    struct Page {
        std::string body;
        int status = 200;
        std::string location;
        bool neverAnswers = false;
    };

    LoopbackServer() {
        std::signal(SIGPIPE, SIG_IGN);
        ::setenv("no_proxy", "*", 1);
        server_.Get(".*", [this](const auto& request, auto& response) { answer(request, response); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        server_.set_keep_alive_max_count(1);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }

    ~LoopbackServer() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        stop_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    /// Returns the page's address.
    std::string serve(const std::string& path, Page page) {
        const std::lock_guard lock(mutex_);
        pages_[path] = std::move(page);
        return url(path);
    }

    /// The paths asked for so far.
    std::vector<std::string> requests() const {
        const std::lock_guard lock(mutex_);
        return requests_;
    }

    /// An address at which the connection is refused.
    static std::string deadUrl(const std::string& path) { return "http://127.0.0.1:1" + path; }

private:
    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        requests_.push_back(request.path);
        const Page page = pages_.contains(request.path) ? pages_[request.path] : Page{.status = 404};
        if (page.neverAnswers)
            stop_.wait(lock, [this] { return stopping_; });
        response.status = page.status;
        response.body = page.body;
        if (!page.location.empty())
            response.set_header("Location", page.location);
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::map<std::string, Page> pages_;
    std::vector<std::string> requests_;
};

/// Repeats `step` in real time, which the network needs, until `isDone`. False when that takes too long.
template <class Step, class Condition>
bool pollUntil(Step step, Condition isDone) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!isDone() && std::chrono::steady_clock::now() < deadline) {
        step();
        std::this_thread::sleep_for(1ms);
    }
    return isDone();
}

} // namespace vrombo
