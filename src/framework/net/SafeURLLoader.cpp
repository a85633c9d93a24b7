/*
 * Loads text or XML over HTTP and turns each outcome into one handler call. Both ways of loading
 * go through `start`, and a reply or a failure to start ends in `finish`, which stores either the
 * data or the error and then calls the matching handler.
 */
#include "framework/net/SafeURLLoader.h"

#include "base/Error.h"
#include "engine/app/Device.h"
#include "engine/net/Http.h"

#include <utility>

namespace vrombo {
namespace {

template <class Data>
Data readBody(const HttpResponse& response) {
    if (response.error)
        throw Error("{}", *response.error);
    if constexpr (std::is_same_v<Data, XmlElement>)
        return parseXml(asText(response.body));
    else
        return Data(asText(response.body));
}

} // namespace

template <class Data>
SafeLoader<Data>::SafeLoader(const std::string& url, ResponseHandler onResponse, ErrorHandler onAnyError)
    : responseHandler(std::move(onResponse)), errorHandler(std::move(onAnyError)) {
    load(url);
}

template <class Data>
auto SafeLoader<Data>::load(const Scope& owner, const std::string& url, ResponseHandler onResponse,
                            ErrorHandler onAnyError) -> std::shared_ptr<const SafeLoader> {
    auto loader = std::make_shared<SafeLoader>();
    loader->responseHandler = std::move(onResponse);
    loader->errorHandler = std::move(onAnyError);
    // The local `loader` keeps the object alive through this call, even if the request fails to
    // start and its handler runs at once.
    loader->start(owner, url, loader);
    return loader;
}

template <class Data>
void SafeLoader<Data>::load(const std::string& url) {
    // Cancelled first, so the old request cannot finish into the new one. The handlers stay, but
    // once a load has ended they are empty and must be set again.
    scope_.cancel();
    data_.reset();
    error_.reset();
    start(scope_, url, nullptr);
}

template <class Data>
void SafeLoader<Data>::start(const Scope& owner, const std::string& url, std::shared_ptr<void> pin) {
    // Taken before the request, so that a `finish` during the call is not overwritten.
    request_ = owner.ticket();
    try {
        // The callback holds `pin`, and so a pinned loader lasts as long as the callback does.
        device().http().get(owner, url,
                            [this, pin = std::move(pin)](const HttpResponse& response) { finish(response); });
    } catch (const Error& error) {
        finish({.error = error.what()});
    }
}

template <class Data>
void SafeLoader<Data>::finish(const HttpResponse& response) {
    request_ = {};
    try {
        // A failed request and a body that does not parse both throw here and end up as the error.
        data_ = readBody<Data>(response);
    } catch (const Error& error) {
        error_ = error.what();
    }
    // Moved out before the call: a handler may destroy the loader, or set new handlers and load
    // again without losing them.
    const ResponseHandler onResponse = std::exchange(responseHandler, {});
    const ErrorHandler onAnyError = std::exchange(errorHandler, {});
    if (data_)
        onResponse(*this, *data_);
    else
        onAnyError(*this, *error_);
}

// The member templates are defined here, so each type of data in use must be instantiated here.
template class SafeLoader<std::string>;
template class SafeLoader<XmlElement>;

} // namespace vrombo
