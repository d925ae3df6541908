#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace floe {

// One reply of a Redis server, copied out of the client library so that the code reading it
// never holds the library's memory.
struct RedisReply {
  enum class Type { Nil, Integer, String, Status, Error, Array };

  Type type = Type::Nil;
  std::int64_t integer = 0;
  std::string text;  // a string, status or error
  std::vector<RedisReply> elements;

  bool IsString() const { return type == Type::String; }
  bool IsError() const { return type == Type::Error; }
};

}  // namespace floe
