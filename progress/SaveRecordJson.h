#pragma once
// The save records as JSON, for inspecting and editing save files: each record is an object
// with "$type" (its class name) and its members by their record names; null stays null. The
// form comes from the records' tables of saved members (SaveFieldsJson).

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "progress/CampaignData.h"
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

  // The save-file bytes of the record a JSON text describes, whichever of the two it is, and its
  // class name. Any text that is not such a record ends in a SaveJsonError.
  static std::vector<uint8_t> BytesFromText(std::string_view text, std::string& type);
};

}  // namespace floe
