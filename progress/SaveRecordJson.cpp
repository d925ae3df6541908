#include "progress/SaveRecordJson.h"

#include <limits>

#include "progress/CampaignDataCodec.h"
#include "progress/PlayerDataCodec.h"
#include "progress/SaveFieldsJson.h"

#include "quests/CollectGoal.h"
#include "quests/DistanceGoal.h"
#include "quests/GamePlayedGoal.h"
#include "quests/IceSnapGoal.h"
#include "quests/PowerupGoal.h"
#include "quests/TotalDistanceGoal.h"

namespace floe {
namespace {

using Json = SaveRecordJson::Json;

Json TextToJson(const std::optional<std::string>& text) {
  return text ? Json(*text) : Json(nullptr);
}

Json GoalToJson(const std::shared_ptr<Goal>& goal) {
  if (!goal) return nullptr;
  Json json{{"$type", goal->ClassName()}};
  if (auto* collect = dynamic_cast<const CollectGoal*>(goal.get())) {
    json["CollectibleID"] = collect->CollectibleID;
  } else if (auto* powerup = dynamic_cast<const PowerupGoal*>(goal.get())) {
    json["PowerupID"] = powerup->PowerupID;
  }
  json["currentAmount"] = goal->CurrentAmount();
  json["Description"] = TextToJson(goal->Description);
  json["Completed"] = goal->Completed;
  json["RequiredAmount"] = goal->RequiredAmount;
  return json;
}

std::shared_ptr<Goal> MakeGoal(const JsonRecord& r, const std::string& type, bool done,
                               int32_t current, int32_t required) {
  if (type == "CollectGoal")
    return std::make_shared<CollectGoal>(r.Int32("CollectibleID"), "", done, current, required);
  if (type == "PowerupGoal")
    return std::make_shared<PowerupGoal>(r.Int32("PowerupID"), "", done, current, required);
  if (type == "DistanceGoal") return std::make_shared<DistanceGoal>("", done, current, required);
  if (type == "TotalDistanceGoal")
    return std::make_shared<TotalDistanceGoal>("", done, current, required);
  if (type == "GamePlayedGoal")
    return std::make_shared<GamePlayedGoal>("", done, current, required);
  if (type == "IceSnapGoal") return std::make_shared<IceSnapGoal>("", done, current, required);
  throw SaveJsonError("unknown goal class " + type);
}

std::shared_ptr<Goal> GoalFromJson(const Json& json) {
  if (json.is_null()) return nullptr;
  if (!json.is_object() || !json.contains("$type") || !json["$type"].is_string()) {
    throw SaveJsonError("a goal needs \"$type\" with its class name");
  }
  std::string type = json["$type"].get<std::string>();
  JsonRecord r(json, type);
  auto description = r.String("Description");
  bool done = r.Boolean("Completed");
  int32_t current = r.Int32("currentAmount");
  int32_t required = r.Int32("RequiredAmount");
  std::shared_ptr<Goal> goal = MakeGoal(r, type, done, current, required);
  goal->Description = std::move(description);
  return goal;
}

Json RewardToJson(const std::shared_ptr<ItemReward>& reward) {
  if (!reward) return nullptr;
  return Json{{"$type", "ItemReward"},
              {"Fish", reward->Fish},
              {"GFish", reward->GFish},
              {"Powerups", reward->Powerups}};
}

std::shared_ptr<ItemReward> RewardFromJson(const Json& json) {
  if (json.is_null()) return nullptr;
  JsonRecord r(json, "ItemReward");
  auto reward = std::make_shared<ItemReward>();
  reward->Fish = r.Int32("Fish");
  reward->GFish = r.Int32("GFish");
  reward->Powerups = r.Int32Array("Powerups");
  return reward;
}

Json QuestToJson(const std::shared_ptr<QuestSaving>& quest) {
  if (!quest) return nullptr;
  Json goals = Json::array();
  for (const auto& goal : quest->Goals) goals.push_back(GoalToJson(goal));
  return Json{{"$type", "QuestSaving"},
              {"Goals", goals},
              {"QuestName", TextToJson(quest->QuestName)},
              {"Description", TextToJson(quest->Description)},
              {"Reward", RewardToJson(quest->Reward)},
              {"Completed", quest->Completed}};
}

std::shared_ptr<QuestSaving> QuestFromJson(const Json& json) {
  if (json.is_null()) return nullptr;
  JsonRecord r(json, "QuestSaving");
  auto quest = std::make_shared<QuestSaving>();
  for (const auto& goal : r.Array("Goals")) quest->Goals.push_back(GoalFromJson(goal));
  quest->QuestName = r.String("QuestName");
  quest->Description = r.String("Description");
  quest->Reward = RewardFromJson(r.At("Reward"));
  quest->Completed = r.Boolean("Completed");
  return quest;
}

Json LevelToJson(const std::shared_ptr<Level>& level) {
  if (!level) return nullptr;
  return Json{{"$type", "Level"},
              {"ID", level->ID},
              {"LevelName", TextToJson(level->LevelName)},
              {"Completed", level->Completed},
              {"Stars", level->Stars},
              {"Locked", level->Locked},
              {"AwardsGiven", level->AwardsGiven}};
}

std::shared_ptr<Level> LevelFromJson(const Json& json) {
  if (json.is_null()) return nullptr;
  JsonRecord r(json, "Level");
  auto level = std::make_shared<Level>();
  level->ID = r.Int32("ID");
  level->LevelName = r.String("LevelName");
  level->Completed = r.Boolean("Completed");
  level->Stars = r.Int32("Stars");
  level->Locked = r.Boolean("Locked");
  level->AwardsGiven = r.Int32("AwardsGiven");
  return level;
}

}  // namespace

Json SaveRecordJson::ToJson(const PlayerData& data) {
  return SaveFieldsJson<PlayerData>::ToJson(data);
}

Json SaveRecordJson::ToJson(const CampaignData& data) {
  Json levels = Json::array();
  for (const auto& level : data.levels) levels.push_back(LevelToJson(level));
  return Json{
      {"$type", "CampaignData"}, {"campaignVersion", data.campaignVersion}, {"levels", levels}};
}

PlayerData SaveRecordJson::PlayerFromJson(const Json& json) {
  return SaveFieldsJson<PlayerData>::FromJson(json);
}

Json SaveRecordJson::QuestsToJson(const SavedQuestList& quests) {
  if (!quests) return nullptr;
  Json list = Json::array();
  for (const auto& quest : *quests) list.push_back(QuestToJson(quest));
  return list;
}

SavedQuestList SaveRecordJson::QuestsFromJson(const JsonRecord& record, const char* member) {
  if (record.At(member).is_null()) return std::nullopt;
  std::vector<std::shared_ptr<QuestSaving>> quests;
  for (const auto& quest : record.Array(member)) quests.push_back(QuestFromJson(quest));
  return quests;
}

CampaignData SaveRecordJson::CampaignFromJson(const Json& json) {
  JsonRecord r(json, "CampaignData");
  CampaignData data;
  data.campaignVersion = r.Int32("campaignVersion");
  for (const auto& level : r.Array("levels")) data.levels.push_back(LevelFromJson(level));
  return data;
}

std::vector<uint8_t> SaveRecordJson::BytesFromText(std::string_view text, std::string& type) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& e) {
    throw SaveJsonError(std::string("not JSON: ") + e.what());
  }
  auto found = json.is_object() ? json.find("$type") : json.end();
  type = found != json.end() && found->is_string() ? found->get<std::string>() : "";
  if (type == "PlayerData") return PlayerDataCodec::Encode(PlayerFromJson(json));
  if (type == "CampaignData") return CampaignDataCodec::Encode(CampaignFromJson(json));
  throw SaveJsonError("the JSON needs \"$type\": \"PlayerData\" or \"CampaignData\"");
}

}  // namespace floe
