// The save-file reader over arbitrary bytes, as the game uses it: it must end every input with a
// record or an NrbfError, never crash, hang or allocate without bound. Whatever reads as a save
// record must also write and read back as the same record.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "nrbf/NrbfError.h"
#include "nrbf/NrbfReader.h"
#include "nrbf/NrbfRecordView.h"
#include "progress/CampaignDataCodec.h"
#include "progress/PlayerDataCodec.h"
#include "progress/SaveFormat.h"
#include "progress/SaveRecordJson.h"

namespace {

using floe::SaveRecordJson;

[[noreturn]] void Fault(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

template <class Codec, class Record>
void CheckRoundTrip(const Record& record) {
  Record again = Codec::Decode(Codec::Encode(record));
  if (SaveRecordJson::ToJson(again) != SaveRecordJson::ToJson(record)) {
    Fault("a record read from the input does not survive a round trip");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace floe;
  std::span<const uint8_t> bytes(data, size);
  std::optional<PlayerData> player;
  std::optional<CampaignData> campaign;
  try {
    NrbfGraph graph = SaveFormat::AnyReader().Read(bytes);
    std::string_view root = NrbfRecordView::ClassNameOf(graph, graph.root);
    if (root == "PlayerData") player = PlayerDataCodec::FromGraph(graph, graph.root);
    if (root == "CampaignData") campaign = CampaignDataCodec::FromGraph(graph, graph.root);
  } catch (const NrbfError&) {
    player.reset();
    campaign.reset();  // rejected with a reason: the expected end of most inputs
  }
  // Outside the try: a record we read but cannot write back is a fault.
  if (player) CheckRoundTrip<PlayerDataCodec>(*player);
  if (campaign) CheckRoundTrip<CampaignDataCodec>(*campaign);
  return 0;
}
