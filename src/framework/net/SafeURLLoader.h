#pragma once

#include "base/Scope.h"
#include "base/Xml.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace vrombo {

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

/// One GET that ends in exactly one call, of the response handler or of the error handler, unless its owner is gone
/// first. Nothing is thrown, retried or timed out.
template <class Data>
class SafeLoader {
public:
    using ResponseHandler = LoadHandler<SafeLoader, Data>;
    /// Its detail is the failure's message.
    using ErrorHandler = LoadHandler<SafeLoader, std::string>;

    /// The loader lasts until its handler has run, whether or not the caller keeps it. A request that cannot even
    /// start reaches the error handler before this returns.
    static std::shared_ptr<const SafeLoader> load(const Scope& owner, const std::string& url,
                                                  ResponseHandler onResponse = {}, ErrorHandler onAnyError = {});

    /// Set once the load has succeeded.
    const std::optional<Data>& data() const { return data_; }
    /// Set once the load has failed.
    const std::optional<std::string>& error() const { return error_; }

private:
    std::optional<Data> data_;
    std::optional<std::string> error_;
};

/// Loads text.
using SafeURLLoader = SafeLoader<std::string>;

/// Loads a document. One that is not well-formed is a failure with the parser's message.
using SafeXMLLoader = SafeLoader<XmlElement>;

} // namespace vrombo
