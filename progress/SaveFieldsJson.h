#pragma once
// A save record as JSON by its table of saved members (`Record::Fields()`, see SaveField.h):
// "$type" with the class name, then every member under its name in the file, in file order.

#include <type_traits>

#include "progress/JsonRecord.h"
#include "progress/SaveField.h"
#include "progress/SaveRecordJson.h"

namespace floe {

template <class Record>
class SaveFieldsJson {
 public:
  using Json = SaveRecordJson::Json;

  static Json ToJson(const Record& data) {
    Json json{{"$type", Record::kClassName}};
    ForEachSaveField<Record>([&](const auto& field) { Put(json, field.name, data.*field.member); });
    return json;
  }

  // Throws SaveJsonError naming the member when the JSON is not such a record.
  static Record FromJson(const Json& json) {
    JsonRecord record(json, Record::kClassName);
    Record data;
    ForEachSaveField<Record>(
        [&](const auto& field) { Take(record, field.name, data.*field.member); });
    return data;
  }

 private:
  template <class T>
  static void Put(Json& json, const char* name, const T& value) {
    if constexpr (std::is_same_v<T, SavedQuestList>) {
      json[name] = SaveRecordJson::QuestsToJson(value);
    } else {
      json[name] = value;
    }
  }

  static void Take(const JsonRecord& record, const char* name, int32_t& value) {
    value = record.Int32(name);
  }
  static void Take(const JsonRecord& record, const char* name, bool& value) {
    value = record.Boolean(name);
  }
  static void Take(const JsonRecord& record, const char* name, uint64_t& value) {
    value = record.UInt64(name);
  }
  static void Take(const JsonRecord& record, const char* name, std::vector<int32_t>& values) {
    values = record.Int32Array(name);
  }
  static void Take(const JsonRecord& record, const char* name, std::vector<bool>& values) {
    values = record.BooleanArray(name);
  }
  static void Take(const JsonRecord& record, const char* name, SavedQuestList& quests) {
    quests = SaveRecordJson::QuestsFromJson(record, name);
  }
};

}  // namespace floe
