#pragma once
// The save records as JSON, for inspecting and editing save files: each record is an object
// with "$type" (its class name) and its members by their record names; null stays null.

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

  // The save-file bytes of the record a JSON text describes, whichever of the two it is, and its
  // class name. Any text that is not such a record ends in a SaveJsonError.
  static std::vector<uint8_t> BytesFromText(std::string_view text, std::string& type);
};

}  // namespace floe
