#include <benchmark/benchmark.h>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace floe {
namespace {

// A component with a little per-frame work, like most of the game's.
class Bobber : public Component {
 public:
  void Update() override {
    phase_ += Time::deltaTime();
    if (phase_ > 1) phase_ -= 1;
  }

 private:
  float phase_ = 0;
};

// One frame over 500 objects: 100 dynamic two-cell blocks (rigid body on the root, colliders on
// the cells), 100 fixed cells and 100 trigger pickups.
void BM_FrameOf500Objects(benchmark::State& state) {
  EngineOptions options;
  options.dataDir = "/tmp/floe-bench";
  options.seed = 1;
  Engine engine(options);
  SceneRegistry::Global().Register("Bench", [] {
    for (int i = 0; i < 100; ++i) {
      GameObject& root = GameObject::Create("block");
      root.transform.SetPosition(
          {static_cast<float>(i % 6) * 2.0f, static_cast<float>(i / 6) * 3.0f});
      root.AddComponent<Rigidbody2D>().linearDamping = 2;
      root.AddComponent<Bobber>();
      for (int c = 0; c < 2; ++c) {
        GameObject& cell = GameObject::Create("cell", &root);
        cell.transform.SetLocalPosition({0, static_cast<float>(c), 0});
        cell.AddComponent<BoxCollider2D>();
        cell.AddComponent<Bobber>();
      }
    }
    for (int i = 0; i < 100; ++i) {
      GameObject& cell = GameObject::Create("fixed");
      cell.transform.SetPosition({static_cast<float>(i % 6), -1.0f - static_cast<float>(i / 6)});
      cell.AddComponent<BoxCollider2D>();
      cell.AddComponent<Bobber>();
    }
    for (int i = 0; i < 100; ++i) {
      GameObject& fish = GameObject::Create("fish");
      fish.transform.SetPosition(
          {static_cast<float>(i % 6) + 0.5f, static_cast<float>(i / 6) * 3.0f + 1.5f});
      fish.AddComponent<CircleCollider2D>().isTrigger = true;
      fish.AddComponent<Bobber>();
    }
  });
  engine.LoadSceneNow("Bench");
  engine.Frame(0.02f);
  for (auto _ : state) engine.Frame(0.02f);
  state.counters["objects"] = static_cast<double>(engine.objects().size());
}
BENCHMARK(BM_FrameOf500Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace floe
