#pragma once

#include <cstdint>
#include <utility>

namespace engine {

/// Base of the listener kinds. A listener hears events for exactly as long as it lives: hold it by value.
template <class Kind>
class Listener {
public:
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    /// Calls `hear` with each listener, lowest priority first and among equals the newest first, until it returns
    /// true. Listeners may come and go meanwhile; those that come are not called.
    template <class Hear>
    static bool offer(Hear hear) {
        const std::int64_t newest = made_;
        for (Listener* next = first_; next;) {
            const Rank rank = next->rank_;
            if (-rank.second <= newest && hear(static_cast<Kind&>(*next))) return true;
            next = *linkAfter(rank);
        }
        return false;
    }

    /// Never the same for two listeners of a kind.
    std::int64_t id() const { return -rank_.second; }

protected:
    explicit Listener(int priority = 0) : rank_(priority, -++made_) { next_ = std::exchange(*linkAfter(rank_), this); }
    ~Listener() {
        Listener** link = &first_;
        while (*link != this) link = &(*link)->next_;
        *link = next_;
    }

private:
    using Rank = std::pair<int, std::int64_t>;

    static Listener** linkAfter(Rank rank) {
        Listener** link = &first_;
        while (*link && (*link)->rank_ <= rank) link = &(*link)->next_;
        return link;
    }

    static inline Listener* first_ = nullptr;
    static inline std::int64_t made_ = 0;

    Rank rank_;
    Listener* next_;
};

}  // namespace engine
