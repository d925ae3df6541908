// The verifier's reader of stream entries over arbitrary fields: every entry is read or refused
// with a reason, never crashes or hangs, and what it reads keeps within the bounds a replay
// relies on. The input is the entry's fields and values one after another, each ended by a
// zero byte.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Submission.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  floe::Submission::Fields fields;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t keyEnd = text.find('\0', at);
    if (keyEnd == std::string::npos) keyEnd = text.size();
    std::size_t valueEnd = keyEnd < text.size() ? text.find('\0', keyEnd + 1) : std::string::npos;
    if (valueEnd == std::string::npos) valueEnd = text.size();
    fields.emplace_back(text.substr(at, keyEnd - at),
                        keyEnd < text.size() ? text.substr(keyEnd + 1, valueEnd - keyEnd - 1) : "");
    at = valueEnd + 1;
  }
  std::string reason;
  auto read = floe::Submission::Read(fields, reason);
  bool bounded =
      !read || (read->score >= 0 && read->score <= floe::Submission::kMaxScore &&
                read->frames >= 1 && read->frames <= floe::Submission::kMaxFrames &&
                read->recording.size() <= floe::Submission::kMaxRecordingBytes &&
                !read->name.empty() && read->build.size() <= floe::Submission::kMaxBuildLength);
  if (read ? !bounded : reason.empty()) {
    std::fprintf(stderr, "read %d out of bounds, or refused without a reason\n", read ? 1 : 0);
    std::abort();
  }
  return 0;
}
