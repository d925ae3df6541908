#include "platform/services/leaderboard/RedisReplyReader.h"

#include <charconv>

namespace floe {

void RedisReplyReader::Feed(std::string_view bytes) {
  if (read_ > 0 && read_ * 2 >= buffer_.size()) {  // drop what was read before it piles up
    buffer_.erase(0, read_);
    read_ = 0;
  }
  buffer_.append(bytes);
}

RedisReplyReader::Status RedisReplyReader::Refuse(const std::string& why) {
  if (why_.empty()) why_ = why;
  open_.clear();
  bulkLength_.reset();
  return Status::Refused;
}

bool RedisReplyReader::Charge(std::size_t bytes) {
  replyBytes_ += bytes;
  return replyBytes_ <= limits_.maxReplyBytes;
}

std::string RedisReplyReader::TooLong() const {
  return "a reply of more than " + std::to_string(limits_.maxReplyBytes) + " bytes";
}

bool RedisReplyReader::Integer(std::string_view text, long long& value) const {
  if (text.empty() || text.size() > 20) return false;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, value);
  return ec == std::errc() && ptr == end;
}

std::optional<std::string_view> RedisReplyReader::Line(bool& refused) {
  std::size_t end = buffer_.find("\r\n", read_);
  std::size_t longest = limits_.maxStringBytes + 1;  // the type byte and the text
  if (end == std::string::npos) {
    if (buffered() > longest + 1) {
      refused = true;
      Refuse("a line longer than the limit");
    }
    return std::nullopt;
  }
  std::size_t length = end - read_;
  if (length == 0 || length > longest || !Charge(length + 2)) {
    refused = true;
    Refuse(length == 0        ? "an empty line"
           : length > longest ? "a line longer than the limit"
                              : TooLong());
    return std::nullopt;
  }
  std::string_view line(buffer_.data() + read_, length);
  read_ = end + 2;
  return line;
}

std::optional<RedisReply> RedisReplyReader::Element(bool& refused) {
  if (bulkLength_) {
    std::size_t need = static_cast<std::size_t>(*bulkLength_) + 2;
    if (buffered() < need) return std::nullopt;
    if (buffer_.compare(read_ + need - 2, 2, "\r\n") != 0) {
      refused = true;
      Refuse("a string longer than its header says");
      return std::nullopt;
    }
    RedisReply text;
    text.type = RedisReply::Type::String;
    text.text.assign(buffer_, read_, need - 2);
    read_ += need;
    bulkLength_.reset();
    return text;
  }
  auto line = Line(refused);
  if (!line) return std::nullopt;
  RedisReply reply;
  std::string_view body = line->substr(1);
  long long number = 0;
  auto refuse = [&](const std::string& why) {
    refused = true;
    Refuse(why);
    return std::nullopt;
  };
  switch ((*line)[0]) {
    case '+':
    case '-':
      reply.type = (*line)[0] == '+' ? RedisReply::Type::Status : RedisReply::Type::Error;
      reply.text.assign(body);
      return reply;
    case ':':
      if (!Integer(body, number)) return refuse("an integer that is not one");
      reply.type = RedisReply::Type::Integer;
      reply.integer = number;
      return reply;
    case '$':
      if (!Integer(body, number) || number < -1) return refuse("a string length that is not one");
      if (number == -1) return reply;  // nil
      if (static_cast<unsigned long long>(number) > limits_.maxStringBytes)
        return refuse("a string of " + std::to_string(number) + " bytes, over the limit");
      if (!Charge(static_cast<std::size_t>(number) + 2)) return refuse(TooLong());
      bulkLength_ = number;
      return Element(refused);
    case '*':
      if (!Integer(body, number) || number < -1) return refuse("an array length that is not one");
      if (number == -1) return reply;  // nil
      if (static_cast<unsigned long long>(number) > limits_.maxElements)
        return refuse("an array of " + std::to_string(number) + " elements, over the limit");
      if (open_.size() + 1 > static_cast<std::size_t>(limits_.maxDepth))
        return refuse("arrays nested deeper than the limit");
      reply.type = RedisReply::Type::Array;
      if (number == 0) return reply;
      reply.elements.reserve(static_cast<std::size_t>(number));
      open_.push_back({std::move(reply), static_cast<std::size_t>(number)});
      return std::nullopt;  // its elements follow
    default:
      return refuse("a reply of an unknown type");
  }
}

bool RedisReplyReader::Place(RedisReply element) {
  while (!open_.empty()) {
    OpenArray& top = open_.back();
    top.array.elements.push_back(std::move(element));
    if (top.array.elements.size() < top.expected) return false;
    element = std::move(top.array);
    open_.pop_back();
  }
  done_ = std::move(element);
  return true;
}

RedisReplyReader::Status RedisReplyReader::Next(RedisReply& out) {
  if (!why_.empty()) return Status::Refused;
  for (;;) {
    std::size_t openBefore = open_.size();
    bool refused = false;
    auto element = Element(refused);
    if (refused) return Status::Refused;
    if (!element) {
      if (open_.size() > openBefore) continue;  // an array opened: read its elements
      return Status::NeedMore;
    }
    if (!Place(std::move(*element))) continue;
    out = std::move(*done_);
    done_.reset();
    replyBytes_ = 0;
    return Status::Reply;
  }
}

}  // namespace floe
