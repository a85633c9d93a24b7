#pragma once

#include "base/Bytes.h"
#include "base/Callback.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vrombo {

struct HttpResponse {
    Bytes body;
    /// Why there is no body: no connection, a bad certificate, a status other than success, too many bytes.
    std::optional<std::string> error;
};

/// Web requests that hold up neither a frame nor the exit. Nothing is retried and nothing times out.
class Http {
public:
    static constexpr std::size_t MAX_BODY_SIZE = 8 << 20; // bytes

    Http();
    ~Http();

    /// `onDone` runs once, from a later `poll`; when `owner` is gone first, the request is dropped.
    /// Throws an Error for an address that is not http or https.
    void get(const Scope& owner, const std::string& url, std::function<void(const HttpResponse&)> onDone);

    /// Does the work that can be done without waiting.
    void poll();

    /// Whether a request is under way.
    bool busy() const { return !transfers_.empty(); }

private:
    class Client;
    class Transfer;

    std::unique_ptr<Transfer> takeFinished();

    std::unique_ptr<Client> client_; ///< Made by the first request: most runs never need the network.
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace vrombo
