/*
 * Tests the life of objects and components: the order of the hooks, deferred destruction,
 * activity, lookups, transforms, singletons and scene loading. Recorder components write each hook
 * they receive to the global `calls`, and tests compare that list after loading a scene or
 * stepping frames. Loading already produces Awake and OnEnable, so tests that look at a later
 * phase clear the list first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Singleton.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

// Shared by all recorders, so the order between different objects can be seen. It outlives each
// test, and SetUp must empty it.
std::vector<std::string> calls;

// Records every hook it receives as "name:Hook".
class Recorder : public Component {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void Awake() override { calls.push_back(id_ + ":Awake"); }
  void OnEnable() override { calls.push_back(id_ + ":OnEnable"); }
  void Start() override { calls.push_back(id_ + ":Start"); }
  void Update() override {
    calls.push_back(id_ + ":Update");
    // Runs after the entry is logged, letting a test act from the middle of the update pass.
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { calls.push_back(id_ + ":LateUpdate"); }
  void OnDisable() override { calls.push_back(id_ + ":OnDisable"); }
  void OnDestroy() override { calls.push_back(id_ + ":OnDestroy"); }
  std::function<void()> onUpdate;

 private:
  std::string id_;
};

class LifecycleTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    calls.clear();
  }
};

TEST_F(LifecycleTest, AwakeAndStartComeBeforeTheFirstUpdateInCreationOrder) {
  LoadScene("Lifecycle", [] {
    GameObject::Create("a").AddComponent<Recorder>("a");
    GameObject::Create("b").AddComponent<Recorder>("b");
  });
  // Each object gets Awake and OnEnable together as the scene loads. The frame hooks instead go
  // stage by stage, with every Start before any Update and every Update before any LateUpdate.
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
  calls.clear();
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a:Start", "b:Start", "a:Update", "b:Update",
                                             "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringAFrameStartsBeforeItsFirstUpdate) {
  LoadScene("Spawner", [] {
    auto& spawner = GameObject::Create("spawner").AddComponent<Recorder>("s");
    spawner.onUpdate = [&spawner] {
      if (GameObject::Find("late")) return;
      GameObject::Create("late").AddComponent<Recorder>("late");
      spawner.onUpdate = nullptr;
    };
  });
  Step();  // the spawner creates "late" during its Update
  // Whatever was logged in the creating frame is dropped here, yet Awake is still expected below:
  // a component added during the update pass wakes in the next frame.
  calls.clear();
  Step();
  std::vector<std::string> late;
  for (auto& c : calls)
    if (c.starts_with("late:")) late.push_back(c);
  EXPECT_EQ(late, (std::vector<std::string>{"late:Awake", "late:OnEnable", "late:Start",
                                            "late:Update", "late:LateUpdate"}));
}

TEST_F(LifecycleTest, InstantiatedTemplatesAreFreshCopiesAtTheirPosition) {
  // A template is a function that builds new objects on each call, so copies share nothing. The
  // glow sits 0.5 above its root, so a copy at (2, 3) has its glow at (2, 3.5).
  ObjectTemplate marker = [](Vector3 at) -> GameObject& {
    GameObject& root = GameObject::Create("marker");
    root.transform.SetPosition(at);
    GameObject& glow = GameObject::Create("glow", &root);
    glow.transform.SetLocalPosition({0, 0.5f, 0});
    glow.AddComponent<Recorder>("glow");
    return root;
  };
  LoadScene("Empty", [] {});
  GameObject* first = Instantiate(marker, {2, 3, 0});
  GameObject* second = Instantiate(marker, {-1, 4, 0});
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->GetChild(0).transform.position(), Vector3(2, 3.5f, 0));
  EXPECT_EQ(second->GetChild(0).transform.position(), Vector3(-1, 4.5f, 0));
  Step();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "glow:Start"), 2);
  // An empty template yields null instead of being called, as calling an empty std::function would
  // throw.
  EXPECT_EQ(Instantiate(ObjectTemplate{}, {0, 0, 0}), nullptr);
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
  // A Ref turns false once its object is gone, so it can be tested after the destruction, where a
  // raw pointer would dangle.
  Ref<GameObject> parent, child;
  LoadScene("Destroy", [&] {
    GameObject& p = GameObject::Create("parent");
    p.AddComponent<Recorder>("p");
    GameObject& c = GameObject::Create("child", &p);
    c.AddComponent<Recorder>("c");
    parent = &p;
    child = &c;
    auto& killer = GameObject::Create("killer").AddComponent<Recorder>("k");
    killer.onUpdate = [&] {
      GameObject::Destroy(parent.get());
      // Still there for the rest of the frame.
      EXPECT_NE(GameObject::Find("child"), nullptr);
    };
  });
  Step();
  EXPECT_FALSE(parent);
  EXPECT_FALSE(child);
  EXPECT_EQ(GameObject::Find("child"), nullptr);
  // Gives the position of an entry, or calls.size() when it is missing. That is why presence is
  // checked before the order: a missing entry would otherwise count as the latest one.
  auto pos = [](const std::string& s) {
    return std::find(calls.begin(), calls.end(), s) - calls.begin();
  };
  ASSERT_NE(pos("c:OnDestroy"), static_cast<long>(calls.size()));
  EXPECT_LT(pos("p:OnDestroy"), static_cast<long>(calls.size()));
  EXPECT_LT(pos("k:LateUpdate"), pos("p:OnDestroy"));  // at the end of the frame, after LateUpdate
}

TEST_F(LifecycleTest, DelayedDestructionFollowsGameTime) {
  Ref<GameObject> doomed;
  LoadScene("Delayed", [&] { doomed = &GameObject::Create("doomed"); });
  GameObject::Destroy(doomed.get(), 0.3f);
  Step(14);  // 0.28 s
  EXPECT_TRUE(doomed);
  // The fifteenth step reaches 15 x 0.02 = 0.3 s, and the object goes in that same frame.
  Step(1);
  EXPECT_FALSE(doomed);
}

TEST_F(LifecycleTest, DeactivationCallsOnDisableAndSkipsUpdates) {
  Recorder* r = nullptr;
  LoadScene("Active", [&] { r = &GameObject::Create("o").AddComponent<Recorder>("o"); });
  Step();
  calls.clear();
  r->gameObject().SetActive(false);
  Step();
  // OnDisable comes once, and the frame that follows adds nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"o:OnDisable"}));
  calls.clear();
  r->gameObject().SetActive(true);
  Step();
  // Switching on again repeats OnEnable but neither Awake nor Start, which a component gets once.
  EXPECT_EQ(calls, (std::vector<std::string>{"o:OnEnable", "o:Update", "o:LateUpdate"}));
}

TEST_F(LifecycleTest, LookupsByNameComponentAndInterface) {
  // Not a Component itself, so the lookups must also find a component by an interface it
  // implements.
  struct IThing {
    virtual ~IThing() = default;
    virtual int Value() const = 0;
  };
  struct Thing : Component, IThing {
    int Value() const override { return 7; }
  };
  LoadScene("Lookup", [] {
    GameObject& root = GameObject::Create("root");
    GameObject& leaf = GameObject::Create("leaf", &GameObject::Create("mid", &root));
    leaf.AddComponent<Thing>();
  });
  GameObject* root = GameObject::Find("root");
  ASSERT_NE(root, nullptr);
  // GetComponent looks at the object alone; the thing sits two levels down, where only the search
  // through children finds it.
  EXPECT_EQ(root->GetComponent<IThing>(), nullptr);
  ASSERT_NE(root->GetComponentInChildren<IThing>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<IThing>()->Value(), 7);
  EXPECT_EQ(root->FindChild("mid")->FindChild("leaf")->GetComponentInParent<Thing>(),
            root->GetComponentInChildren<Thing>());
  // Switching off the middle object hides the leaf although the leaf's own flag is untouched.
  // Passing true makes the search include inactive objects.
  root->FindChild("mid")->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<IThing>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<IThing>(true), nullptr);
  EXPECT_EQ(GameObject::Find("leaf"), nullptr);  // Find sees active objects only
}

TEST_F(LifecycleTest, ChildTransformsFollowTheParent) {
  LoadScene("Transforms", [] {
    GameObject& root = GameObject::Create("root");
    root.transform.SetPosition({2, 3, 0});
    GameObject& child = GameObject::Create("child", &root);
    child.transform.SetLocalPosition({1, 0, 0});
  });
  GameObject& root = *GameObject::Find("root");
  // A quarter turn takes the child's offset (1, 0) to (0, 1), so it lands at (2, 3) + (0, 1) = (2,
  // 4). The tolerance allows for rounding in the rotation.
  root.transform.SetRotation(90);
  Vector3 p = root.FindChild("child")->transform.position();
  EXPECT_NEAR(p.x, 2, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
  root.FindChild("child")->SetParent(nullptr);  // keeps its place in the world
  p = GameObject::Find("child")->transform.position();
  EXPECT_NEAR(p.x, 2, 1e-5);
  EXPECT_NEAR(p.y, 4, 1e-5);
}

// A long-lived component that counts how often its start-up work ran.
class LongLived : public Component {
 public:
  // Static, so it outlasts scenes and engines. OnDestroy has to release it, or the next Awake
  // would find a pointer to a destroyed component.
  static inline LongLived* instance = nullptr;
  static inline int setups = 0;
  void Awake() override {
    // A second instance fails the claim and returns before the set-up work, so `setups` counts
    // successful claims only.
    if (!ClaimSingleton(instance, *this)) return;
    ++setups;
  }
  void OnDestroy() override { ReleaseSingleton(instance, *this); }
};

TEST_F(LifecycleTest, ADuplicateSingletonRemovesItselfOnTheSecondLoad) {
  LongLived::setups = 0;
  SceneRegistry::Global().Register("WithManager", [] {
    GameObject::Create("Manager").AddComponent<LongLived>();
    GameObject::Create("SceneThing");
  });
  SceneRegistry::Global().Register("Other", [] { GameObject::Create("OtherThing"); });
  ASSERT_TRUE(engine().LoadSceneNow("WithManager"));
  // Kept to show that the original survives both loads: the duplicate made by the second
  // "WithManager" must not take its place.
  LongLived* first = LongLived::instance;
  SceneManager::LoadScene("Other");
  Step();
  EXPECT_EQ(GameObject::Find("SceneThing"), nullptr);
  SceneManager::LoadScene("WithManager");
  Step();
  // The load happens at the end of the step before, and this one gives the duplicate's deferred
  // destruction a whole frame to finish.
  Step();
  EXPECT_EQ(LongLived::instance, first);
  EXPECT_EQ(LongLived::setups, 1);
  int managers = 0;
  for (auto& o : engine().objects())
    if (o && o->name == "Manager") ++managers;
  EXPECT_EQ(managers, 1);
  EXPECT_NE(GameObject::Find("SceneThing"), nullptr);
  // Stopping the engine destroys even the long-lived object, and its OnDestroy clears the static
  // pointer.
  StopEngine();
  EXPECT_EQ(LongLived::instance, nullptr);
}

TEST_F(LifecycleTest, ScenesLoadByBuildPosition) {
  // The last argument is the build position by which LoadScene(int) finds a scene.
  SceneRegistry::Global().Register(
      "Zero", [] { GameObject::Create("zero"); }, 0);
  SceneRegistry::Global().Register(
      "One", [] { GameObject::Create("one"); }, 1);
  ASSERT_TRUE(engine().LoadSceneNow("Zero"));
  SceneManager::LoadScene(1);
  Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "One");
  EXPECT_EQ(SceneManager::ActiveSceneBuildIndex(), 1);
  EXPECT_NE(GameObject::Find("one"), nullptr);
  EXPECT_EQ(GameObject::Find("zero"), nullptr);
  // An unknown position is reported in the log at the call itself, without waiting for a step.
  SceneManager::LoadScene(42);
  EXPECT_TRUE(Logged("No scene at build position 42"));
}

}  // namespace
}  // namespace floe
