/*
 * Checks that a run can be repeated exactly from its seed and its input. Jostler mixes random
 * kicks with a scripted drag, Run plays 120 frames of it and returns the final poses, and the
 * tests restart the engine between runs so that the random sequence begins again from
 * options_.seed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Random.h"
#include "platform/input/InputScript.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

// Bodies pushed about by random kicks and by a dragged finger.
class Jostler : public Component {
 public:
  void Update() override {
    // One number is drawn per update even when no kick follows, and a kick draws two more. Braced
    // initialisers are evaluated left to right, so x is drawn before y; separate function
    // arguments would have no fixed order.
    if (Random::value() < 0.1f)
      GetBody()->SetVelocity({Random::Range(-3.0f, 3.0f), Random::Range(-3.0f, 3.0f)});
    if (Input::touchCount() > 0 && gameObject().name == "body0") {
      Vector3 p = Camera::main()->ScreenToWorldPoint(Input::GetTouch(0).position);
      GetBody()->MovePosition(p.xy());
    }
  }
  Rigidbody2D* GetBody() { return gameObject().GetComponent<Rigidbody2D>(); }
};

class DeterminismTest : public testing::EngineFixture {
 protected:
  std::vector<float> Run() {
    LoadScene("Jostle", [this] {
      AddCamera();
      for (int i = 0; i < 20; ++i) {
        GameObject& o = GameObject::Create("body" + std::to_string(i));
        // Five columns and four rows: body 7 starts at (2, 1.5). Boxes 0.9 wide on a spacing of 1
        // start 0.1 apart, so a kick soon makes neighbours collide.
        o.transform.SetPosition({static_cast<float>(i % 5), static_cast<float>(i / 5) * 1.5f});
        o.AddComponent<Rigidbody2D>().linearDamping = 0.5f;
        o.AddComponent<BoxCollider2D>().SetSize({0.9f, 0.9f});
        o.AddComponent<Jostler>();
      }
    });
    InputScript script;
    std::string error;
    EXPECT_TRUE(script.Parse("10-60 drag 0 0 0 4 6 world\n", "drag", error));
    for (int frame = 1; frame <= 120; ++frame) {
      // Input is fed before the step so that the frame of the same number sees it.
      script.Feed(frame, engine().input(), Camera::MainWorldToScreen);
      Step();
    }
    std::vector<float> state;
    // Three floats per object, in the engine's object order. They are compared exactly, so a
    // change in that order or in the last bit of a float counts as a difference.
    for (auto& o : engine().objects()) {
      state.push_back(o->transform.position().x);
      state.push_back(o->transform.position().y);
      state.push_back(o->transform.rotation());
    }
    return state;
  }
};

TEST_F(DeterminismTest, TheSameSeedAndInputsGiveTheSameState) {
  auto first = Run();
  StopEngine();
  StartEngine();
  auto second = Run();
  EXPECT_EQ(first, second);

  // The seed is read when the engine starts, so it is set between stop and start. A different
  // result here shows that the kicks really depend on it and that the equality above is not
  // trivial.
  StopEngine();
  options_.seed = 777;
  StartEngine();
  EXPECT_NE(Run(), first);
}

TEST_F(DeterminismTest, EveryGivenSeedRepeatsItsDrawsZeroIncluded) {
  auto draws = [] {
    std::vector<float> out;
    for (int i = 0; i < 8; ++i) out.push_back(Random::value());
    out.push_back(static_cast<float>(Random::Range(0, 1000000)));
    return out;
  };
  std::vector<std::vector<float>> seen;
  // The smallest seed, its neighbour and the largest 64-bit value. Zero has to act as a seed like
  // the others, not as a request for an arbitrary one.
  for (std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{1}, ~std::uint64_t{0}}) {
    StopEngine();
    options_.seed = seed;
    StartEngine();
    auto first = draws();
    StopEngine();
    StartEngine();
    EXPECT_EQ(draws(), first) << "seed " << seed;
    seen.push_back(first);
  }
  EXPECT_NE(seen[0], seen[1]);
  EXPECT_NE(seen[1], seen[2]);
}

}  // namespace
}  // namespace floe
