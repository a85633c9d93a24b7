#pragma once

#include <any>
#include <forward_list>

namespace vrombo::physics {

/// What the game attaches to a body or a joint: at most one record of each type.
class UserData {
public:
    /// The record of that type, made on first use. The reference is good until `clear()`.
    template <class Record>
    Record& get() {
        Record* record = find<Record>();
        return record ? *record : records_.emplace_front().template emplace<Record>();
    }

    /// The record of that type, or null.
    template <class Record>
    Record* find() {
        for (std::any& any : records_)
            if (auto* record = std::any_cast<Record>(&any))
                return record;
        return nullptr;
    }

    template <class Record>
    const Record* find() const {
        return const_cast<UserData*>(this)->find<Record>();
    }

    void clear() { records_.clear(); }

private:
    std::forward_list<std::any> records_;
};

} // namespace vrombo::physics
