#pragma once

#include <memory>

namespace vrombo {

/// Tells whether the scope that issued it still wants its callbacks. A ticket that no scope issued is dead.
class Ticket {
public:
    Ticket() = default;

    bool alive() const { return !run_.expired(); }

private:
    friend class Scope;
    explicit Ticket(std::weak_ptr<const bool> run) : run_(std::move(run)) {}

    std::weak_ptr<const bool> run_;
};

/// The owner of callbacks. Whatever calls back later (a signal, a tween, a load) keeps a ticket of the caller's
/// scope and stays silent once that ticket is dead, so a callback may safely capture whatever outlives its scope.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    Ticket ticket() const {
        if (!run_ && !closed_)
            run_ = std::make_shared<const bool>();
        return Ticket(run_);
    }

    /// Whether `ticket` is one of this scope's live tickets.
    bool issued(const Ticket& ticket) const { return run_ && ticket.run_.lock() == run_; }

    /// Drops everything tied to the scope so far. The scope can be used again.
    void cancel() { run_.reset(); }

    /// Cancels for good, as destruction does: whatever is tied to the scope later is dead from the start.
    void close() {
        closed_ = true;
        cancel();
    }

private:
    mutable std::shared_ptr<const bool> run_; // made on demand, since most display objects never listen to anything
    bool closed_ = false;
};

} // namespace vrombo
