#include "platform/services/leaderboard/WebdisReplies.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace floe {
namespace {

bool Plain(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

// Converts one parsed value, keeping to the limits; false with `why` set when it breaks them
// or is not a form webdis writes.
class Converter {
 public:
  Converter(const RedisReplyLimits& limits, std::string& why) : limits_(limits), why_(why) {}

  bool Convert(const nlohmann::json& value, int depth, RedisReply& out) {
    if (value.is_null()) return true;  // out stays Nil
    if (value.is_number_integer()) return Integer(value, out);
    if (value.is_string()) return Text(value, RedisReply::Type::String, out);
    if (value.is_array()) return Array(value, depth, out);
    return Refuse("a reply webdis does not write");
  }

 private:
  bool Refuse(const std::string& why) {
    why_ = why;
    return false;
  }
  bool Integer(const nlohmann::json& value, RedisReply& out) {
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return Refuse("an integer out of range");
    out.type = RedisReply::Type::Integer;
    out.integer = value.get<std::int64_t>();
    return true;
  }
  bool Text(const nlohmann::json& value, RedisReply::Type type, RedisReply& out) {
    const auto& text = value.get_ref<const std::string&>();
    if (text.size() > limits_.maxStringBytes) return Refuse("a string over the limit");
    out.type = type;
    out.text = text;
    return true;
  }
  bool Array(const nlohmann::json& value, int depth, RedisReply& out) {
    // Redis's arrays hold no booleans: a pair led by one is webdis's status or error.
    if (value.size() == 2 && value[0].is_boolean() && value[1].is_string())
      return Text(value[1],
                  value[0].get<bool>() ? RedisReply::Type::Status : RedisReply::Type::Error, out);
    if (depth + 1 > limits_.maxDepth) return Refuse("arrays nested over the limit");
    if (value.size() > limits_.maxElements) return Refuse("an array over the limit");
    out.type = RedisReply::Type::Array;
    for (const auto& element : value) {
      if (element.is_boolean()) return Refuse("a reply webdis does not write");
      RedisReply converted;
      if (!Convert(element, depth + 1, converted)) return false;
      out.elements.push_back(std::move(converted));
    }
    return true;
  }

  const RedisReplyLimits& limits_;
  std::string& why_;
};

}  // namespace

std::string WebdisReplies::CommandPath(const std::vector<std::string>& command) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string path;
  for (std::size_t i = 0; i < command.size(); ++i) {
    if (i > 0) path += '/';
    for (char c : command[i]) {
      if (Plain(c)) {
        path += c;
        continue;
      }
      auto byte = static_cast<unsigned char>(c);
      path += '%';
      path += kHex[byte >> 4];
      path += kHex[byte & 15];
    }
  }
  return path;
}

std::optional<RedisReply> WebdisReplies::Parse(std::string_view body, const std::string& command,
                                               std::string& why, const RedisReplyLimits& limits) {
  if (body.size() > limits.maxReplyBytes) {
    why = "a reply over the limit";
    return std::nullopt;
  }
  // Nesting is refused while parsing, before a deep value is built (the object counts 1).
  bool tooDeep = false;
  auto depthCheck = [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > limits.maxDepth + 1) tooDeep = true;
    return !tooDeep;
  };
  nlohmann::json doc = nlohmann::json::parse(body, depthCheck, false);
  if (tooDeep) {
    why = "arrays nested over the limit";
    return std::nullopt;
  }
  if (doc.is_discarded() || !doc.is_object() || doc.size() != 1 || !doc.contains(command)) {
    why = "not webdis's answer to " + command.substr(0, 16);
    return std::nullopt;
  }
  RedisReply reply;
  Converter converter(limits, why);
  if (!converter.Convert(doc[command], 0, reply)) return std::nullopt;
  return reply;
}

}  // namespace floe
