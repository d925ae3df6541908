/*
 * Pins the order of the stages within one frame. A single Stages component takes part in all the
 * callbacks, an invoked call, a routine and its own destruction, and each writes to a shared log
 * along with the game time and touch count it sees. The scene builder and the draw hook write to
 * the same log, so one comparison covers the whole frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

// Writes each stage of a frame it takes part in, with the game time and touch count it saw.
class Stages : public Component {
 public:
  explicit Stages(std::vector<std::string>& log) : log_(log) {
    // Invoke finds its method by this name, so it must be registered before Awake asks for it.
    RegisterMessage("Due", &Stages::Due);
  }
  // Awake runs while the scene loads. The call is due after 0.01 s, within the first 0.02 s frame,
  // and the routine runs at once to its first wait, so both have something left to do in that
  // frame.
  void Awake() override {
    Invoke("Due", 0.01f);
    StartCoroutine("Wait", Wait());
  }
  void OnTriggerEnter2D(Collider2D&) override { Note("trigger"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override {
    Note("LateUpdate");
    // Both requests are deferred: the object is destroyed after LateUpdate, and the next scene
    // loads after that.
    GameObject::Destroy(&gameObject());
    SceneManager::LoadScene("Next");
  }
  void OnDestroy() override { Note("OnDestroy"); }
  void Due() { Note("invoked"); }
  Routine Wait() {
    co_await NextFrame{};
    Note("routine");
  }

 private:
  void Note(const std::string& stage) {
    log_.push_back(stage + " t=" + std::to_string(Time::time()) +
                   " touches=" + std::to_string(Input::touchCount()));
  }
  std::vector<std::string>& log_;
};

class FrameOrderTest : public testing::EngineFixture {};

TEST_F(FrameOrderTest, OneFrameRunsItsStagesInTheContractedOrder) {
  std::vector<std::string> log;
  SceneRegistry::Global().Register("Next", [&] { log.push_back("scene loaded"); });
  LoadScene("Stages", [&] {
    AddCamera();
    // A character overlapping a trigger: the contact begins in the first physics step.
    GameObject& character = GameObject::Create("character");
    character.AddComponent<Rigidbody2D>();
    character.AddComponent<BoxCollider2D>();
    character.AddComponent<Stages>(log);
    GameObject::Create("pickup").AddComponent<BoxCollider2D>().isTrigger = true;
  });
  engine().SetDrawHook([&] { log.push_back("drawn"); });
  engine().input().FingerDown(0, {10, 10});
  Step();
  // The hook holds a reference to the local log, so it is removed before the test returns.
  engine().SetDrawHook(nullptr);
  // The same suffix at every stage shows that time and input are settled before physics and stay
  // fixed until the object is gone. std::to_string prints six decimals, hence 0.020000.
  const std::string seen = " t=0.020000 touches=1";
  EXPECT_EQ(log, (std::vector<std::string>{"trigger" + seen, "Start" + seen, "Update" + seen,
                                           "invoked" + seen, "routine" + seen, "LateUpdate" + seen,
                                           "OnDestroy" + seen, "scene loaded", "drawn"}));
}

}  // namespace
}  // namespace floe
