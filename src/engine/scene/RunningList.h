// The running components of one kind, for a system to step. It is visited in `Component::order`, so the order never
// depends on addresses, and components may be enabled or disabled in the middle of a visit.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Component.h"

namespace vexa {

namespace detail {
extern std::uint64_t orderRenewals;
}

template <class T>
class RunningList {
public:
    /// From `onEnable`. One added during a visit is first seen by the next.
    void add(T& component) {
        // A list that nobody visits, such as the models while nothing is drawn, must not grow for ever.
        if (visits_ == 0 && entries_.size() == entries_.capacity()) closeGaps();
        unsorted_ |= !entries_.empty() && entries_.back().order > component.order();
        entries_.push_back({&component, component.order()});
    }
    /// From `onDisable`.
    void remove(const T& component) {
        const auto found = std::find_if(entries_.rbegin(), entries_.rend(),
                                        [&](const Entry& entry) { return entry.component == &component; });
        if (found == entries_.rend()) return;
        found->component = nullptr;
        hasGaps_ = true;
    }

    template <class Visitor>
    void forEach(Visitor&& visit) {
        if (visits_ == 0) tidy();
        const Visit scope(visits_);
        for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (T* component = entries_[i].component) visit(*component);
        }
    }

private:
    struct Entry {
        T* component;
        std::uint64_t order;
    };
    struct Visit {
        explicit Visit(int& visits) : depth(++visits) {}
        ~Visit() { --depth; }
        int& depth;
    };

    void closeGaps() {
        if (!std::exchange(hasGaps_, false)) return;
        std::erase_if(entries_, [](const Entry& entry) { return !entry.component; });
    }
    void tidy() {
        closeGaps();
        if (!unsorted_ && renewals_ == detail::orderRenewals) return;
        for (Entry& entry : entries_) entry.order = entry.component->order();
        std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
        renewals_ = detail::orderRenewals;
        unsorted_ = false;
    }

    std::vector<Entry> entries_;
    std::uint64_t renewals_ = 0;
    int visits_ = 0;
    bool hasGaps_ = false;
    bool unsorted_ = false;
};

}  // namespace vexa
