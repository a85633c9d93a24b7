#pragma once

#include "base/Scope.h"
#include "base/Xml.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace vrombo {

struct HttpResponse;

/// A handler of a loader. It may take nothing, the loader, or the loader and `Detail`.
template <class Loader, class Detail>
class LoadHandler {
public:
    LoadHandler() = default;

    template <class Function>
    LoadHandler(Function function)
        : function_([function = std::move(function)](const Loader& loader, const Detail& detail) {
              if constexpr (std::is_invocable_v<const Function&, const Loader&, const Detail&>)
                  function(loader, detail);
              else if constexpr (std::is_invocable_v<const Function&, const Loader&>)
                  function(loader);
              else
                  function();
          }) {}

    void operator()(const Loader& loader, const Detail& detail) const {
        if (function_)
            function_(loader, detail);
    }

private:
    std::function<void(const Loader&, const Detail&)> function_;
};

/// One GET that ends in exactly one call, of the response handler or of the error handler, unless the loader is
/// destroyed first. Nothing is thrown, retried or timed out.
template <class Data>
class SafeLoader {
public:
    using ResponseHandler = LoadHandler<SafeLoader, Data>;
    /// Its detail is the failure's message.
    using ErrorHandler = LoadHandler<SafeLoader, std::string>;

    SafeLoader() = default;
    /// Starts loading at once.
    explicit SafeLoader(const std::string& url, ResponseHandler onResponse = {}, ErrorHandler onAnyError = {});

    /// Makes a loader that is pinned: kept by the caller or not, it lasts until its handler has run or `owner` is gone.
    static std::shared_ptr<const SafeLoader> load(const Scope& owner, const std::string& url,
                                                  ResponseHandler onResponse = {}, ErrorHandler onAnyError = {});

    /// Drops the request under way, if any. One that cannot even start reaches the error handler before this returns.
    void load(const std::string& url);

    /// A free label, for a handler that serves several loaders.
    std::string name;
    /// Both are emptied when the load ends. The one that is called may destroy the loader.
    ResponseHandler responseHandler;
    ErrorHandler errorHandler;

    bool isLoading() const { return request_.alive(); }
    /// Set once the load has succeeded.
    const std::optional<Data>& data() const { return data_; }
    const std::optional<Data>& xml() const requires std::is_same_v<Data, XmlElement> { return data_; }
    /// Set once the load has failed.
    const std::optional<std::string>& error() const { return error_; }

private:
    /// `pin` is held until the request is over.
    void start(const Scope& owner, const std::string& url, std::shared_ptr<void> pin);
    void finish(const HttpResponse& response);

    std::optional<Data> data_;
    std::optional<std::string> error_;
    Ticket request_;
    Scope scope_;
};

/// Loads text.
using SafeURLLoader = SafeLoader<std::string>;

/// Loads a document. One that is not well-formed is a failure with the parser's message.
using SafeXMLLoader = SafeLoader<XmlElement>;

} // namespace vrombo
