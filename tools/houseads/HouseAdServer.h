#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace vrombo::houseads {

/// Stands in for the publisher's ad service on the loopback address. It answers the game's request for its house-ad
/// list with a sample list, and serves the sample pictures. A picture of the list that is named by a bare file name
/// is one of its own, and gets its address.
class HouseAdServer {
public:
    /// `samples` holds the list, "ads.xml", beside the pictures. `log` hears of each request, on the server's threads.
    /// Takes a free port and answers on threads of its own until it is destroyed. Throws an Error that names the file
    /// or the address at fault.
    explicit HouseAdServer(const std::filesystem::path& samples, std::function<void(std::string_view)> log = {});
    ~HouseAdServer();
    HouseAdServer(const HouseAdServer&) = delete;
    HouseAdServer& operator=(const HouseAdServer&) = delete;

    /// The game's setting "houseAdUrl" for this server, to which the game adds its number.
    std::string houseAdUrl() const { return address_ + "/a/ad/"; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string address_;
    std::string list_;
    std::thread listening_;
};

/// Sets "houseAdUrl" in the "data/product.json" of the application directory `appDir`. The file is replaced, not
/// written through, so a link in its place keeps what it links to.
void pointGameAt(const std::filesystem::path& appDir, const std::string& houseAdUrl);

} // namespace vrombo::houseads
