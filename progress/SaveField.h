#pragma once
// One saved member of a save record: its name in the file and where the record keeps it. A
// record lists its members, in file order, in `static constexpr auto Fields()`; the binary codec,
// the JSON form and the progress store's take-over of a stored record all walk that one list.

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <vector>

namespace floe {

template <class Record, class T>
struct SaveField {
  using Type = T;
  const char* name;
  T Record::*member;
};

template <class Record, class T>
SaveField(const char*, T Record::*) -> SaveField<Record, T>;

// Calls `visit(field)` for each member of `Record`, in file order.
template <class Record, class Visit>
void ForEachSaveField(Visit&& visit) {
  std::apply([&](const auto&... field) { (visit(field), ...); }, Record::Fields());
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
