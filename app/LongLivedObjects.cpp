#include "app/LongLivedObjects.h"

#include "menus/AdsManagerScript.h"
#include "menus/NotificationsHandler.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "progress/GameManager.h"
#include "progress/LevelController.h"
#include "quests/QuestKinds.h"
#include "quests/QuestManager.h"

namespace floe {

void CreateLongLivedObjects() {
  if (!GameManager::instance) GameManager::CreateObject();
  // After the progress store, which writes the default player file on a first start. Every
  // quest kind is in the backlog once, so each is as likely as the others.
  if (!QuestManager::instance) QuestManager::CreateObject(QuestKinds::Names());
  // The campaign file is read and brought up to date once, at the start of the game.
  if (!LevelController::instance) LevelController::CreateObject();
  // The services start with the game: the runtime and its consents, then the daily reminder
  // (scheduled once in the life of the installation).
  if (!NotificationsHandler::instance) {
    GameObject& services = GameObject::Create("MobileServices");
    services.AddComponent<AdsManagerScript>();
    services.AddComponent<NotificationsHandler>();
    // The handler claims its place only in Start, after the first scene load.
    GameObject::DontDestroyOnLoad(services);
  }
  // Awake now: they claim their `instance` and survive the first scene load.
  Engine::Current().FlushAwake();
}

}  // namespace floe
