#pragma once
#include <memory>

namespace floe {

// Base of everything the engine owns (scene objects and components). Each object carries a
// liveness token so that a Ref can tell whether the object has been destroyed.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  std::weak_ptr<void> LifeToken() const { return token_; }
  // Set when the object is marked for destruction; it goes away at the end of the frame.
  bool IsDestroying() const { return destroying_; }

  // For the engine: marks the object as going away at the end of the frame.
  void MarkDestroying() { destroying_ = true; }

 private:
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
  bool destroying_ = false;
};

// A non-owning reference that reads as null once its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object) {
    if (object) token_ = object->LifeToken();
  }
  Ref(T& object) : Ref(&object) {}
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return ptr_ && !token_.expired() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<void> token_;
};

}  // namespace floe
