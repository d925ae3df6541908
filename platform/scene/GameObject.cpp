#include "platform/scene/GameObject.h"

#include <algorithm>

#include "platform/log/Debug.h"
#include "platform/scene/Engine.h"

namespace floe {

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
  GameObject& object = Engine::Current().CreateObject(std::move(name));
  if (parent) object.SetParent(parent, false);
  return object;
}

GameObject* GameObject::Find(std::string_view name) {
  for (auto& o : Engine::Current().objects())
    if (o && o->name == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (auto& o : Engine::Current().objects())
    if (o && o->tag == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

void GameObject::Destroy(GameObject* object, float delaySeconds) {
  if (!object) return;
  if (delaySeconds > 0)
    Engine::Current().ScheduleDestroy(*object, delaySeconds);
  else
    Engine::Current().MarkForDestroy(*object);
}

void GameObject::Destroy(Component* component) {
  if (component) Engine::Current().MarkForDestroy(*component);
}

void GameObject::DontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_) root = root->parent_;
  root->dontDestroyOnLoad_ = true;
}

bool GameObject::activeInHierarchy() const {
  std::uint64_t now = Transform::structureCount();
  if (activeCheckedAt_ == now) return activeInHierarchy_;
  bool active = true;
  for (const GameObject* o = this; o && active; o = o->parent_) active = o->active_;
  activeInHierarchy_ = active;
  activeCheckedAt_ = now;
  return active;
}

void GameObject::SetActive(bool value) {
  if (active_ == value) return;
  bool was = activeInHierarchy();
  active_ = value;
  Transform::NoteStructureChange();
  bool now = activeInHierarchy();
  if (was != now) PropagateActive(now);
}

void GameObject::PropagateActive(bool becameActive) {
  std::vector<Ref<Component>> comps;
  for (auto& c : components_) comps.emplace_back(c.get());
  for (auto& ref : comps) {
    Component* c = ref.get();
    if (!c || !c->awoken_ || !c->enabled_) continue;
    if (becameActive) {
      c->OnEnable();
    } else {
      c->StopAllCoroutines();  // routines end when their object is switched off
      c->OnDisable();
    }
  }
  for (GameObject* child : children_)
    if (child->active_) child->PropagateActive(becameActive);
}

GameObject* GameObject::FindChild(std::string_view childName) const {
  for (GameObject* child : children_)
    if (child->name == childName) return child;
  return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  Vector3 worldPos = transform.position();
  float worldRot = transform.rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  Transform::NoteStructureChange();
  transform.NoteParentChanged();
  if (worldPositionStays) {
    transform.SetPosition(worldPos);
    transform.SetRotation(worldRot);
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->owner_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  ForgetKinds();
  Engine::Current().RegisterComponent(ref);
}

bool GameObject::KindMask(const std::type_info& kind, bool (*isA)(const Component*),
                          std::uint64_t& mask) const {
  if (components_.size() > 64) return false;
  for (const Kind& k : kinds_) {
    if (k.kind == &kind) {
      mask = k.mask;
      return true;
    }
  }
  mask = 0;
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (isA(components_[i].get())) mask |= std::uint64_t{1} << i;
  kinds_.push_back({&kind, mask});
  return true;
}

void GameObject::SendMessage(std::string_view method) {
  std::vector<Ref<Component>> receivers;
  for (auto& c : components_) receivers.emplace_back(c.get());
  bool handled = false;
  for (auto& ref : receivers)
    if (Component* c = ref.get()) handled = c->ReceiveMessage(method) || handled;
  if (!handled)
    Debug::LogError("SendMessage " + std::string(method) + " has no receiver on " + name);
}

}  // namespace floe
