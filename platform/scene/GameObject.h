#pragma once
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace floe {

// A scene object: name, tag, layer, active flag, parent and ordered children, a transform and
// components. Objects are owned by the engine; create them with Create and remove them with
// Destroy.
class GameObject : public Object {
 public:
  static GameObject& Create(std::string name, GameObject* parent = nullptr);
  // First active object with this name in creation order, or null.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  // Marks the object (and its children) for destruction at the end of the frame, or after a
  // delay of game time.
  static void Destroy(GameObject* object, float delaySeconds = 0);
  static void Destroy(Component* component);
  // The object survives scene loads.
  static void DontDestroyOnLoad(GameObject& object);

  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  Transform transform{*this};

  bool CompareTag(std::string_view t) const { return tag == t; }
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool value);
  bool survivesSceneLoad() const { return dontDestroyOnLoad_; }

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject& GetChild(std::size_t i) const { return *children_.at(i); }
  GameObject* FindChild(std::string_view childName) const;
  void SetParent(GameObject* newParent, bool worldPositionStays = true);

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    return FindComponent<T>([](T*) { return true; });
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    FindComponent<T>([&found](T* t) {
      found.push_back(t);
      return false;
    });
    return found;
  }
  // The first component that is a T (and not being destroyed) for which `pick` says true, in
  // component order; `pick` sees each such T until then.
  template <class T, class Pick>
  T* FindComponent(Pick&& pick) const {
    if (std::uint64_t mask; KindMask<T>(mask)) {
      for (; mask; mask &= mask - 1) {
        Component* c = components_[static_cast<std::size_t>(std::countr_zero(mask))].get();
        if (c->IsDestroying()) continue;
        if (T* t = As<T>(c); pick(t)) return t;
      }
      return nullptr;
    }
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying() && pick(t)) return t;
    return nullptr;
  }
  // Depth-first over this object and its descendants; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls every handler named `method` registered by this object's components, in component
  // order. Logs an error when no component handles it.
  void SendMessage(std::string_view method);

 private:
  friend class Engine;
  GameObject() = default;
  void Attach(std::unique_ptr<Component> component);
  void PropagateActive(bool becameActive);
  // Which of the components are a T, one bit per index (destroying ones included), so that a
  // lookup does not cast every component each time: a cast that fails compares type names.
  // Kept per type until the component list changes; false when there are too many components
  // to fit the mask.
  template <class T>
  bool KindMask(std::uint64_t& mask) const {
    return KindMask(
        typeid(T), +[](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; }, mask);
  }
  bool KindMask(const std::type_info& kind, bool (*isA)(const Component*),
                std::uint64_t& mask) const;
  // A component known to be a T.
  template <class T>
  static T* As(Component* c) {
    if constexpr (requires { static_cast<T*>(c); })
      return static_cast<T*>(c);
    else
      return dynamic_cast<T*>(c);
  }
  void ForgetKinds() { kinds_.clear(); }
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (GameObject* child : children_) child->CollectInChildren(found, includeInactive);
  }

  bool active_ = true;
  bool dontDestroyOnLoad_ = false;
  // activeInHierarchy() as of Transform::structureCount() == activeCheckedAt_: only a change of
  // structure (an activation, a new parent) changes it.
  mutable bool activeInHierarchy_ = true;
  mutable std::uint64_t activeCheckedAt_ = ~std::uint64_t{0};
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  struct Kind {
    const std::type_info* kind;
    std::uint64_t mask;
  };
  mutable std::vector<Kind> kinds_;  // KindMask's answers for the current component list
};

}  // namespace floe
