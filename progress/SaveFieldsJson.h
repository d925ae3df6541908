/*
 * Reading and writing mirror each other: ToJson sends each listed member through a Put overload,
 * and Fill sends each through a Take overload, both picked by the member's C++ type. A member that
 * points to another record goes back into this template for that record's type, so one call walks
 * the whole tree. Nothing is stored between calls, and errors leave as exceptions from whatever
 * depth they occur.
 */
#pragma once
// A save record as JSON by its table of saved members (`SaveTable<Record>`, see SaveField.h):
// "$type" with the class name, then every member under its name, in file order. Nested records
// are objects of the same form, lists and arrays of them JSON arrays; null stays null. A base
// saved as one of its derived classes is read as the class its "$type" names.

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "progress/JsonRecord.h"
#include "progress/SaveField.h"
#include "progress/SaveJsonError.h"

namespace floe {

template <class Record>
class SaveFieldsJson {
 public:
  using Json = JsonRecord::Json;

  static Json ToJson(const Record& data) {
    Json json{{"$type", SaveTable<Record>::kClassName}};
    ForEachSaveField<Record>(
        [&](const auto& field) { json[field.name] = Put(data.*field.member); });
    return json;
  }

  // Throws SaveJsonError naming the member when the JSON is not such a record.
  static Record FromJson(const Json& json) {
    // Needs a record that can be default-constructed; a class built through MakeSaved is read by
    // SharedFromJson instead.
    Record data;
    Fill(json, data);
    return data;
  }

  // Works on an existing object, so the caller decides how it is made. Members are assigned one
  // after another: if one throws, those before it have already changed. The callers here therefore
  // fill a fresh object, which is dropped on an exception.
  static void Fill(const Json& json, Record& data) {
    JsonRecord record(json, SaveTable<Record>::kClassName);
    ForEachSaveField<Record>(
        [&](const auto& field) { Take(record, field.name, data.*field.member); });
  }

  // A null pointer becomes JSON null. For a base with Kinds, the derived class's own table is
  // used, so "$type" carries the derived name and its own members are written too.
  static Json SharedToJson(const std::shared_ptr<Record>& data) {
    if (!data) return nullptr;
    if constexpr (SavedAsKinds<Record>) {
      Json json;
      FindSaveKind<Record>([&]<class Kind>(Kind*) {
        // Comparing as string_view compares the text, not the pointers. The downcast below relies
        // on ClassName() naming the object's real class.
        if (std::string_view(data->ClassName()) != SaveTable<Kind>::kClassName) return false;
        json = SaveFieldsJson<Kind>::ToJson(static_cast<const Kind&>(*data));
        return true;
      });
      // ToJson gives an object, so a json that is still null means that no kind matched.
      if (json.is_null())
        throw SaveJsonError("no JSON form for the class " + std::string(data->ClassName()));
      return json;
    } else {
      return ToJson(*data);
    }
  }

  static std::shared_ptr<Record> SharedFromJson(const Json& json) {
    if (json.is_null()) return nullptr;
    if constexpr (SavedAsKinds<Record>) {
      const std::string base = SaveTable<Record>::kClassName;
      // The class must be known before an object can be made, so "$type" is checked here, ahead of
      // the member reads in Fill.
      if (!json.is_object() || !json.contains("$type") || !json["$type"].is_string()) {
        throw SaveJsonError("a " + base + " needs \"$type\" with its class name");
      }
      std::string type = json["$type"].template get<std::string>();
      std::shared_ptr<Record> read;
      FindSaveKind<Record>([&]<class Kind>(Kind*) {
        if (type != SaveTable<Kind>::kClassName) return false;
        // Held as the derived type so that Fill sees the derived members; it becomes a base
        // pointer only once it is filled.
        std::shared_ptr<Kind> kind = MakeSaved<Kind>();
        SaveFieldsJson<Kind>::Fill(json, *kind);
        read = std::move(kind);
        return true;
      });
      if (!read) throw SaveJsonError("unknown " + base + " class " + type);
      return read;
    } else {
      std::shared_ptr<Record> read = MakeSaved<Record>();
      Fill(json, *read);
      return read;
    }
  }

 private:
  template <class T>
  static Json Put(const T& value) {
    return value;
  }
  // Keeps "no text" apart from "empty text": nullopt is written as null, an engaged empty string
  // as "".
  static Json Put(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
  }
  template <class R>
  static Json Put(const std::shared_ptr<R>& data) {
    return SaveFieldsJson<R>::SharedToJson(data);
  }
  template <class R>
  static Json Put(const std::vector<std::shared_ptr<R>>& list) {
    // Starts as an array so that an empty list gives [] and not null. A list of one record and one
    // null pointer gives an object followed by null, so positions are kept.
    Json json = Json::array();
    for (const auto& entry : list) json.push_back(SaveFieldsJson<R>::SharedToJson(entry));
    return json;
  }
  template <class R>
  static Json Put(const std::optional<std::vector<std::shared_ptr<R>>>& array) {
    return array ? Put(*array) : Json(nullptr);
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
  static void Take(const JsonRecord& record, const char* name, std::optional<std::string>& text) {
    text = record.String(name);
  }
  static void Take(const JsonRecord& record, const char* name, std::vector<int32_t>& values) {
    values = record.Int32Array(name);
  }
  static void Take(const JsonRecord& record, const char* name, std::vector<bool>& values) {
    values = record.BooleanArray(name);
  }
  template <class R>
  static void Take(const JsonRecord& record, const char* name, std::shared_ptr<R>& data) {
    data = SaveFieldsJson<R>::SharedFromJson(record.At(name));
  }
  template <class R>
  static void Take(const JsonRecord& record, const char* name,
                   std::vector<std::shared_ptr<R>>& list) {
    // The record may come from Make() with entries already in the list; without this the read ones
    // would be added behind them.
    list.clear();
    for (const auto& entry : record.Array(name)) {
      list.push_back(SaveFieldsJson<R>::SharedFromJson(entry));
    }
  }
  template <class R>
  static void Take(const JsonRecord& record, const char* name,
                   std::optional<std::vector<std::shared_ptr<R>>>& array) {
    // Null and [] stay distinct: null gives nullopt, [] gives an engaged, empty vector, matching
    // what Put writes.
    if (record.At(name).is_null()) {
      array = std::nullopt;
      return;
    }
    // Read into a local list first, so `array` keeps its old value if an entry throws.
    std::vector<std::shared_ptr<R>> entries;
    Take(record, name, entries);
    array = std::move(entries);
  }
};

}  // namespace floe
