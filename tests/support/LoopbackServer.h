/*
 * Serves prepared pages over http or https from a thread of its own and records the paths asked
 * for. Both public constructors lead to the private one, which returns once the server is running,
 * so its address can be used at once. The test and the request handlers share pages_, requests_
 * and stopping_ under mutex_. pollUntil() is the matching loop for a client that has to be stepped
 * while real time passes.
 */
#pragma once

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vrombo {

/// A real web server on the loopback address. An unknown path gets the status 404.
class LoopbackServer {
public:
    // A `location` that is not empty is sent as the Location header, which makes a redirect
    // together with a fitting status. With `neverAnswers` the request is held until the server is
    // destroyed.
    struct Page {
        std::string body;
        int status = 200;
        std::string location;
        bool neverAnswers = false;
    };

    /// Speaks https, with a certificate that it has signed itself and that no client should believe.
    struct SelfSigned {};

    LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), "http") {}
    explicit LoopbackServer(SelfSigned) : LoopbackServer(selfSignedServer(), "https") {}

    ~LoopbackServer() {
        {
            // Setting the flag under the lock keeps a handler from missing the notification
            // between its test of the flag and its sleep.
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        // Handlers that hold back an answer must wake before the join, which would otherwise wait
        // for them forever.
        stop_.notify_all();
        server_->stop();
        thread_.join();
    }

    std::string url(const std::string& path) const { return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path; }

    /// Returns the page's address.
    std::string serve(const std::string& path, Page page) {
        // A second page for the same path replaces the first, even while the server is running.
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
    LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme)
        : server_(std::move(server)), scheme_(std::move(scheme)) {
        // Both settings apply to the whole process. A write to a connection that the client has
        // closed would otherwise kill it with SIGPIPE, and no_proxy keeps clients that honour it
        // from taking a proxy to the loopback address.
        std::signal(SIGPIPE, SIG_IGN);
        ::setenv("no_proxy", "*", 1);
        server_->Get(".*", [this](const auto& request, auto& response) { answer(request, response); });
        // Binding happens before the thread starts, so port_ is fixed by the time anyone can ask
        // for a url().
        port_ = server_->bind_to_any_port("127.0.0.1");
        // Each connection closes after one request, so an idle client does not keep a handler
        // occupied.
        server_->set_keep_alive_max_count(1);
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // stop() has no effect on a server that is not running yet, so a destructor that came too
        // early would wait in join() without end.
        while (!server_->is_running())
            std::this_thread::yield();
    }

    /// With a key and a certificate made afresh. The server holds references to both.
    static std::unique_ptr<httplib::Server> selfSignedServer() {
        constexpr long VALIDITY = 3600; // s
        const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
        const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
        if (!key || !certificate)
            throw std::runtime_error("cannot make a key and a certificate");
        // The certificate is valid from now on for an hour.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), VALIDITY);
        X509_NAME* const name = X509_get_subject_name(certificate.get());
        const auto* const host = reinterpret_cast<const unsigned char*>("127.0.0.1");
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
        // Issuer and subject are the same name, which together with the signature by its own key
        // makes it self-signed.
        X509_set_issuer_name(certificate.get(), name);
        X509_set_pubkey(certificate.get(), key.get());
        // Signing comes last because the signature covers the fields set above. The result is the
        // signature's size, or 0 on failure.
        if (X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0)
            throw std::runtime_error("cannot sign the certificate");
        auto server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
        if (!server->is_valid())
            throw std::runtime_error("cannot serve with that certificate");
        return server;
    }

    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        requests_.push_back(request.path);
        // A copy, because the wait below gives up the lock and serve() may replace the page
        // meanwhile. contains() is asked first since operator[] would add an entry for an unknown
        // path.
        const Page page = pages_.contains(request.path) ? pages_[request.path] : Page{.status = 404};
        // Waiting releases the mutex, so other requests and serve() can go on. Once stopping_ is
        // set the wait returns at once.
        if (page.neverAnswers)
            stop_.wait(lock, [this] { return stopping_; });
        response.status = page.status;
        response.body = page.body;
        if (!page.location.empty())
            response.set_header("Location", page.location);
    }

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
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
    // The steady clock keeps the limit of 20 s independent of changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!isDone() && std::chrono::steady_clock::now() < deadline) {
        step();
        std::this_thread::sleep_for(1ms);
    }
    // Asked again so that a success in the last step still counts after the deadline.
    return isDone();
}

} // namespace vrombo
