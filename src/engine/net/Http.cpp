/*
 * Runs web requests on libcurl's multi interface without blocking. A call to get only queues a
 * transfer; poll drops those no longer wanted, lets libcurl do what it can at once, and takes each
 * finished transfer out of the list before its callback runs. All transfers of one Http share a
 * multi handle.
 */
#include "engine/net/Http.h"

#include "base/Error.h"
#include "engine/net/Url.h"

#include <curl/curl.h>

#include <algorithm>

namespace vrombo {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 5;
/// Each poll reads one buffer's worth, so this sets the speed of a download.
constexpr long BUFFER_SIZE = 256 << 10; // bytes

} // namespace

class Http::Client {
public:
    Client() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw Error("the network library did not start");
        multi_ = curl_multi_init();
    }
    ~Client() { curl_multi_cleanup(multi_); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    CURLM* multi() const { return multi_; }

private:
    CURLM* multi_ = nullptr;
};

// One request. libcurl holds a pointer to response_, so a transfer must stay at one address; it
// cannot be copied and lives behind a unique_ptr.
class Http::Transfer {
public:
    Transfer(CURLM* multi, const std::string& url, Callback<const HttpResponse&> onDone)
        : multi_(multi), easy_(curl_easy_init()), onDone_(std::move(onDone)) {
        if (!easy_)
            throw Error("the request could not be made");
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        // Redirects are followed, so the limit on protocols has to cover their targets too.
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L); // do not wait for a name lookup that hangs
        curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, BUFFER_SIZE);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &response_);
        curl_multi_add_handle(multi_, easy_);
    }

    // Removing the handle aborts a request still under way, and libcurl wants that done before the
    // cleanup.
    ~Transfer() {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    bool is(const CURL* easy) const { return easy == easy_; }
    bool wanted() const { return static_cast<bool>(onDone_); }

    // Each failure replaces the whole response, which also discards a partial body. A write error
    // is how a refusal by receive arrives here. Any 2xx status succeeds: 204 / 100 is 2, 404 / 100
    // is 4.
    void conclude(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        if (result == CURLE_WRITE_ERROR)
            response_ = {.error = fmt::format("the answer is larger than {} bytes", MAX_BODY_SIZE)};
        else if (result != CURLE_OK)
            response_ = {.error = curl_easy_strerror(result)};
        else if (status / 100 != 2)
            response_ = {.error = fmt::format("HTTP status {}", status)};
    }

    void report() { onDone_.fire(response_); }

private:
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* response) {
        Bytes& body = static_cast<HttpResponse*>(response)->body;
        // Returning less than size makes libcurl fail the transfer. The body never grows past the
        // limit, so the subtraction cannot wrap.
        if (size > MAX_BODY_SIZE - body.size())
            return 0;
        const ByteView piece = asBytes({data, size});
        body.insert(body.end(), piece.begin(), piece.end());
        return size;
    }

    CURLM* multi_;
    CURL* easy_;
    Callback<const HttpResponse&> onDone_;
    HttpResponse response_;
};

Http::Http() = default;
// Members are destroyed in reverse order, so the transfers leave the multi handle before client_
// cleans it up.
Http::~Http() = default;

void Http::get(const Scope& owner, const std::string& url, std::function<void(const HttpResponse&)> onDone) {
    if (!isWebAddress(url))
        throw Error("not an http or https address");
    if (!client_)
        client_ = std::make_unique<Client>();
    Callback<const HttpResponse&> callback(owner, std::move(onDone));
    transfers_.push_back(std::make_unique<Transfer>(client_->multi(), url, std::move(callback)));
}

void Http::poll() {
    std::erase_if(transfers_, [](const auto& transfer) { return !transfer->wanted(); });
    // A transfer exists only once client_ has been made, so past this point client_ is not null.
    if (!busy())
        return;
    int running = 0;
    curl_multi_perform(client_->multi(), &running);
    // A callback may call get, which appends to transfers_; this loop holds no iterator into it.
    while (const auto transfer = takeFinished())
        transfer->report();
}

std::unique_ptr<Http::Transfer> Http::takeFinished() {
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(client_->multi(), &left);
    if (!message)
        return nullptr;
    // A destroyed transfer has left the multi handle, so a message belongs to one still in the
    // list.
    const auto found = std::ranges::find_if(transfers_, [&](const auto& one) { return one->is(message->easy_handle); });
    std::unique_ptr<Transfer> transfer = std::move(*found);
    transfers_.erase(found);
    // The message is libcurl's and lasts only until the handle is removed, so it is read while the
    // transfer lives.
    transfer->conclude(message->data.result);
    return transfer;
}

} // namespace vrombo
