#pragma once

#include <array>
#include <memory>

namespace vrombo {

/// A class with a static list `pool` of owning pointers to spare instances of itself.
template <class T>
concept Pooled = requires {
    T::pool.push_back(std::make_unique<T>());
};

struct PoolUtil {
    /// Adds `count` new instances to the pool, made by the class's `createPooled()` if it has one.
    template <Pooled T>
    static void setupPool(int count) {
        for (int i = 0; i < count; ++i) {
            if constexpr (requires { T::createPooled(); })
                T::pool.push_back(T::createPooled());
            else
                T::pool.push_back(std::make_unique<T>());
        }
    }

    /// One count for each class, in order.
    template <Pooled... T>
    static void setupPools(const std::array<int, sizeof...(T)>& counts) {
        std::size_t next = 0;
        (setupPool<T>(counts[next++]), ...);
    }

    template <Pooled T>
    static void releasePool() {
        T::pool.clear();
    }

    template <Pooled... T>
    static void releasePools() {
        (releasePool<T>(), ...);
    }
};

} // namespace vrombo
