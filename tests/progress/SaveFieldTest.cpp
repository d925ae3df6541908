// A saved member is declared once, in its record's table: a record with one member more than the
// player's, declared only by its table, is written, read, shown as JSON and taken over with it;
// and so is a member added to a record the player's holds (a quest with one member more).

#include <gtest/gtest.h>

#include <tuple>

#include "nrbf/NrbfError.h"
#include "progress/PlayerDataCodec.h"
#include "progress/SaveFieldsJson.h"
#include "progress/SaveFixture.h"
#include "progress/SaveRecordCodec.h"
#include "progress/SaveRecordJson.h"

namespace floe {
namespace {

// A quest with one member more, declared only by its table below.
struct QuestSavingWithBonus : QuestSaving {
  int32_t Bonus = 0;
};

}  // namespace

template <>
struct SaveTable<QuestSavingWithBonus> {
  static constexpr const char* kClassName = "QuestSaving";
  static constexpr auto Fields() {
    return std::tuple_cat(SaveTable<QuestSaving>::Fields(),
                          std::tuple{SaveProperty("Bonus", &QuestSavingWithBonus::Bonus)});
  }
};

namespace {

// The player's record with those quests in place of today's.
struct PlayerDataWithBonusQuests : PlayerData {
  std::optional<std::vector<std::shared_ptr<QuestSavingWithBonus>>> bonusQuests;

  static constexpr auto Fields() {
    auto player = PlayerData::Fields();
    static_assert(std::string_view(std::get<5>(PlayerData::Fields()).name) == "activeQuests");
    return std::tuple{
        std::get<0>(player), std::get<1>(player),
        std::get<2>(player), std::get<3>(player),
        std::get<4>(player), SaveField{"activeQuests", &PlayerDataWithBonusQuests::bonusQuests},
        std::get<6>(player), std::get<7>(player),
        std::get<8>(player), std::get<9>(player),
        std::get<10>(player)};
  }
};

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
  JsonRecord::Json json = Json::ToJson(Sample());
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

namespace floe {
namespace {

PlayerDataWithBonusQuests SampleWithBonusQuests() {
  PlayerDataWithBonusQuests data;
  static_cast<PlayerData&>(data) = PlayerData::Default();
  data.bonusQuests.emplace();
  int32_t bonus = 11;
  for (const auto& quest : testing::SampleQuests()) {
    auto withBonus = std::make_shared<QuestSavingWithBonus>();
    static_cast<QuestSaving&>(*withBonus) = *quest;
    withBonus->Bonus = bonus++;
    data.bonusQuests->push_back(withBonus);
  }
  return data;
}

using BonusCodec = SaveRecordCodec<PlayerDataWithBonusQuests>;
using BonusJson = SaveFieldsJson<PlayerDataWithBonusQuests>;

TEST(SaveFieldTest, AMemberAddedToANestedRecordIsDeclaredLastInItsClass) {
  const NrbfClassLayout& layout = SaveRecordCodec<QuestSavingWithBonus>::Layout();
  ASSERT_EQ(layout.members.size(), SaveRecordCodec<QuestSaving>::Layout().members.size() + 1);
  EXPECT_EQ(layout.members.back().name, "<Bonus>k__BackingField");
}

TEST(SaveFieldTest, AMemberAddedToANestedRecordRoundTripsThroughTheFile) {
  PlayerDataWithBonusQuests sample = SampleWithBonusQuests();
  ASSERT_GE(sample.bonusQuests->size(), 2u);
  std::vector<uint8_t> bytes = BonusCodec::Encode(sample);
  PlayerDataWithBonusQuests read = BonusCodec::Decode(bytes);
  ASSERT_TRUE(read.bonusQuests);
  ASSERT_EQ(read.bonusQuests->size(), sample.bonusQuests->size());
  for (size_t i = 0; i < read.bonusQuests->size(); ++i) {
    EXPECT_EQ((*read.bonusQuests)[i]->Bonus, (*sample.bonusQuests)[i]->Bonus);
    EXPECT_EQ((*read.bonusQuests)[i]->QuestName, (*sample.bonusQuests)[i]->QuestName);
    EXPECT_EQ((*read.bonusQuests)[i]->Goals.size(), (*sample.bonusQuests)[i]->Goals.size());
  }
  // The game of today reads the quests of the newer file, the member it does not know aside.
  PlayerData today = PlayerDataCodec::Decode(bytes);
  ASSERT_TRUE(today.activeQuests);
  EXPECT_EQ((*today.activeQuests)[1]->QuestName, (*sample.bonusQuests)[1]->QuestName);
  // And quests without the member are no quests of the newer record.
  PlayerData withQuests = PlayerData::Default();
  withQuests.activeQuests = testing::SampleQuests();
  EXPECT_THROW(BonusCodec::Decode(PlayerDataCodec::Encode(withQuests)), NrbfError);
}

TEST(SaveFieldTest, AMemberAddedToANestedRecordRoundTripsThroughJson) {
  JsonRecord::Json json = BonusJson::ToJson(SampleWithBonusQuests());
  JsonRecord::Json& quest = json["activeQuests"][1];
  EXPECT_EQ(quest["Bonus"], 12);
  EXPECT_EQ(quest.back(), 12) << "written after the members before it";
  EXPECT_EQ(quest["Goals"], SaveRecordJson::ToJson(PlayerDataCodec::Decode(BonusCodec::Encode(
                                SampleWithBonusQuests())))["activeQuests"][1]["Goals"]);
  EXPECT_EQ((*BonusJson::FromJson(json).bonusQuests)[1]->Bonus, 12);
  quest.erase("Bonus");
  try {
    BonusJson::FromJson(json);
    ADD_FAILURE() << "a quest without the member was read";
  } catch (const SaveJsonError& error) {
    EXPECT_STREQ(error.what(), "QuestSaving.Bonus: missing");
  }
}

}  // namespace
}  // namespace floe
