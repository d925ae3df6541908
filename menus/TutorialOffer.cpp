#include "menus/TutorialOffer.h"

#include "platform/scene/SceneManager.h"
#include "progress/GameManager.h"

namespace floe {

void TutorialOffer::Start() {
  GameManager* store = GameManager::instance;
  bool offer = store && !store->tutorialDone && !store->tutorialOffered;
  if (offer) store->tutorialOffered = true;
  if (GameObject* panel = offerPanel.get()) panel->SetActive(offer);
}

void TutorialOffer::PlayTutorial() {
  SceneManager::LoadScene(kScene);
}

void TutorialOffer::Later() {
  if (GameObject* panel = offerPanel.get()) panel->SetActive(false);
}

}  // namespace floe
