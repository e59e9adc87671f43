#pragma once

#include "engine/scene/Node.h"

/// Those of a node's own children that are of one class.
template <class Kind>
std::vector<Kind*> childrenOfKind(const engine::Node& parent) {
    std::vector<Kind*> found;
    for (engine::Node* child : parent.getChildren()) {
        if (auto* match = dynamic_cast<Kind*>(child)) found.push_back(match);
    }
    return found;
}

/// Gives an engine node the accessors that all wrappers share. Sizes are unscaled.
template <class Base>
class Wrapper : public Base {
public:
    using Base::Base;

    void setX(float x) { this->setPositionX(x); }
    void setY(float y) { this->setPositionY(y); }
    float getX() const { return this->getPositionX(); }
    float getY() const { return this->getPositionY(); }
    float getWidth() const { return this->getContentSize().width; }
    float getHeight() const { return this->getContentSize().height; }
};

/// Gives a wrapper a type name of its own. The node's `isType()` stays empty, so it is never taken for a plain panel.
template <class Base>
class Named : public Base {
public:
    using Base::Base;
    using Base::isType;

    void setType(std::string name) { typeName = std::move(name); }
    bool isType(const std::string& name) const { return name == typeName; }

private:
    std::string typeName;
};

/// Makes an engine node number its children as they are added.
template <class Base>
class Numbering : public Base {
public:
    using Base::addChild;
    using Base::Base;

    /// The child's number is the count of children before it, so after a removal two may share one. A child that is
    /// added with a z order is not numbered.
    void addChild(engine::Node* child) override {
        if (child) child->setIndex(static_cast<int>(this->getChildren().size()));
        Base::addChild(child);
    }

    /// Null when no child has the number.
    engine::Node* getChildByIndex(int index) const {
        for (engine::Node* child : this->getChildren()) {
            if (child->getIndex() == index) return child;
        }
        return nullptr;
    }
};
