/*
 * Tests of the animator that build small controllers in code and watch two results, the state's
 * name and the sprite on the renderer beside it. AddAnimated loads a fresh scene holding one
 * animated object, and the tests then set parameters and advance frames with Step, which moves
 * game time by 0.02 s by default. Nothing is chosen until a step runs, so parameters set before
 * the first step already count in it.
 */
#include "platform/animation/Animator.h"

#include <memory>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Time.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

using Mode = AnimatorCondition::Mode;

class AnimatorTest : public testing::EngineFixture {
 protected:
  // An object with a sprite and an animator running `controller`.
  Animator& AddAnimated(std::shared_ptr<AnimatorController> controller) {
    // The builder runs inside LoadScene, so both pointers are filled before the return. Each call
    // also repoints `drawn`, and a test that calls this in a loop must use the newest animator and
    // renderer.
    Animator* animator = nullptr;
    LoadScene("animated", [&] {
      GameObject& object = GameObject::Create("animated");
      drawn = &object.AddComponent<SpriteRenderer>("none.svg");
      animator = &object.AddComponent<Animator>(std::move(controller));
    });
    return *animator;
  }
  SpriteRenderer* drawn = nullptr;
};

TEST_F(AnimatorTest, EachConditionModeDecidesTheTransition) {
  struct Case {
    Mode mode;
    int threshold;
    int before;  // holds the animator in its first state
    int value;
    bool moves;
  };
  // Modes are paired, one row that just satisfies the condition and one that just misses it. For
  // Greater with threshold 5, the value 6 moves and 5 does not, so the comparison is strict.
  // `before` must fail the condition: Equals 4 starts at 5, and IfNot starts at 1.
  const Case cases[] = {
      {Mode::Greater, 5, 5, 6, true},  {Mode::Greater, 5, 5, 5, false},
      {Mode::Less, 3, 3, 2, true},     {Mode::Less, 3, 3, 3, false},
      {Mode::Equals, 4, 5, 4, true},   {Mode::Equals, 4, 5, 3, false},
      {Mode::NotEqual, 4, 4, 5, true}, {Mode::NotEqual, 4, 4, 4, false},
      {Mode::If, 0, 0, 1, true},       {Mode::If, 0, 0, 0, false},
      {Mode::IfNot, 0, 1, 0, true},    {Mode::IfNot, 0, 1, 1, false},
  };
  for (const Case& c : cases) {
    auto controller = std::make_shared<AnimatorController>();
    controller->states = {{"idle", {"idle.svg"}}, {"moved", {"moved.svg"}}};
    controller->transitions = {{"idle", "moved", {{c.mode, "p", c.threshold}}}};
    Animator& animator = AddAnimated(controller);
    bool flag = c.mode == Mode::If || c.mode == Mode::IfNot;
    // If and IfNot read a bool, the other modes an integer, so the same table column is written
    // through the setter that fits the mode.
    auto set = [&](int v) { flag ? animator.SetBool("p", v != 0) : animator.SetInteger("p", v); };
    set(c.before);
    Step();
    // Stops the test here if the animator has already moved, because the check after the second
    // step would then say nothing about `value`.
    ASSERT_EQ(animator.currentState(), "idle");
    set(c.value);
    Step();
    EXPECT_EQ(animator.currentState(), c.moves ? "moved" : "idle")
        << "mode " << static_cast<int>(c.mode) << " threshold " << c.threshold << " value "
        << c.value;
    EXPECT_EQ(drawn->sprite, c.moves ? "moved.svg" : "idle.svg");
  }
}

TEST_F(AnimatorTest, ParametersNeverSetReadAsZeroAndTakeEffectInTheFirstFrame) {
  auto controller = std::make_shared<AnimatorController>();
  controller->states = {{"cold", {"cold.svg"}}, {"hot", {"hot.svg"}}};
  controller->transitions = {{"cold", "hot", {{Mode::Greater, "Temperature", 50}}}};
  Animator& animator = AddAnimated(controller);
  EXPECT_EQ(animator.GetInteger("Temperature"), 0);
  EXPECT_FALSE(animator.GetBool("Explode"));
  animator.SetInteger("Temperature", 80);  // as a component's Start would, before frame one
  // One step both enters "cold" and follows its transition, since 80 is greater than 50. The cold
  // sprite is therefore not what the first frame leaves on the renderer.
  Step();
  EXPECT_EQ(drawn->sprite, "hot.svg");
}

TEST_F(AnimatorTest, FramesFollowGameTimeLoopedOrHeldOnTheLast) {
  for (bool loop : {true, false}) {
    auto controller = std::make_shared<AnimatorController>();
    // Three frames of 0.1 s each make a 0.3 s clip.
    controller->states = {{"walk", {"a.svg", "b.svg", "c.svg"}, 0.1f, loop}};
    AddAnimated(controller);
    // The first step enters the state at time zero, so the five steps after it are what bring the
    // clip to 0.1 s and the second frame.
    Step();
    EXPECT_EQ(drawn->sprite, "a.svg");
    Step(5);  // 0.1 s
    EXPECT_EQ(drawn->sprite, "b.svg");
    Time::SetTimeScale(0);
    Step(20);
    EXPECT_EQ(drawn->sprite, "b.svg") << "stands still while the time scale is 0";
    Time::SetTimeScale(1);
    // Ten more steps of 0.02 s bring the state from 0.1 s to 0.3 s, the exact end of the clip. A
    // looping clip wraps to its first frame there, and the other stays on its last.
    Step(10);  // 0.3 s into the state
    EXPECT_EQ(drawn->sprite, loop ? "a.svg" : "c.svg");
  }
}

TEST_F(AnimatorTest, EnteringAStateRunsItsBehavioursOnceEachTime) {
  int explosions = 0;
  auto controller = std::make_shared<AnimatorController>();
  controller->states = {{"armed", {}}, {"explode", {}}};
  controller->states[1].onEnter.push_back([&](Animator&) { ++explosions; });
  // Explode can be entered by the any-state move and left only when the flag is false. While the
  // flag stays true the first condition keeps holding, so only the rule against re-entry stops the
  // behaviour from running every frame.
  controller->transitions = {{"", "explode", {{Mode::If, "Explode"}}},
                             {"explode", "armed", {{Mode::IfNot, "Explode"}}}};
  Animator& animator = AddAnimated(controller);
  animator.SetBool("Explode", false);
  Step(3);
  EXPECT_EQ(explosions, 0);
  animator.SetBool("Explode", true);
  Step(5);
  EXPECT_EQ(explosions, 1) << "the any-state move does not re-enter the state it leads to";
  // Dropping the flag for one step takes the animator back to "armed", which makes the next rise a
  // real entry and the count 2.
  animator.SetBool("Explode", false);
  Step();
  animator.SetBool("Explode", true);
  Step();
  EXPECT_EQ(explosions, 2);
}

TEST_F(AnimatorTest, ABehaviourCanRemoveTheAnimatedObject) {
  auto controller = std::make_shared<AnimatorController>();
  controller->states = {{"splash", {"s1.svg", "s2.svg"}, 0.1f, false}, {"gone", {}}};
  // The behaviour destroys the object whose animator is calling it, so the animator must still be
  // usable until the callback has returned.
  controller->states[1].onEnter.push_back(
      [](Animator& a) { GameObject::Destroy(&a.gameObject()); });
  // With no conditions and the last field true, the move waits for the clip to play through: two
  // frames of 0.1 s, so 0.2 s.
  controller->transitions = {{"splash", "gone", {}, true}};
  AddAnimated(controller);
  Step(5);  // 0.08 s: both frames not yet played through
  ASSERT_NE(GameObject::Find("animated"), nullptr);
  // Eleven steps in all put the state 0.2 s in, as the first step counts as time zero. The move,
  // the callback and the removal all fit in that last step.
  Step(6);
  EXPECT_EQ(GameObject::Find("animated"), nullptr);
}

TEST_F(AnimatorTest, ASwitchedOffAnimatorKeepsItsParametersAndCatchesUpWhenOn) {
  auto controller = std::make_shared<AnimatorController>();
  controller->states = {{"full", {"ice_0.svg"}}, {"melting", {"ice_1.svg"}}};
  controller->transitions = {{"full", "melting", {{Mode::Less, "Health", 3}}}};
  Animator& animator = AddAnimated(controller);
  animator.SetInteger("Health", 3);
  // Switched off before its first step, the animator enters no state, which is why the name stays
  // empty and the renderer keeps the sprite it was created with.
  animator.SetEnabled(false);
  Step(3);
  EXPECT_EQ(animator.currentState(), "") << "never ran";
  animator.SetInteger("Health", 2);
  Step(3);
  EXPECT_EQ(drawn->sprite, "none.svg");
  animator.SetEnabled(true);
  // A single step enters "full" and goes on to "melting", because Health was lowered to 2 while
  // the animator was off and 2 is less than 3.
  Step();
  EXPECT_EQ(animator.currentState(), "melting");
  EXPECT_EQ(animator.GetInteger("Health"), 2);
}

TEST_F(AnimatorTest, ANewControllerStartsFromItsFirstState) {
  auto penguin = std::make_shared<AnimatorController>();
  penguin->states = {{"walk", {"penguin_walk.svg"}}};
  auto seal = std::make_shared<AnimatorController>();
  // The state has the same name in both controllers, so a matching name must not make the animator
  // carry on with the old one's pictures.
  seal->states = {{"walk", {"seal_walk.svg"}}};
  Animator& animator = AddAnimated(penguin);
  Step();
  EXPECT_EQ(drawn->sprite, "penguin_walk.svg");
  animator.SetController(seal);
  Step();
  EXPECT_EQ(drawn->sprite, "seal_walk.svg");
  EXPECT_EQ(animator.runtimeAnimatorController(), seal);
}

}  // namespace
}  // namespace floe
