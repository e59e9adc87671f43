#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace battle {

/// Nodes that are made ahead of use and then only shown and hidden. A node's tag says whether it is taken, and its
/// name what it shows.
template <class Kind>
class NodePool {
public:
    using Maker = std::function<engine::Ref<Kind>(const std::string& name)>;

    explicit NodePool(Maker make) : make_(std::move(make)) {}

    void prepare(int count, const std::string& name = {}) {
        for (int i = 0; i < count; ++i) {
            nodes_.push_back(make_(name));
            nodes_.back()->setName(name);
            giveBack(nodes_.back());
        }
    }

    /// Shows a free node of that name; null when all are taken.
    Kind* tryTake(const std::string& name = {}) {
        for (Kind* node : nodes_) {
            if (node->getTag() == taken || node->getName() != name) continue;
            node->setTag(taken);
            node->setVisible(true);
            return node;
        }
        return nullptr;
    }

    /// The pool grows when all are taken.
    Kind* take(const std::string& name = {}) {
        if (Kind* node = tryTake(name)) return node;
        prepare(1, name);
        return tryTake(name);
    }

    static void giveBack(Kind* node) {
        node->setTag(available);
        node->setVisible(false);
    }

private:
    static constexpr int available = 0;
    static constexpr int taken = 1;

    Maker make_;
    std::vector<engine::Ref<Kind>> nodes_;
};

}  // namespace battle
