/*
 * Converts the two save records to and from JSON through SaveFieldsJson, and turns JSON text into
 * save-file bytes by parsing it, choosing the record from "$type" and passing the result to that
 * record's binary codec.
 */
#include "progress/SaveRecordJson.h"

#include "progress/CampaignDataCodec.h"
#include "progress/PlayerDataCodec.h"
#include "progress/SaveFieldsJson.h"

namespace floe {

using Json = SaveRecordJson::Json;

Json SaveRecordJson::ToJson(const PlayerData& data) {
  return SaveFieldsJson<PlayerData>::ToJson(data);
}

Json SaveRecordJson::ToJson(const CampaignData& data) {
  return SaveFieldsJson<CampaignData>::ToJson(data);
}

PlayerData SaveRecordJson::PlayerFromJson(const Json& json) {
  return SaveFieldsJson<PlayerData>::FromJson(json);
}

CampaignData SaveRecordJson::CampaignFromJson(const Json& json) {
  return SaveFieldsJson<CampaignData>::FromJson(json);
}

std::vector<uint8_t> SaveRecordJson::BytesFromText(std::string_view text, std::string& type) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& e) {
    throw SaveJsonError(std::string("not JSON: ") + e.what());
  }
  auto found = json.is_object() ? json.find("$type") : json.end();
  // A missing or non-string "$type" becomes an empty name and ends in the SaveJsonError below; get
  // on a non-string would throw the library's own exception instead.
  type = found != json.end() && found->is_string() ? found->get<std::string>() : "";
  if (type == "PlayerData") return PlayerDataCodec::Encode(PlayerFromJson(json));
  if (type == "CampaignData") return CampaignDataCodec::Encode(CampaignFromJson(json));
  throw SaveJsonError("the JSON needs \"$type\": \"PlayerData\" or \"CampaignData\"");
}

}  // namespace floe
