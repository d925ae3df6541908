// The JSON that `floe save write` reads, over arbitrary text: every input becomes save-file
// bytes or ends in a SaveJsonError, never another exception, a crash, a hang or unbounded
// memory. The bytes written must read back as the record the JSON described.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "nrbf/NrbfError.h"
#include "progress/CampaignDataCodec.h"
#include "progress/PlayerDataCodec.h"
#include "progress/SaveRecordJson.h"

namespace {

using floe::SaveRecordJson;

// The record the bytes hold, as JSON: what a later `floe save dump` would print.
SaveRecordJson::Json ReadBack(const std::vector<uint8_t>& bytes, const std::string& type) {
  try {
    if (type == "PlayerData") return SaveRecordJson::ToJson(floe::PlayerDataCodec::Decode(bytes));
    return SaveRecordJson::ToJson(floe::CampaignDataCodec::Decode(bytes));
  } catch (const floe::NrbfError& error) {
    std::fprintf(stderr, "the bytes written cannot be read: %s\n", error.what());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string type;
  std::vector<uint8_t> bytes;
  try {
    bytes = SaveRecordJson::BytesFromText(text, type);
  } catch (const floe::SaveJsonError&) {
    return 0;  // refused with a reason
  }
  auto json = SaveRecordJson::Json::parse(text);
  auto expected = type == "PlayerData"
                      ? SaveRecordJson::ToJson(SaveRecordJson::PlayerFromJson(json))
                      : SaveRecordJson::ToJson(SaveRecordJson::CampaignFromJson(json));
  if (ReadBack(bytes, type) != expected) {
    std::fprintf(stderr, "the file written does not hold the record the JSON described\n");
    std::abort();
  }
  return 0;
}
