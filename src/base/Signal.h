#pragma once

#include "base/Callback.h"

#include <array>
#include <bit>
#include <cstddef>
#include <memory>
#include <typeindex>
#include <vector>

namespace vrombo {

/// A list of listeners, called in the order added. A listener takes all of `Args` or none, and is gone when its
/// owner's scope is. Listeners may add, remove, dispatch again and even destroy the signal while it runs.
///
/// A listener given as object and method is in the list at most once and can be removed by naming it again. A
/// lambda has no such identity: each `add` is a listener of its own, removed through its scope.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { removeAll(); }

    /// While false, `dispatch` does nothing.
    bool enabled = true;

    template <class Function>
    void add(const Scope& owner, Function function) {
        append({{owner, std::move(function)}});
    }

    template <class Function>
    void addOnce(const Scope& owner, Function function) {
        append({.callback = {owner, std::move(function)}, .once = true});
    }

    /// Makes a listener that was there as a one-shot stay for good.
    template <class Object, class Method>
    void add(const Scope& owner, Object* object, Method method) {
        slotFor(owner, object, method).once = false;
    }

    /// Makes a listener that was there for good a one-shot.
    template <class Object, class Method>
    void addOnce(const Scope& owner, Object* object, Method method) {
        slotFor(owner, object, method).once = true;
    }

    template <class Object, class Method>
    bool has(const Object* object, Method method) const {
        return find(Identity(object, method)) != nullptr;
    }

    template <class Object, class Method>
    void remove(const Object* object, Method method) {
        removeIf([identity = Identity(object, method)](const Slot& slot) { return slot.identity == identity; });
    }

    /// Removes every listener of `owner`.
    void remove(const Scope& owner) {
        removeIf([&](const Slot& slot) { return owner.issued(slot.callback.ticket()); });
    }

    /// A dispatch that is running stops after the listener it is calling, even if that one adds others.
    void removeAll() {
        removeIf([](const Slot&) { return true; });
        list_.reset(); // a running dispatch keeps walking the old list, now empty of live slots
    }

    std::size_t numListeners() const {
        std::size_t count = 0;
        if (list_)
            for (const auto& slot : list_->slots)
                count += slot->live() ? 1 : 0;
        return count;
    }

    /// Listeners added meanwhile are called in the same dispatch; those removed before their turn are not called.
    void dispatch(Args... args) {
        if (!enabled || !list_)
            return;
        const Walk walk(list_);
        for (std::size_t i = 0; i < walk.list->slots.size(); ++i) {
            Slot& slot = *walk.list->slots[i];
            if (!slot.live())
                continue;
            slot.removed = slot.once;
            slot.callback(args...);
        }
    }

    /// Dispatches without values: a listener that takes them gets each type's default.
    void notify() { dispatch(std::remove_cvref_t<Args>{}...); }

    static std::vector<std::type_index> valueTypes() { return {typeid(Args)...}; }

private:
    struct Identity {
        using MethodBits = std::array<std::byte, sizeof(void (Scope::*)())>;

        Identity() = default;
        template <class Method>
        Identity(const void* of, Method pointer) : object(of), method(std::bit_cast<MethodBits>(pointer)) {}
        bool operator==(const Identity&) const = default;

        const void* object = nullptr;
        MethodBits method{};
    };

    struct Slot {
        Callback<Args...> callback;
        Identity identity;
        bool once = false;
        bool removed = false;

        bool live() const { return !removed && callback; }
    };

    struct List {
        std::vector<std::unique_ptr<Slot>> slots; // a slot stays where it is while its listener makes the list grow
        int walks = 0;

        void sweep() {
            if (walks == 0)
                std::erase_if(slots, [](const auto& slot) { return !slot->live(); });
        }
    };

    /// Keeps the list and all its slots in place for the length of a dispatch.
    struct Walk {
        explicit Walk(std::shared_ptr<List> walked) : list(std::move(walked)) { ++list->walks; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            --list->walks;
            list->sweep();
        }

        std::shared_ptr<List> list;
    };

    Slot& append(Slot slot) {
        if (!list_)
            list_ = std::make_shared<List>();
        list_->sweep();
        return *list_->slots.emplace_back(std::make_unique<Slot>(std::move(slot)));
    }

    Slot* find(const Identity& identity) const {
        if (list_)
            for (const auto& slot : list_->slots)
                if (slot->live() && slot->identity == identity)
                    return slot.get();
        return nullptr;
    }

    template <class Object, class Method>
    Slot& slotFor(const Scope& owner, Object* object, Method method) {
        const Identity identity(object, method);
        Slot* known = find(identity);
        return known ? *known : append({{owner, std::bind_front(method, object)}, identity});
    }

    template <class Predicate>
    void removeIf(Predicate matches) {
        if (!list_)
            return;
        for (const auto& slot : list_->slots)
            slot->removed = slot->removed || matches(*slot);
        list_->sweep();
    }

    std::shared_ptr<List> list_; // made by the first listener
};

} // namespace vrombo
