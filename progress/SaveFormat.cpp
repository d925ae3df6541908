/*
 * Supplies the class sets and readers for save files and composes the stored names of their
 * members. The sets and readers are function-local statics, made at the first call and shared
 * afterwards, and each reader is built from the set of the same kind.
 */
#include "progress/SaveFormat.h"

namespace floe {

const std::string SaveFormat::kLibrary =
    "Floe, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

const std::set<std::string>& SaveFormat::PlayerClasses() {
  static const std::set<std::string> classes = {
      "PlayerData",
      "QuestSaving",
      "ItemReward",
      "Goal",
      "CollectGoal",
      "DistanceGoal",
      "TotalDistanceGoal",
      "GamePlayedGoal",
      "IceSnapGoal",
      "PowerupGoal",
      "System.Collections.Generic.List`1[[Goal]]",
  };
  return classes;
}

const std::set<std::string>& SaveFormat::CampaignClasses() {
  static const std::set<std::string> classes = {"CampaignData", "Level",
                                                "System.Collections.Generic.List`1[[Level]]"};
  return classes;
}

const std::set<std::string>& SaveFormat::AllClasses() {
  static const std::set<std::string> classes = [] {
    // Copies the player set before adding to it, so the shared one stays as it was.
    std::set<std::string> all = PlayerClasses();
    all.insert(CampaignClasses().begin(), CampaignClasses().end());
    return all;
  }();
  return classes;
}

const NrbfReader& SaveFormat::PlayerReader() {
  static const NrbfReader reader(PlayerClasses());
  return reader;
}

const NrbfReader& SaveFormat::CampaignReader() {
  static const NrbfReader reader(CampaignClasses());
  return reader;
}

const NrbfReader& SaveFormat::AnyReader() {
  static const NrbfReader reader(AllClasses());
  return reader;
}

std::string SaveFormat::Property(std::string_view name) {
  // "Fish" becomes "<Fish>k__BackingField".
  return "<" + std::string(name) + ">k__BackingField";
}

std::string SaveFormat::Inherited(std::string_view baseClass, std::string_view member) {
  // "Goal" and "currentAmount" give "Goal+currentAmount"; the member may itself be a result of
  // Property.
  return std::string(baseClass) + "+" + std::string(member);
}

}  // namespace floe
