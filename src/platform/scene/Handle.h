#pragma once
// A reference to a scene object or component that may be destroyed while others still point at
// it. It reads as none (nullptr, false) once its target is gone, so nothing ever dangles.
#include <memory>

namespace gp {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(const std::shared_ptr<T>& p) : ptr_(p) {}
    template <class U>
    Handle(const Handle<U>& other) : ptr_(other.weak()) {}

    T* get() const { return ptr_.expired() ? nullptr : ptr_.lock().get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    const std::weak_ptr<T>& weak() const { return ptr_; }
    void Reset() { ptr_.reset(); }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace gp
