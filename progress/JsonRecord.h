/*
 * Turns members of a JSON object into C++ values, refusing a wrong type instead of converting it.
 * The constructor checks the object and its type name once; each getter then finds its member
 * through At and tests the JSON type before reading it. Every failure throws SaveJsonError, so a
 * caller never receives a partly read array.
 */
#pragma once
// Reads the members of one JSON save record with checks that name the record and the member.

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "progress/SaveJsonError.h"

namespace floe {

class JsonRecord {
 public:
  using Json = nlohmann::ordered_json;

  // `json` is borrowed for the reader's lifetime.
  JsonRecord(const Json& json, std::string className) : json_(json), name_(std::move(className)) {
    if (!json.is_object()) throw SaveJsonError(name_ + ": expected an object");
    // The type name is optional, but when present it must match. It is printed with dump() because
    // it may be something other than a string.
    auto type = json.find("$type");
    if (type != json.end() && *type != name_) {
      throw SaveJsonError("expected a " + name_ + " record, found " + type->dump());
    }
  }

  const Json& At(const char* member) const {
    auto found = json_.find(member);
    if (found == json_.end()) Fail(member, "missing");
    return *found;
  }

  int32_t Int32(const char* member) const { return ToInt32(At(member), member); }

  uint64_t UInt64(const char* member) const {
    const Json& value = At(member);
    // The library's parser stores 5 as unsigned, but -5 as signed and 5.0 as floating point, so
    // the last two are refused.
    if (!value.is_number_unsigned()) Fail(member, "expected an unsigned integer");
    return value.get<uint64_t>();
  }

  bool Boolean(const char* member) const {
    const Json& value = At(member);
    if (!value.is_boolean()) Fail(member, "expected true or false");
    return value.get<bool>();
  }

  // A string member, which may be null as in the C# records.
  std::optional<std::string> String(const char* member) const {
    const Json& value = At(member);
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) Fail(member, "expected a string or null");
    return value.get<std::string>();
  }

  // The elements of an array member; null reads as empty.
  const Json& Array(const char* member) const {
    // Static because the method returns a reference, which must outlive the call. Only null gives
    // this empty array; a missing member still throws in At.
    static const Json empty = Json::array();
    const Json& value = At(member);
    if (value.is_null()) return empty;
    if (!value.is_array()) Fail(member, "expected an array");
    return value;
  }

  std::vector<int32_t> Int32Array(const char* member) const {
    std::vector<int32_t> result;
    // An error in an element names the array member, not the element's position.
    for (const auto& element : Array(member)) result.push_back(ToInt32(element, member));
    return result;
  }

  std::vector<bool> BooleanArray(const char* member) const {
    std::vector<bool> result;
    for (const auto& element : Array(member)) {
      if (!element.is_boolean()) Fail(member, "expected an array of true or false");
      result.push_back(element.get<bool>());
    }
    return result;
  }

 private:
  [[noreturn]] void Fail(const char* member, const std::string& what) const {
    throw SaveJsonError(name_ + "." + member + ": " + what);
  }

  int32_t ToInt32(const Json& value, const char* member) const {
    if (!value.is_number_integer()) Fail(member, "expected an integer");
    // Unsigned numbers are compared before any signed read: 18446744073709551615 read as int64_t
    // would become -1 and pass the range test below.
    if (value.is_number_unsigned()) {
      if (value.get<uint64_t>() > uint64_t{std::numeric_limits<int32_t>::max()}) {
        Fail(member, "out of range");
      }
      return static_cast<int32_t>(value.get<uint64_t>());
    }
    // Read at 64 bits so that the test sees the whole number: -2147483648 passes and -2147483649
    // fails.
    int64_t number = value.get<int64_t>();
    if (number < std::numeric_limits<int32_t>::min() ||
        number > std::numeric_limits<int32_t>::max()) {
      Fail(member, "out of range");
    }
    return static_cast<int32_t>(number);
  }

  const Json& json_;
  std::string name_;
};

}  // namespace floe
