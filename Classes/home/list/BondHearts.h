#pragma once

namespace engine {
class Node;
}

/// Fills `anchor` with half a heart for each level of a buddy's bond.
void showBondHearts(engine::Node& anchor, int level);
