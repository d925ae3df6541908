#pragma once
// The level progression: the campaign's levels read (and brought up to date) from the campaign
// file, the level the player selected, and the operations that start, complete, unlock and
// advance levels. It keeps itself in `instance` and survives scene loads; a copy in a later
// scene removes itself.

#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "progress/CampaignData.h"

namespace floe {

class GameObject;

class LevelController : public Component {
 public:
  static inline LevelController* instance = nullptr;

  LevelController() = default;
  // `levels` refers into this object's own record: a copy would share the original's.
  LevelController(const LevelController&) = delete;
  LevelController& operator=(const LevelController&) = delete;

 private:
  // The campaign as one record, brought up to the current version when it is read: what the
  // campaign file holds and what a save writes.
  CampaignData campaign_;

 public:
  // The campaign's levels in play order: the record's list itself, not a copy of it.
  LevelList& levels = campaign_.levels;
  // The level being played or about to be played; shared with `levels`.
  std::shared_ptr<Level> selectedLevel;

  void Awake() override;
  void OnDestroy() override;

  // Selects the level and loads "CampaignLevel" when the player has lives; without lives the
  // campaign map's extra-lives panel is shown instead.
  void StartLevel(const std::string& levelName);
  void CompleteLevel(const std::string& levelName);
  // Stars only grow; a finish with fewer stars changes nothing.
  void CompleteLevel(const std::string& levelName, int32_t stars);
  void UnlockNextLevel(const std::string& currentLevelName);
  void SelectNextLevel(const std::string& currentLevelName);
  void SaveCampaignProgression();
  const CampaignData& Campaign() const { return campaign_; }

  // The first level of that name in list order, or null.
  std::shared_ptr<Level> FindLevel(std::string_view levelName) const;
  // The level after the first one of that name, or null after the campaign's last level.
  std::shared_ptr<Level> NextLevel(std::string_view levelName) const;

  // The scene object "LevelController" holding a new level progression.
  static GameObject& CreateObject();

 private:
  void OfferExtraLives();
};

}  // namespace floe
