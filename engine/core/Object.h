#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

/// Shared flag that outlives the object it describes; weak handles read it.
struct LifeToken {
    bool alive = true;
};

/// Base of everything that lives in a scene and can be destroyed: game objects and components.
class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The token that weak handles keep; it reads dead once the object is destroyed.
    const std::shared_ptr<LifeToken>& life() const { return life_; }
    /// False once the object has been destroyed (at the end of the frame of Destroy).
    bool IsAlive() const { return life_->alive; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
};

/// A weak handle to a game object or component. It tests false once the object is destroyed,
/// so holding one across frames is always safe. Copying it allocates nothing.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), life_(object ? object->life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.Get()), life_(ptr_ ? ptr_->life() : nullptr) {}

    /// The object, or nullptr when it was never set or has been destroyed.
    T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
