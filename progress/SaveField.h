#pragma once
// One saved member of a save record: its name and where the record keeps it. A record lists its
// members, in file order, in `static constexpr auto Fields()` (or, for a class of another
// folder, in a `SaveTable` specialisation); the binary codec, the JSON form and the progress
// store's take-over of a stored record all walk that one list.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

namespace floe {

// How the binary formatter names a member in the file: a plain field by its name, a C#
// property by its backing field ("<Name>k__BackingField").
enum class SaveNaming { Field, Property };

template <class Record, class T>
struct SaveField {
  using Type = T;
  const char* name;  // the member's name in the JSON, and in the file before the naming
  T Record::*member;
  SaveNaming naming = SaveNaming::Field;
  const char* declaredBy = nullptr;  // a base class: the file names it "Base+member"
};

template <class Record, class T>
SaveField(const char*, T Record::*) -> SaveField<Record, T>;

// A member that the C# class keeps as a property.
template <class Record, class T>
constexpr SaveField<Record, T> SaveProperty(const char* name, T Record::*member) {
  return {name, member, SaveNaming::Property};
}

// The members of `baseClass` as its derived classes declare them, after their own.
template <class... Fields>
constexpr auto SaveInherited(const char* baseClass, std::tuple<Fields...> fields) {
  return std::apply(
      [&](auto... field) { return std::tuple{(field.declaredBy = baseClass, field)...}; }, fields);
}

// The class name and the saved members of a record. A record declares them itself
// (`kClassName`, `Fields()`); a class of another folder gets a specialisation. A base class
// saved as one of several derived classes declares `Kinds`, a tuple of those classes, instead
// of `Fields()`; a class that cannot be built empty declares `Make()`.
template <class Record>
struct SaveTable {
  static constexpr const char* kClassName = Record::kClassName;
  static constexpr auto Fields() { return Record::Fields(); }
};

template <class Record>
concept SavedAsKinds = requires {
  typename SaveTable<Record>::Kinds;
};

template <class Record>
concept SavedRecord = SavedAsKinds<Record> || requires {
  SaveTable<Record>::Fields();
};

// A new record of `Kind` for a reader to fill.
template <class Kind>
std::shared_ptr<Kind> MakeSaved() {
  if constexpr (requires { SaveTable<Kind>::Make(); }) {
    return SaveTable<Kind>::Make();
  } else {
    return std::make_shared<Kind>();
  }
}

// Calls `visit(field)` for each member of `Record`, in file order.
template <class Record, class Visit>
void ForEachSaveField(Visit&& visit) {
  std::apply([&](const auto&... field) { (visit(field), ...); }, SaveTable<Record>::Fields());
}

// Calls `visit(kind)` with a null `Kind*` for each derived class `Base` is saved as, until it
// returns true; returns whether one did.
template <class Base, class Visit>
bool FindSaveKind(Visit&& visit) {
  using Kinds = typename SaveTable<Base>::Kinds;
  return []<class... Kind>(std::tuple<Kind...>*, Visit& each) {
    return (each(static_cast<Kind*>(nullptr)) || ...);
  }(static_cast<Kinds*>(nullptr), visit);
}

// Takes a record read from a file that an older or a newer game wrote into `current`: every
// member is copied, except that an array keeps the length `current` gives it; stored entries go
// over its first ones, the rest keep their initial values, and stored entries beyond it are
// dropped. That is how a file with 5 upgrades or 3 characters is taken over by a game with 6
// and 7.
template <class Record>
void TakeOverStored(Record& current, const Record& stored) {
  ForEachSaveField<Record>([&](const auto& field) {
    auto& into = current.*field.member;
    const auto& from = stored.*field.member;
    using T = typename std::remove_cvref_t<decltype(field)>::Type;
    if constexpr (std::is_same_v<T, std::vector<int32_t>> || std::is_same_v<T, std::vector<bool>>) {
      std::copy_n(from.begin(), std::min(into.size(), from.size()), into.begin());
    } else {
      into = from;
    }
  });
}

}  // namespace floe
