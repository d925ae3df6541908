#pragma once
// The save records as JSON, for inspecting and editing save files: each record is an object
// with "$type" (its class name) and its members by their record names; null stays null.

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "progress/CampaignData.h"
#include "progress/PlayerData.h"

namespace floe {

// A JSON text that does not describe a save record; the message names the offending member.
class SaveJsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SaveRecordJson {
 public:
  using Json = nlohmann::ordered_json;

  static Json ToJson(const PlayerData& data);
  static Json ToJson(const CampaignData& data);
  static PlayerData PlayerFromJson(const Json& json);
  static CampaignData CampaignFromJson(const Json& json);
};

}  // namespace floe
