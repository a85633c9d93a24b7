#include "framework/net/SafeURLLoader.h"

#include "base/Error.h"
#include "engine/app/Device.h"
#include "engine/net/Http.h"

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
auto SafeLoader<Data>::load(const Scope& owner, const std::string& url, ResponseHandler onResponse,
                            ErrorHandler onAnyError) -> std::shared_ptr<const SafeLoader> {
    const auto loader = std::make_shared<SafeLoader>();
    const auto finish = [loader, onResponse, onAnyError](const HttpResponse& response) {
        try {
            loader->data_ = readBody<Data>(response);
        } catch (const Error& error) {
            loader->error_ = error.what();
        }
        if (loader->data_)
            onResponse(*loader, *loader->data_);
        else
            onAnyError(*loader, *loader->error_);
    };
    try {
        device().http().get(owner, url, finish);
    } catch (const Error& error) {
        finish({.error = error.what()});
    }
    return loader;
}

template class SafeLoader<std::string>;
template class SafeLoader<XmlElement>;

} // namespace vrombo
