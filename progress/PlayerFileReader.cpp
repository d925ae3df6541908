#include "progress/PlayerFileReader.h"

#include <cstring>
#include <forward_list>
#include <iterator>
#include <string>

#include "nrbf/NrbfArena.h"
#include "nrbf/NrbfError.h"
#include "nrbf/NrbfIdTable.h"
#include "nrbf/NrbfInput.h"
#include "nrbf/NrbfReader.h"
#include "nrbf/Utf8.h"
#include "progress/QuestSavingCodec.h"
#include "progress/SaveLayouts.h"

namespace floe {
namespace {

// The stream is not laid out as expected: the general reader takes over.
struct NotCanonical {};

using Rec = NrbfRecordType;

// An object referred to and not yet read, and where it goes.
struct Expected {
  enum class Kind { Int32Array, BooleanArray, Quests, Quest, GoalList, GoalItems, Goal, Reward };
  Kind kind;
  int32_t id;
  void* target;
  int32_t size = 0;  // GoalItems: the list's _size
};

class Parser {
 public:
  explicit Parser(std::span<const uint8_t> bytes)
      : in_(bytes),
        defined_(bytes.size() + 16, &arena_),
        queue_(NrbfArenaAllocator<Expected>(&arena_)),
        texts_(NrbfArenaAllocator<std::string_view>(&arena_)) {
    queue_.reserve(48);
    texts_.reserve(32);
  }

  PlayerData Run() {
    if (in_.U8() != 0) throw NotCanonical{};
    int32_t rootId = in_.I32();
    in_.I32();
    if (in_.I32() != 1 || in_.I32() != 0) throw NotCanonical{};
    Rec type = NextRecord();
    if (type != Rec::ClassWithMembersAndTypes) throw NotCanonical{};
    ClassStart(type, SaveLayouts::Player(), rootId);
    Player();
    while (next_ < queue_.size()) Object(queue_[next_++]);
    if (NextRecord() != Rec::MessageEnd) throw NotCanonical{};
    return std::move(data_);
  }

 private:
  static void Require(bool condition) {
    if (!condition) throw NotCanonical{};
  }

  // The next record type, past any library records.
  Rec NextRecord() {
    for (;;) {
      auto type = static_cast<Rec>(in_.U8());
      if (type != Rec::BinaryLibrary) return type;
      int32_t id = in_.I32();
      for (size_t i = 0; i < libraryCount_; ++i) Require(libraries_[i] != id);
      Require(libraryCount_ < std::size(libraries_));  // a save names one; more is foreign
      libraries_[libraryCount_++] = id;
      in_.String();
    }
  }

  // Every object id met, and for a string the position of its text.
  void Define(int32_t id, uint32_t text = kNotText) {
    Require(id != 0 && defined_.Insert(id, text));
  }
  static constexpr uint32_t kNotText = UINT32_MAX - 1;

  void Spend(size_t count) {
    Require(count <= NrbfLimits{}.maxElements - elements_);
    elements_ += count;
  }

  // The start of the class object `id` of `layout`: its full record the first time, after
  // that the short one naming the first.
  void ClassStart(Rec type, const NrbfClassLayout& layout, int32_t id) {
    Require(in_.I32() == id);
    Define(id);
    int32_t* first = FirstOf(layout);
    if (type == Rec::ClassWithId) {
      Require(first != nullptr && *first != 0 && in_.I32() == *first);
    } else {
      Require(first != nullptr && *first == 0);
      Require(type == (layout.library.empty() ? Rec::SystemClassWithMembersAndTypes
                                              : Rec::ClassWithMembersAndTypes));
      ClassBody(layout);
      *first = id;
    }
    Spend(layout.members.size());
  }

  // The class record must be the layout's own, byte for byte but for the library ids.
  void ClassBody(const NrbfClassLayout& layout) {
    std::span<const uint8_t> body = in_.Bytes(layout.recordBody.size());
    size_t from = 0;
    for (size_t i = 0; i < layout.librarySlots.size(); ++i) {
      size_t at = layout.librarySlots[i];
      Require(std::memcmp(body.data() + from, layout.recordBody.data() + from, at - from) == 0);
      from = at + 4;
    }
    size_t rest = body.size() - from;
    Require(std::memcmp(body.data() + from, layout.recordBody.data() + from, rest) == 0);
    if (!layout.library.empty()) {  // the class's own library must have been named
      size_t at = layout.librarySlots.back();
      int32_t library =
          static_cast<int32_t>(uint32_t{body[at]} | uint32_t{body[at + 1]} << 8 |
                               uint32_t{body[at + 2]} << 16 | uint32_t{body[at + 3]} << 24);
      bool named = false;
      for (size_t i = 0; i < libraryCount_; ++i) named |= libraries_[i] == library;
      Require(named);
    }
  }

  // The id of the first object of each class met so far (0 for none yet), by layout.
  int32_t* FirstOf(const NrbfClassLayout& layout) {
    for (auto& [known, id] : firsts_) {
      if (known == &layout) return &id;
    }
    firsts_.emplace_back(&layout, 0);
    return &firsts_.back().second;
  }

  // A member or slot that refers to an object: null, or a reference to an object still to come.
  bool Refer(Expected::Kind kind, void* target, int32_t size = 0) {
    Rec type = NextRecord();
    if (type == Rec::ObjectNull) return false;
    Require(type == Rec::MemberReference);
    int32_t id = in_.I32();
    Require(!defined_.Find(id));
    queue_.push_back(Expected{kind, id, target, size});
    return true;
  }

  std::optional<std::string> String() {
    Rec type = NextRecord();
    if (type == Rec::ObjectNull) return std::nullopt;
    if (type == Rec::MemberReference) {
      auto known = defined_.Find(in_.I32());
      Require(known.has_value() && *known != kNotText);
      return std::string(texts_[*known]);
    }
    Require(type == Rec::BinaryObjectString);
    int32_t id = in_.I32();
    std::string_view text = Text(in_.String());
    Define(id, static_cast<uint32_t>(texts_.size()));
    texts_.push_back(text);
    return std::string(text);
  }

  std::string_view Text(std::string_view raw) {
    if (IsValidUtf8(raw)) return raw;
    kept_.push_front(SanitizeUtf8(raw));
    return kept_.front();
  }

  void Player() {
    data_.fish = in_.I32();
    data_.Gfish = in_.I32();
    data_.finishedTutorial = in_.U8() != 0;
    Refer(Expected::Kind::Int32Array, &data_.upgradesLevels);
    Refer(Expected::Kind::Int32Array, &data_.powerupUses);
    data_.activeQuests.emplace();
    if (!Refer(Expected::Kind::Quests, &*data_.activeQuests)) data_.activeQuests.reset();
    data_.questsAssignedTime = in_.U64();
    Refer(Expected::Kind::BooleanArray, &data_.characters);
    data_.specialCurrency = in_.I32();
    data_.lifeAssignedTime = in_.U64();
    data_.lives = in_.I32();
  }

  void Object(const Expected& item) {
    Rec type = NextRecord();
    switch (item.kind) {
      case Expected::Kind::Int32Array:
        return Int32Array(type, item, *static_cast<std::vector<int32_t>*>(item.target));
      case Expected::Kind::BooleanArray:
        return BooleanArray(type, item, *static_cast<std::vector<bool>*>(item.target));
      case Expected::Kind::Quests:
        return Quests(type, item);
      case Expected::Kind::Quest:
        return Quest(type, item);
      case Expected::Kind::GoalList:
        return GoalList(type, item);
      case Expected::Kind::GoalItems:
        return GoalItems(type, item);
      case Expected::Kind::Goal:
        return Goal(type, item);
      case Expected::Kind::Reward:
        return Reward(type, item);
    }
  }

  // The length of a primitive array of `type`, its id and type checked.
  uint32_t PrimitiveArrayStart(Rec type, const Expected& item, NrbfPrimitiveType element,
                               size_t size) {
    Require(type == Rec::ArraySinglePrimitive && in_.I32() == item.id);
    Define(item.id);
    int32_t length = in_.I32();
    Require(length >= 0 && in_.U8() == static_cast<uint8_t>(element));
    Require(static_cast<size_t>(length) <= in_.Remaining() / size);
    Spend(static_cast<size_t>(length));
    return static_cast<uint32_t>(length);
  }

  void Int32Array(Rec type, const Expected& item, std::vector<int32_t>& values) {
    uint32_t length = PrimitiveArrayStart(type, item, NrbfPrimitiveType::Int32, 4);
    values.resize(length);
    for (auto& value : values) value = in_.I32();
  }

  void BooleanArray(Rec type, const Expected& item, std::vector<bool>& values) {
    uint32_t length = PrimitiveArrayStart(type, item, NrbfPrimitiveType::Boolean, 1);
    values.resize(length);
    for (uint32_t i = 0; i < length; ++i) values[i] = in_.U8() != 0;
  }

  // The length of an array of class objects of `element`, its id and type checked.
  uint32_t ClassArrayStart(Rec type, const Expected& item, std::string_view element) {
    Require(type == Rec::BinaryArray && in_.I32() == item.id);
    Define(item.id);
    Require(in_.U8() == 0 && in_.I32() == 1);  // single, rank 1
    int32_t length = in_.I32();
    Require(length >= 0 && in_.U8() == static_cast<uint8_t>(NrbfBinaryType::Class));
    Require(in_.String() == element);
    in_.I32();  // the element's library: any, as for the general reader
    Spend(static_cast<size_t>(length));
    return static_cast<uint32_t>(length);
  }

  // The slots of an array of records: each null, in a run of nulls, or a reference; `slot(i)`
  // gives where entry i goes, or null where an entry may not be.
  template <class Slot>
  void Slots(uint32_t length, Expected::Kind kind, Slot slot) {
    uint32_t filled = 0;
    while (filled < length) {
      Rec type = NextRecord();
      uint64_t nulls = 0;
      if (type == Rec::ObjectNull) nulls = 1;
      if (type == Rec::ObjectNullMultiple256) nulls = in_.U8();
      if (type == Rec::ObjectNullMultiple) nulls = static_cast<uint32_t>(in_.I32());
      if (type == Rec::MemberReference) {
        void* target = slot(filled);
        Require(target != nullptr);
        int32_t id = in_.I32();
        Require(!defined_.Find(id));
        queue_.push_back(Expected{kind, id, target, 0});
        ++filled;
        continue;
      }
      Require(nulls > 0 && nulls <= length - filled);
      filled += static_cast<uint32_t>(nulls);
    }
  }

  void Quests(Rec type, const Expected& item) {
    auto& quests = *static_cast<std::vector<std::shared_ptr<QuestSaving>>*>(item.target);
    uint32_t length = ClassArrayStart(type, item, "QuestSaving");
    quests.resize(length);
    Slots(length, Expected::Kind::Quest, [&](uint32_t i) { return &quests[i]; });
  }

  void Quest(Rec type, const Expected& item) {
    ClassStart(type, SaveLayouts::Quest(), item.id);
    auto quest = std::make_shared<QuestSaving>();
    *static_cast<std::shared_ptr<QuestSaving>*>(item.target) = quest;
    Refer(Expected::Kind::GoalList, quest.get());
    quest->QuestName = String();
    quest->Description = String();
    size_t rewardAt = queue_.size();
    if (Refer(Expected::Kind::Reward, nullptr)) {
      quest->Reward = std::make_shared<ItemReward>();
      queue_[rewardAt].target = quest->Reward.get();
    }
    quest->Completed = in_.U8() != 0;
  }

  void GoalList(Rec type, const Expected& item) {
    ClassStart(type, *SaveLayouts::GoalList().layout, item.id);
    auto* quest = static_cast<QuestSaving*>(item.target);
    // _items, then _size (how many of its slots hold entries), then _version.
    size_t itemsAt = queue_.size();
    bool items = Refer(Expected::Kind::GoalItems, quest);
    int32_t size = in_.I32();
    in_.I32();
    Require(size >= 0 && (items || size == 0));
    if (items) queue_[itemsAt].size = size;
  }

  void GoalItems(Rec type, const Expected& item) {
    auto* quest = static_cast<QuestSaving*>(item.target);
    uint32_t length = ClassArrayStart(type, item, "Goal");
    Require(static_cast<uint32_t>(item.size) <= length);
    quest->Goals.resize(static_cast<size_t>(item.size));
    Slots(length, Expected::Kind::Goal, [&](uint32_t i) -> void* {
      return i < quest->Goals.size() ? &quest->Goals[i] : nullptr;
    });
  }

  void Goal(Rec type, const Expected& item) {
    const NrbfClassLayout* layout = GoalLayout(type);
    ClassStart(type, *layout, item.id);
    std::string_view className = layout->name;
    int32_t own = SaveLayouts::OwnGoalMember(className) ? in_.I32() : 0;
    int32_t current = in_.I32();
    std::optional<std::string> description = String();
    bool completed = in_.U8() != 0;
    int32_t required = in_.I32();
    *static_cast<std::shared_ptr<floe::Goal>*>(item.target) = QuestSavingCodec::MakeGoal(
        className, own, std::move(description), completed, current, required);
  }

  // The goal class the record names: the full record spells it, the short one refers to a
  // class met before.
  const NrbfClassLayout* GoalLayout(Rec type) {
    size_t mark = in_.Offset();
    in_.I32();  // the object id, read again by ClassStart
    const NrbfClassLayout* found = nullptr;
    if (type == Rec::ClassWithId) {
      int32_t metadata = in_.I32();
      for (auto& [layout, first] : firsts_) {
        if (first != 0 && first == metadata) found = layout;
      }
      if (found != nullptr && !SaveLayouts::IsGoalClass(found->name)) found = nullptr;
    } else {
      std::string_view name = in_.String();
      for (const NrbfClassLayout* goal : SaveLayouts::Goals()) {
        if (name == goal->name) found = goal;
      }
    }
    Require(found != nullptr);
    in_.Rewind(mark);
    return found;
  }

  void Reward(Rec type, const Expected& item) {
    ClassStart(type, SaveLayouts::Reward(), item.id);
    auto* reward = static_cast<ItemReward*>(item.target);
    reward->Fish = in_.I32();
    reward->GFish = in_.I32();
    reward->Powerups.clear();
    Refer(Expected::Kind::Int32Array, &reward->Powerups);
  }

  // The reader's own tables live in this buffer, on the stack, while a player file's worth
  // fits; beyond that they take the heap.
  NrbfArena arena_;
  NrbfInput in_;
  PlayerData data_;
  size_t next_ = 0;
  NrbfIdTable defined_;              // every object id met, strings to positions in texts_
  NrbfArenaVector<Expected> queue_;  // read from the front, in order of first reference
  NrbfArenaVector<std::string_view> texts_;
  int32_t libraries_[8] = {};  // library ids named
  size_t libraryCount_ = 0;
  std::forward_list<std::string> kept_;  // texts with replacement characters
  using First = std::pair<const NrbfClassLayout*, int32_t>;
  NrbfArenaVector<First> firsts_{NrbfArenaAllocator<First>(&arena_)};
  size_t elements_ = 0;
};

}  // namespace

std::optional<PlayerData> PlayerFileReader::TryRead(std::span<const uint8_t> bytes) {
  try {
    return Parser(bytes).Run();
  } catch (const NotCanonical&) {
    return std::nullopt;
  } catch (const NrbfError&) {
    return std::nullopt;  // cut short: the general reader says where
  }
}

}  // namespace floe
