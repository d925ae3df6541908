/*
 * Describes, for the binary format, which members each saved class has, in what order and of what
 * type. Each layout is built on first use, kept in a function-local static and handed out by
 * reference or pointer, so callers may hold on to it for the run. Member names come mostly from
 * the one table in Members(). Layouts that contain a list ask the list's layout for its name,
 * which builds that one first.
 */
#include "progress/SaveLayouts.h"

#include <memory>
#include <vector>

#include "nrbf/NrbfError.h"
#include "progress/SaveFormat.h"

namespace floe {
namespace {

// Read through a function, so kLibrary is used only when a layout is requested and not while this
// file's globals are being set up.
const std::string& Lib() {
  return SaveFormat::kLibrary;
}

std::string Prop(std::string_view name) {
  return SaveFormat::Property(name);
}

// Goal members belong to the base class, so their names carry its prefix: "currentAmount" becomes
// "Goal+currentAmount", and Base(Prop("Completed")) becomes "Goal+<Completed>k__BackingField".
std::string Base(std::string_view member) {
  return SaveFormat::Inherited("Goal", member);
}

// IsGoalClass and Goals() both walk this list, so a goal class missing here is neither recognised
// nor given a layout. One with a member of its own also needs a case in OwnGoalMember.
const char* const kGoalClasses[] = {"CollectGoal",       "PowerupGoal",    "DistanceGoal",
                                    "TotalDistanceGoal", "GamePlayedGoal", "IceSnapGoal"};

// The order of the builder calls is the member order of the layout: the class's own member first,
// then the four inherited from Goal. CollectGoal thus gets five members, DistanceGoal four.
std::unique_ptr<NrbfClassLayout> MakeGoalLayout(std::string_view className) {
  const SaveLayouts::Names& m = SaveLayouts::Members();
  NrbfLayoutBuilder layout(className, Lib());
  if (const std::string* own = SaveLayouts::OwnGoalMember(className)) layout.Int32(*own);
  return layout.Int32(m.current)
      .String(m.description)
      .Boolean(m.completed)
      .Int32(m.required)
      .Build();
}

}  // namespace

// Filled by position, so the entries must follow the order of the fields in Names; two swapped
// strings would still compile. "Completed" stands here twice without a prefix, first for the quest
// and then for the level, and both entries are needed to keep the later ones in place.
const SaveLayouts::Names& SaveLayouts::Members() {
  static const Names names{
      Base("currentAmount"),
      Base(Prop("Description")),
      Base(Prop("Completed")),
      Base(Prop("RequiredAmount")),
      Prop("CollectibleID"),
      Prop("PowerupID"),
      Prop("Fish"),
      Prop("GFish"),
      Prop("Powerups"),
      Prop("Goals"),
      Prop("QuestName"),
      Prop("Description"),
      Prop("Reward"),
      Prop("Completed"),
      Prop("ID"),
      Prop("LevelName"),
      Prop("Completed"),
      Prop("Stars"),
      Prop("Locked"),
      Prop("AwardsGiven"),
  };
  return names;
}

// Matches the exact text of a concrete class; the base name "Goal" itself gives false.
bool SaveLayouts::IsGoalClass(std::string_view className) {
  for (const char* goal : kGoalClasses) {
    if (className == goal) return true;
  }
  return false;
}

// Null means no member of its own, which is also the answer for an unknown class name. Otherwise
// the pointer leads into the static table of Members() and stays valid.
const std::string* SaveLayouts::OwnGoalMember(std::string_view className) {
  if (className == "CollectGoal") return &Members().collectibleId;
  if (className == "PowerupGoal") return &Members().powerupId;
  return nullptr;
}

// The class name here must stay the same as the one in the Quest() layout.
const NrbfMemberType& SaveLayouts::QuestElement() {
  static const NrbfMemberType type = NrbfMemberType::Class("QuestSaving", Lib());
  return type;
}

std::span<const NrbfClassLayout* const> SaveLayouts::Goals() {
  // Owns the layouts. Each sits behind a unique_ptr, so its address stays the same when the vector
  // grows.
  static const std::vector<std::unique_ptr<NrbfClassLayout>> layouts = [] {
    std::vector<std::unique_ptr<NrbfClassLayout>> all;
    for (const char* goal : kGoalClasses) all.push_back(MakeGoalLayout(goal));
    return all;
  }();
  // A second list of plain pointers, in the same order, gives callers a view without ownership. It
  // must be set up after `layouts`, which it reads, and must be static too, since the returned
  // span refers to its storage.
  static const std::vector<const NrbfClassLayout*> pointers = [] {
    std::vector<const NrbfClassLayout*> all;
    for (const auto& layout : layouts) all.push_back(layout.get());
    return all;
  }();
  return pointers;
}

// Throws for a class outside the list, "Goal" included, so a caller with an unchecked name can ask
// IsGoalClass first.
const NrbfClassLayout& SaveLayouts::Goal(std::string_view className) {
  for (const NrbfClassLayout* layout : Goals()) {
    if (layout->name == className) return *layout;
  }
  throw NrbfError("no save layout for the goal class " + std::string(className));
}

const NrbfListLayout& SaveLayouts::GoalList() {
  static const NrbfListLayout list = MakeNrbfListLayout("Goal", Lib());
  return list;
}

// The name "ItemReward" is repeated as the type of the reward member in Quest(); the two must
// change together.
const NrbfClassLayout& SaveLayouts::Reward() {
  static const std::unique_ptr<NrbfClassLayout> layout = NrbfLayoutBuilder("ItemReward", Lib())
                                                             .Int32(Members().fish)
                                                             .Int32(Members().gFish)
                                                             .Int32Array(Members().powerups)
                                                             .Build();
  return *layout;
}

const NrbfClassLayout& SaveLayouts::Quest() {
  // The type of the goals member is taken from GoalList(), so the declared name cannot drift from
  // the list layout's own. The reward is declared by class name and library only, without building
  // Reward().
  static const std::unique_ptr<NrbfClassLayout> layout =
      NrbfLayoutBuilder("QuestSaving", Lib())
          .Member(Members().goals, NrbfMemberType::SystemClass(GoalList().layout->name))
          .String(Members().questName)
          .String(Members().questDescription)
          .Member(Members().reward, NrbfMemberType::Class("ItemReward", Lib()))
          .Boolean(Members().questCompleted)
          .Build();
  return *layout;
}

// Uses the level's own entry for "Completed" in Members(), separate from the quest's although the
// text is the same.
const NrbfClassLayout& SaveLayouts::Level() {
  static const std::unique_ptr<NrbfClassLayout> layout = NrbfLayoutBuilder("Level", Lib())
                                                             .Int32(Members().id)
                                                             .String(Members().levelName)
                                                             .Boolean(Members().levelCompleted)
                                                             .Int32(Members().stars)
                                                             .Boolean(Members().locked)
                                                             .Int32(Members().awardsGiven)
                                                             .Build();
  return *layout;
}

const NrbfListLayout& SaveLayouts::LevelList() {
  static const NrbfListLayout list = MakeNrbfListLayout("Level", Lib());
  return list;
}

const NrbfClassLayout& SaveLayouts::Campaign() {
  // Both members are given by their bare names, without Prop, because they are stored as plain
  // fields and not as properties. As in Quest(), the list's type name comes from the list layout
  // itself.
  static const std::unique_ptr<NrbfClassLayout> layout =
      NrbfLayoutBuilder("CampaignData", Lib())
          .Int32("campaignVersion")
          .Member("levels", NrbfMemberType::SystemClass(LevelList().layout->name))
          .Build();
  return *layout;
}

}  // namespace floe
