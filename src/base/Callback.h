#pragma once

#include "base/Scope.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace vrombo {

/// A function that is called only while its owner's scope is alive. It may take all of `Args` or none.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Function>
    Callback(const Scope& owner, Function function) : ticket_(owner.ticket()) {
        if constexpr (std::is_invocable_v<Function&, Args...>)
            function_ = std::move(function);
        else
            function_ = [function = std::move(function)](Args...) mutable { function(); };
    }

    /// Set, and still wanted by its owner.
    explicit operator bool() const { return function_ && ticket_.alive(); }

    const Ticket& ticket() const { return ticket_; }

    /// For a callback that stays set. The function must not replace or destroy this object: see `fire`.
    void operator()(Args... args) const {
        if (*this)
            function_(std::forward<Args>(args)...);
    }

    /// Empties the slot, then calls what it held, which is thus free to fill the slot again or to destroy it.
    void fire(Args... args) { std::exchange(*this, {})(std::forward<Args>(args)...); }

private:
    Ticket ticket_;
    std::function<void(Args...)> function_;
};

} // namespace vrombo
