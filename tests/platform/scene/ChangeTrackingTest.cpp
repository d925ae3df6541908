#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

// The engine remembers what it found (component lookups, activity, world poses, sprite places)
// until something they depend on changes; these check that every such change is seen.
class ChangeTrackingTest : public testing::EngineFixture {};

struct Counter : Component {
  int updates = 0;
  void Update() override { ++updates; }
};

// A component with no per-frame work of its own.
struct Idle : Component {};

// Notes its start and each step of its routines in one shared log.
struct Noter : Component {
  Noter(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  void Start() override { log.push_back(name + ":start"); }
  Routine TwoSteps() {
    log.push_back(name + ":step1");
    co_await NextFrame{};
    log.push_back(name + ":step2");
  }
  std::vector<std::string>& log;
  std::string name;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST_F(ChangeTrackingTest, ComponentLookupsFollowComponentsAddedAndDestroyed) {
  LoadScene("Lookups", [] { GameObject::Create("cell"); });
  GameObject& cell = *GameObject::Find("cell");
  EXPECT_EQ(cell.GetComponent<Collider2D>(), nullptr);
  auto& box = cell.AddComponent<BoxCollider2D>();
  cell.AddComponent<Idle>();
  auto& circle = cell.AddComponent<CircleCollider2D>();
  EXPECT_EQ(cell.GetComponent<Collider2D>(), &box);
  EXPECT_EQ(cell.GetComponents<Collider2D>().size(), 2u);
  GameObject::Destroy(&box);
  EXPECT_EQ(cell.GetComponent<Collider2D>(), &circle);  // a dying one is passed over at once
  Step();
  EXPECT_EQ(cell.GetComponents<Collider2D>(), std::vector<Collider2D*>{&circle});
  EXPECT_EQ(cell.GetComponent<BoxCollider2D>(), nullptr);
  auto& again = cell.AddComponent<BoxCollider2D>();
  EXPECT_EQ(cell.GetComponent<BoxCollider2D>(), &again);
}

TEST_F(ChangeTrackingTest, ActivityFollowsParentsSwitchedAndChanged) {
  GameObject *on = nullptr, *off = nullptr, *child = nullptr;
  LoadScene("Activity", [&] {
    on = &GameObject::Create("on");
    off = &GameObject::Create("off");
    off->SetActive(false);
    child = &GameObject::Create("child", on);
  });
  EXPECT_TRUE(child->activeInHierarchy());
  on->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  on->SetActive(true);
  EXPECT_TRUE(child->activeInHierarchy());
  child->SetParent(off);
  EXPECT_FALSE(child->activeInHierarchy());
  off->SetActive(true);
  EXPECT_TRUE(child->activeInHierarchy());
  child->SetActive(false);
  child->SetParent(on);
  EXPECT_FALSE(child->activeInHierarchy());
}

TEST_F(ChangeTrackingTest, WorldPosesFollowEveryChangeUpTheChain) {
  LoadScene("Poses", [] {
    GameObject& root = GameObject::Create("root");
    GameObject& arm = GameObject::Create("arm", &root);
    arm.transform.SetLocalPosition({1, 0, 0});
    GameObject& hand = GameObject::Create("hand", &arm);
    hand.transform.SetLocalPosition({1, 0, 0});
    GameObject::Create("elsewhere").transform.SetPosition({10, 10, 0});
  });
  GameObject& root = *GameObject::Find("root");
  GameObject& hand = *GameObject::Find("hand");
  ExpectNear(hand.transform.position(), {2, 0, 0});
  root.transform.SetPosition({0, 5, 0});
  ExpectNear(hand.transform.position(), {2, 5, 0});
  root.transform.SetRotation(90);
  ExpectNear(hand.transform.position(), {0, 7, 0});
  EXPECT_NEAR(hand.transform.rotation(), 90, 1e-4f);
  root.transform.SetLocalScale({2, 2});
  ExpectNear(hand.transform.position(), {0, 9, 0});
  EXPECT_EQ(hand.transform.lossyScale(), Vector2(2, 2));
  // A new parent, the local values kept: the pose is the new chain's.
  hand.SetParent(GameObject::Find("elsewhere"), false);
  ExpectNear(hand.transform.position(), {11, 10, 0});
  EXPECT_EQ(hand.transform.lossyScale(), Vector2(1, 1));
}

TEST_F(ChangeTrackingTest, PerFrameWorkRunsOnlyWhereThereIsSome) {
  LoadScene("Hooks", [] {
    GameObject& object = GameObject::Create("object");
    object.AddComponent<Idle>();
    object.AddComponent<Counter>();
  });
  auto* counter = GameObject::Find("object")->GetComponent<Counter>();
  Step(3);
  EXPECT_EQ(counter->updates, 3);
  counter->SetEnabled(false);
  Step();
  counter->SetEnabled(true);
  Step(2);
  EXPECT_EQ(counter->updates, 5);
}

// The passes keep lists of the components with something to do: one switched on late still
// starts, one added by a Start starts in the same frame, and a routine started after the
// owner's last one ended is resumed.
TEST_F(ChangeTrackingTest, LateStartsAndLaterRoutinesAreNotMissed) {
  std::vector<std::string> log;
  LoadScene("Lists", [&log] {
    GameObject::Create("early").AddComponent<Noter>(log, "early");
    GameObject& late = GameObject::Create("late");
    late.AddComponent<Noter>(log, "late");
    late.SetActive(false);
  });
  Step(3);
  EXPECT_EQ(log, std::vector<std::string>{"early:start"});
  GameObject::Find("early")->AddComponent<Noter>(log, "added");
  for (auto& o : Engine::Current().objects())
    if (o && o->name == "late") o->SetActive(true);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"early:start", "late:start", "added:start"}));
  log.clear();
  auto* early = GameObject::Find("early")->GetComponent<Noter>();
  early->StartCoroutine("first", early->TwoSteps());
  Step(3);
  early->StartCoroutine("second", early->TwoSteps());
  Step(2);
  EXPECT_EQ(log,
            (std::vector<std::string>{"early:step1", "early:step2", "early:step1", "early:step2"}));
}

TEST_F(ChangeTrackingTest, SpritesArePlacedAgainWhenTheyOrTheCameraMoveOrTheirSizeChanges) {
  Camera* camera = nullptr;
  LoadScene("Sprites", [&] {
    camera = &AddCamera({0, 0}, 5);  // 96 pixels per unit on 540 x 960
    GameObject& object = GameObject::Create("sprite");
    object.AddComponent<SpriteRenderer>("ice_0.svg");
  });
  GameObject& sprite = *GameObject::Find("sprite");
  Vector2 screen{540, 960};
  auto only = [&] {
    auto placed = WorldRenderer::Layout(screen);
    EXPECT_EQ(placed.size(), 1u);
    return placed.empty() ? WorldRenderer::Placed{} : placed.front();
  };
  EXPECT_EQ(only().center, Vector2(270, 480));
  sprite.transform.SetPosition({1, 0, 0});
  EXPECT_EQ(only().center, Vector2(366, 480));
  camera->transform().SetPosition({1, 1, -10});
  EXPECT_EQ(only().center, Vector2(270, 576));
  sprite.GetComponent<SpriteRenderer>()->size = {2, 1};
  EXPECT_EQ(only().size, Vector2(192, 96));
  camera->orthographicSize = 10;
  EXPECT_EQ(only().size, Vector2(96, 48));
  sprite.transform.SetPosition({100, 0, 0});
  EXPECT_TRUE(WorldRenderer::Layout(screen).empty());
  EXPECT_EQ(WorldRenderer::Layout({100000, 960}).size(), 1u);  // a wider screen shows it
}

// The drawing list is sorted again after a new sorting order, and a sprite whose picture is
// cleared drops out of it, with nothing else in the scene changed.
TEST_F(ChangeTrackingTest, TheDrawingOrderFollowsNewSortingOrdersAndPictures) {
  SpriteRenderer *water = nullptr, *ice = nullptr, *fish = nullptr;
  LoadScene("Order", [&] {
    water = &GameObject::Create("water").AddComponent<SpriteRenderer>("water.svg");
    ice = &GameObject::Create("ice").AddComponent<SpriteRenderer>("ice_0.svg", Vector2{1, 1}, 2);
    fish = &GameObject::Create("fish").AddComponent<SpriteRenderer>("fish.svg", Vector2{1, 1}, 1);
  });
  using List = std::vector<SpriteRenderer*>;
  EXPECT_EQ(WorldRenderer::VisibleInDrawOrder(), (List{water, fish, ice}));
  water->SetSortingOrder(3);
  EXPECT_EQ(WorldRenderer::VisibleInDrawOrder(), (List{fish, ice, water}));
  ice->SetSortingOrder(1);  // equal orders draw in creation order
  EXPECT_EQ(WorldRenderer::VisibleInDrawOrder(), (List{ice, fish, water}));
  fish->sprite.clear();
  EXPECT_EQ(WorldRenderer::VisibleInDrawOrder(), (List{ice, water}));
}

// The main camera's candidates and the root canvases are kept until the structure changes:
// cameras and canvases switched off, on or added are seen at the next look.
TEST_F(ChangeTrackingTest, TheMainCameraAndTheRootCanvasesFollowWhatIsSwitchedOnOffOrAdded) {
  Camera *tagged = nullptr, *other = nullptr;
  LoadScene("Cameras", [&] {
    other = &GameObject::Create("Other").AddComponent<Camera>();
    tagged = &AddCamera({0, 0}, 5);
  });
  EXPECT_EQ(Camera::main(), tagged);
  tagged->SetEnabled(false);
  EXPECT_EQ(Camera::main(), other);
  tagged->SetEnabled(true);
  EXPECT_EQ(Camera::main(), tagged);
  tagged->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), other);

  Canvas& first = GameObject::Create("First").AddComponent<Canvas>();
  using Roots = std::vector<Canvas*>;
  EXPECT_EQ(Canvas::RootsInDrawOrder(), (Roots{&first}));
  Canvas& second = GameObject::Create("Second").AddComponent<Canvas>();
  EXPECT_EQ(Canvas::RootsInDrawOrder(), (Roots{&first, &second}));
  first.gameObject().SetActive(false);
  EXPECT_EQ(Canvas::RootsInDrawOrder(), (Roots{&second}));
  GameObject::Create("Under", &second.gameObject()).AddComponent<Canvas>();
  EXPECT_EQ(Canvas::RootsInDrawOrder(), (Roots{&second})) << "a nested canvas is no root";
}

// The canvas scale is kept for one screen size: a new size is seen at once, and so is which
// side decides (the width for a screen taller than 9:16, the height for a wider one).
TEST_F(ChangeTrackingTest, TheCanvasScaleFollowsTheScreenSize) {
  Canvas& canvas = GameObject::Create("Canvas").AddComponent<Canvas>();
  engine().SetScreenSize(540, 960);  // half the 1080 x 1920 reference
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
  engine().SetScreenSize(1080, 1920);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
  engine().SetScreenSize(1080, 960);  // the width's scale 1, the height's 0.5: a column
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
  EXPECT_EQ(Canvas::ScreenArea(), (Rect{270, 0, 540, 960}));
  engine().SetScreenSize(1080, 2400);  // a 20:9 phone: the width decides, the height is space
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
  EXPECT_EQ(canvas.size(), Vector2(1080, 2400));
}

}  // namespace
}  // namespace floe
