#include "run/TutorialEnd.h"

#include "platform/scene/SceneManager.h"
#include "progress/GameManager.h"

namespace floe {

TutorialEnd::TutorialEnd() {
  RegisterMessage("DoStuff", &TutorialEnd::DoStuff);
}

void TutorialEnd::Start() {
  player = GameObject::Find("Player");
}

void TutorialEnd::Update() {
  double h = 0;
  if (scheduled_ || !HeightOf(player, h) || h < kHeight) return;
  scheduled_ = true;
  if (GameObject* popup = popupDisplay.get()) popup->SetActive(true);
  Invoke("DoStuff", kMessageSeconds);
}

void TutorialEnd::DoStuff() {
  if (GameManager* store = GameManager::instance) {
    // A player who had finished it before keeps the quests under way; the first finish clears
    // them so that fresh ones are drawn.
    if (store->tutorialDone)
      store->SaveProgress();
    else
      store->SaveTutorial();
    store->ReloadData();
  }
  SceneManager::LoadScene("MainScreen");
}

}  // namespace floe
