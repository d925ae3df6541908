// A saved member is declared once, in its record's table: a record with one member more than the
// player's, declared only by its table, is written, read, shown as JSON and taken over with it.

#include <gtest/gtest.h>

#include <tuple>

#include "nrbf/NrbfError.h"
#include "progress/PlayerDataCodec.h"
#include "progress/SaveFieldsJson.h"
#include "progress/SaveRecordCodec.h"

namespace floe {
namespace {

struct PlayerDataWithMedals : PlayerData {
  int32_t medals = 0;

  static constexpr auto Fields() {
    return std::tuple_cat(PlayerData::Fields(),
                          std::tuple{SaveField{"medals", &PlayerDataWithMedals::medals}});
  }
};

PlayerDataWithMedals Sample() {
  PlayerDataWithMedals data;
  static_cast<PlayerData&>(data) = PlayerData::Default();
  data.fish = 41;
  data.medals = 7;
  return data;
}

using Codec = SaveRecordCodec<PlayerDataWithMedals>;
using Json = SaveFieldsJson<PlayerDataWithMedals>;

TEST(SaveFieldTest, AMemberAddedToTheTableIsDeclaredLastInTheClassRecord) {
  const NrbfClassLayout& layout = Codec::Layout();
  ASSERT_EQ(layout.members.size(), SaveRecordCodec<PlayerData>::Layout().members.size() + 1);
  EXPECT_EQ(layout.members.back().name, "medals");
}

TEST(SaveFieldTest, AMemberAddedToTheTableRoundTripsThroughTheFile) {
  std::vector<uint8_t> bytes = Codec::Encode(Sample());
  PlayerDataWithMedals read = Codec::Decode(bytes);
  EXPECT_EQ(read.medals, 7);
  EXPECT_EQ(read.fish, 41);
  // The game of today reads the newer file, the member it does not know left aside.
  EXPECT_EQ(PlayerDataCodec::Decode(bytes).fish, 41);
  // And a file without the member is no file of the newer record.
  EXPECT_THROW(Codec::Decode(PlayerDataCodec::Encode(PlayerData::Default())), NrbfError);
}

TEST(SaveFieldTest, AMemberAddedToTheTableRoundTripsThroughJson) {
  SaveRecordJson::Json json = Json::ToJson(Sample());
  EXPECT_EQ(json["medals"], 7);
  EXPECT_EQ(json.back(), 7) << "written after the members before it";
  EXPECT_EQ(Json::FromJson(json).medals, 7);
  json.erase("medals");
  try {
    Json::FromJson(json);
    ADD_FAILURE() << "a record without the member was read";
  } catch (const SaveJsonError& error) {
    EXPECT_STREQ(error.what(), "PlayerData.medals: missing");
  }
}

TEST(SaveFieldTest, AMemberAddedToTheTableIsTakenOverFromAStoredRecord) {
  PlayerDataWithMedals current;
  current.upgradesLevels.assign(6, 0);
  TakeOverStored(current, Sample());
  EXPECT_EQ(current.medals, 7);
  EXPECT_EQ(current.upgradesLevels, std::vector<int32_t>(6, 0)) << "5 stored, 6 kept";
}

}  // namespace
}  // namespace floe
