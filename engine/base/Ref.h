#pragma once

#include <concepts>
#include <utility>

namespace engine {

/// Base of the objects that `Ref` holds. An object is born with the one count that `make` hands on, so its
/// constructor may pass `this` around, and one that lives on the stack is never deleted.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    int useCount() const { return count_; }

private:
    template <class T>
    friend class Ref;

    void retain() { ++count_; }
    void release() {
        if (--count_ == 0) destroy();
    }
    void destroy();

    int count_ = 1;
};

/// Shares the ownership of a counted object. Converts to and from a plain pointer, which owns nothing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    template <class U, class... Arguments>
    friend Ref<U> make(Arguments&&... arguments);

    T* object_ = nullptr;
};

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    Ref<T> owner;
    owner.object_ = new T(std::forward<Arguments>(arguments)...);
    return owner;
}

}  // namespace engine
