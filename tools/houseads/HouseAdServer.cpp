/*
 * Serves a sample ad list and its pictures on the loopback address, and points a game's
 * product.json at them. The constructor goes in a fixed order: the port is bound first because the
 * list's picture addresses contain it, and the thread starts last, when the list and the handlers
 * are in place. From then on the list is only read, so the handlers need no lock for it.
 */
#include "houseads/HouseAdServer.h"

#include "base/Error.h"
#include "base/Files.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <sstream>

namespace vrombo::houseads {
namespace {

namespace fs = std::filesystem;

constexpr const char* LOOPBACK = "127.0.0.1";
/// Where the game asks for its list: the service's "/a/ad/" and the game's number at the publisher.
constexpr const char* LIST_PATH = "/a/ad/18";

/// The list in `file`, with each bare picture name made an address on `server`.
std::string listOn(const fs::path& file, const std::string& server) {
    pugi::xml_document list;
    if (const pugi::xml_parse_result parsed = list.load_file(file.c_str()); !parsed)
        throw Error("{}: {}", file.string(), parsed.description());
    for (pugi::xml_node ad : list.document_element().children("ad")) {
        // An ad without imgurl stays as it is, since setting a null pugi attribute does nothing. A
        // bare "bike.png" gets the server's address and a slash in front, while a value with "://"
        // is kept.
        pugi::xml_attribute picture = ad.attribute("imgurl");
        if (std::string_view(picture.value()).find("://") == std::string_view::npos)
            picture.set_value(fmt::format("{}/{}", server, picture.value()).c_str());
    }
    std::ostringstream text;
    list.save(text);
    return text.str();
}

} // namespace

HouseAdServer::HouseAdServer(const fs::path& samples, std::function<void(std::string_view)> log)
    : server_(std::make_unique<httplib::Server>()) {
    const int port = server_->bind_to_any_port(LOOPBACK);
    if (port < 0)
        throw Error("cannot listen on {}", LOOPBACK);
    address_ = fmt::format("http://{}:{}", LOOPBACK, port);
    list_ = listOn(samples / "ads.xml", address_);

    server_->Get(LIST_PATH, [this](const httplib::Request&, httplib::Response& response) {
        response.set_content(list_, "application/xml");
    });
    if (!server_->set_mount_point("/", samples.string()))
        throw Error("{}: no such folder", samples.string());
    if (log)
        server_->set_logger([log = std::move(log)](const httplib::Request& request, const httplib::Response& answer) {
            log(fmt::format("{} {} {}", request.method, request.path, answer.status));
        });
    listening_ = std::thread([this] { server_->listen_after_bind(); });
}

HouseAdServer::~HouseAdServer() {
    while (!server_->is_running()) // a stop before the start would be forgotten
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Makes listen_after_bind return, without which join would wait for ever.
    server_->stop();
    listening_.join();
}

void pointGameAt(const fs::path& appDir, const std::string& houseAdUrl) {
    const fs::path file = appDir / "data/product.json";
    // Ordered, so that the other settings keep their places in the file.
    nlohmann::ordered_json product;
    try {
        product = nlohmann::ordered_json::parse(readTextFile(file));
    } catch (const nlohmann::json::exception& error) {
        throw Error("{}: {}", file.string(), error.what());
    }
    product["houseAdUrl"] = houseAdUrl;

    // The draft lies in the same folder, so the rename stays on one file system and a reader finds
    // either the old file or the new one, not a half-written one.
    const fs::path draft = fs::path(file) += ".new";
    writeTextFile(draft, product.dump(4) + "\n");
    fs::rename(draft, file);
}

} // namespace vrombo::houseads
