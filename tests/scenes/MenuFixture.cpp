#include "scenes/MenuFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/LongLivedObjects.h"
#include "menus/MainScreenManager.h"
#include "platform/scene/BackgroundWriter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIText.h"
#include "progress/SaveSystem.h"
#include "scenes/Scenes.h"

namespace floe::testing {

void MenuFixture::WriteSave(const Save& save) {
  SaveSystem::SaveData(save.fish, save.gfish, save.lives, save.upgrades, save.uses, save.characters,
                       std::nullopt, 0, save.livesStamp, save.candy, save.tutorial);
}

void MenuFixture::StartGame(const std::string& scene) {
  CreateLongLivedObjects();
  RegisterScenes();
  ASSERT_TRUE(engine().LoadSceneNow(scene));
  Step();
}

void MenuFixture::Restart(const std::string& scene) {
  StopEngine();
  StartEngine();
  StartGame(scene);
}

GameObject* MenuFixture::Object(const std::string& path) const {
  std::istringstream parts(path);
  std::string name;
  std::getline(parts, name, '/');
  GameObject* at = nullptr;
  for (const auto& object : engine_->objects())
    if (object && !object->IsDestroying() && !object->parent() && object->name == name) {
      at = object.get();
      break;
    }
  while (at && std::getline(parts, name, '/')) at = at->FindChild(name);
  return at;
}

Button& MenuFixture::ButtonAt(const std::string& path) const {
  GameObject* object = Object(path);
  Button* button = object ? object->GetComponent<Button>() : nullptr;
  if (!button) throw std::runtime_error("no button at " + path);
  return *button;
}

void MenuFixture::Tap(const std::string& path) {
  GameObject* object = Object(path);
  if (!object) throw std::runtime_error("nothing at " + path);
  Rect r = object->GetComponent<RectTransform>()->screenRect();
  Vector2 middle{r.x + r.width / 2, r.y + r.height / 2};
  engine().input().FingerDown(0, middle);
  Step();
  engine().input().FingerUp(0, middle);
  Step();
}

std::string MenuFixture::Text(const std::string& path) const {
  GameObject* object = Object(path);
  UIText* label = object ? object->GetComponent<UIText>() : nullptr;
  return label ? label->text() : "<no label at " + path + ">";
}

bool MenuFixture::Active(const std::string& path) const {
  GameObject* object = Object(path);
  return object && object->activeInHierarchy();
}

std::string MenuFixture::SaveFileBytes() const {
  BackgroundWriter::WaitForPendingWrites();  // the file as the game's saves leave it
  std::ifstream in(SaveSystem::PlayerFilePath(), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<std::string> MenuFixture::AnalyticsEvents() const {
  std::vector<std::string> events;
  std::ifstream in(dataDir_ / "analytics.jsonl");
  for (std::string line; std::getline(in, line);)
    events.push_back(nlohmann::json::parse(line).at("event").get<std::string>());
  return events;
}

MainScreenManager& MenuFixture::mainScreen() const {
  return *GameObject::Find("SceneManager")->GetComponent<MainScreenManager>();
}

void MenuFixture::WalkTheMainScreen(const std::function<void(const std::string& step)>& look) {
  StartGame("MainScreen");
  look("consent");
  mainScreen().AcceptPressed();
  look("main screen");
  mainScreen().DisplayOptions();
  look("start choice");
  mainScreen().CancelStartPanel();
  mainScreen().ToggleExtraOptions();
  look("more options");
  mainScreen().ToggleExtraOptions();
  ButtonAt("MainScreen/QuestsButton").Click();
  look("quests");
}

}  // namespace floe::testing
