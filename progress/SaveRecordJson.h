#pragma once
// The save records as JSON, for inspecting and editing save files: each record is an object
// with "$type" (its class name) and its members by their record names; null stays null.

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "progress/CampaignData.h"
#include "progress/JsonRecord.h"
#include "progress/PlayerData.h"
#include "progress/SaveJsonError.h"

namespace floe {

class SaveRecordJson {
 public:
  using Json = nlohmann::ordered_json;

  static Json ToJson(const PlayerData& data);
  static Json ToJson(const CampaignData& data);
  static PlayerData PlayerFromJson(const Json& json);
  static CampaignData CampaignFromJson(const Json& json);
  // The quest array of a player record: null stays null, and so does each null entry.
  static Json QuestsToJson(const SavedQuestList& quests);
  static SavedQuestList QuestsFromJson(const JsonRecord& record, const char* member);

  // The save-file bytes of the record a JSON text describes, whichever of the two it is, and its
  // class name. Any text that is not such a record ends in a SaveJsonError.
  static std::vector<uint8_t> BytesFromText(std::string_view text, std::string& type);
};

}  // namespace floe
