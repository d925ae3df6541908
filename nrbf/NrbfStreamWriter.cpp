/*
 * Writes a message record by record into one output buffer, handing out ids as it goes. Header
 * must come first and Finish last; between them the caller asks for ids, starts objects and
 * supplies their values in layout order. Objects, strings and libraries draw on the same counter,
 * so the order of calls decides the ids. Tables of known libraries, layouts and strings decide
 * whether a full record or a short reference is written; they are never cleared, so a writer
 * serves one message.
 */
#include "nrbf/NrbfStreamWriter.h"

#include <functional>
#include <iterator>

#include "nrbf/NrbfClassHeader.h"
#include "nrbf/NrbfError.h"

namespace floe {

NrbfStreamWriter::NrbfStreamWriter(size_t expectedSize) : out_(expectedSize) {
  libraries_.reserve(4);
  metadata_.reserve(16);
  strings_.reserve(32);
}

void NrbfStreamWriter::Header() {
  nextId_ = 2;  // the root's lookup used up the first number
  lastString_ = -1;
  out_.Record(NrbfRecordType::SerializedStreamHeader);
  out_.I32(1);   // root id
  out_.I32(-1);  // header id
  out_.I32(1);   // major version
  out_.I32(0);   // minor version
}

// Forgets the last string, so that asking for the same string next uses up a number again.
int32_t NrbfStreamWriter::NewObject() {
  lastString_ = -1;
  return nextId_++;
}

// Writes the library record at the moment of first use, so it must not be called for a new name
// while another record is half written. A known name writes nothing and uses no number.
int32_t NrbfStreamWriter::Library(std::string_view name) {
  for (const auto& [known, id] : libraries_) {
    if (known == name) return id;
  }
  int32_t id = nextId_++;
  lastString_ = -1;
  libraries_.emplace_back(name, id);
  out_.Record(NrbfRecordType::BinaryLibrary);
  out_.I32(id);
  out_.String(name);
  return id;
}

void NrbfStreamWriter::ClassStart(int32_t id, const NrbfClassLayout& layout) {
  for (auto& known : metadata_) {
    // Layouts are compared by address: two equal layouts at different addresses each get a full
    // record.
    if (known.layout == &layout) {
      out_.Record(NrbfRecordType::ClassWithId);
      out_.I32(id);
      out_.I32(known.id);
      return;
    }
  }
  ClassRecord(id, layout);
  metadata_.push_back(Metadata{&layout, id});
}

void NrbfStreamWriter::ClassRecord(int32_t id, const NrbfClassLayout& layout) {
  bool system = layout.library.empty();
  // The class's own library and those of its members are all written before the class record
  // begins, since their records cannot stand inside it.
  int32_t libraryId = system ? 0 : Library(layout.library);
  int32_t memberLibraries[16];
  size_t classMembers = 0;
  for (const auto& member : layout.members) {
    if (member.type.kind != NrbfBinaryType::Class) continue;
    int32_t library = Library(member.type.library);
    if (classMembers < std::size(memberLibraries)) memberLibraries[classMembers] = library;
    // Counts beyond the 16 stored ids, so the test below can tell that some were left out and take
    // the general path.
    ++classMembers;
  }
  out_.Record(system ? NrbfRecordType::SystemClassWithMembersAndTypes
                     : NrbfRecordType::ClassWithMembersAndTypes);
  out_.I32(id);
  if (!layout.recordBody.empty() && classMembers <= std::size(memberLibraries)) {
    // The record made once with the layout, its library ids filled in.
    uint8_t* body = out_.Append(layout.recordBody);
    for (size_t i = 0; i < layout.librarySlots.size(); ++i) {
      // The slots of class-typed members come first, in member order, and the class's own library
      // follows. With two such members, slots 0 and 1 take theirs and slot 2 takes libraryId.
      auto value = static_cast<uint32_t>(i < classMembers ? memberLibraries[i] : libraryId);
      for (int byte = 0; byte < 4; ++byte) {
        // Lowest byte first: id 300 is stored as 2C 01 00 00.
        body[layout.librarySlots[i] + byte] = static_cast<uint8_t>(value >> (8 * byte));
      }
    }
    return;
  }
  // Each library needed is known by now, so the lookups made here return ids without writing a
  // record into the middle of this one.
  NrbfClassHeader::Write(out_, layout, system, libraryId, LibraryIds());
}

int32_t NrbfStreamWriter::StringId(std::string_view text, bool& isNew) {
  isNew = false;
  // An immediate repeat uses up no number, unlike the repeat found below. If A gets 2, a new
  // object 3, and A comes again, number 4 is skipped and the next new object gets 5.
  if (lastString_ >= 0 && strings_[lastString_].text == text) return strings_[lastString_].id;
  // A short list is searched in turn; a long one through its index.
  constexpr size_t kListed = 16;
  int64_t found = -1;
  size_t slot = 0;
  size_t mask = stringSlots_.size() - 1;
  if (strings_.size() <= kListed) {
    for (size_t i = 0; i < strings_.size() && found < 0; ++i) {
      if (strings_[i].text == text) found = static_cast<int64_t>(i);
    }
  } else {
    // Ends at the text or at an empty slot. There is always an empty one, because the index is
    // kept at most half full.
    for (slot = std::hash<std::string_view>{}(text)&mask; stringSlots_[slot] != 0;
         slot = (slot + 1) & mask) {
      if (strings_[stringSlots_[slot] - 1].text == text) {
        found = stringSlots_[slot] - 1;
        break;
      }
    }
  }
  if (found >= 0) {
    ++nextId_;  // a lookup of a known object still uses up a number
    lastString_ = found;
    return strings_[found].id;
  }
  isNew = true;
  strings_.push_back(KnownString{text, nextId_++});
  lastString_ = static_cast<int64_t>(strings_.size() - 1);
  if (strings_.size() > kListed) {
    // Index sizes start at 64 and double, staying powers of two as `mask` requires. The 17th
    // string builds the index; the 33rd makes 66 > 64 and moves it to 128 slots.
    if (stringSlots_.empty() || strings_.size() * 2 > stringSlots_.size()) {
      stringSlots_.assign(std::max<size_t>(64, stringSlots_.size() * 2), 0);
      mask = stringSlots_.size() - 1;
      // Positions depend on the mask, so all strings are placed anew, including the one just
      // added.
      for (size_t i = 0; i < strings_.size(); ++i) {
        size_t at = std::hash<std::string_view>{}(strings_[i].text) & mask;
        while (stringSlots_[at] != 0) at = (at + 1) & mask;
        stringSlots_[at] = static_cast<uint32_t>(i + 1);
      }
    } else {
      slot = std::hash<std::string_view>{}(text)&mask;
      while (stringSlots_[slot] != 0) slot = (slot + 1) & mask;
      stringSlots_[slot] = static_cast<uint32_t>(strings_.size());
    }
  }
  return strings_.back().id;
}

void NrbfStreamWriter::String(const std::optional<std::string>& text) {
  // A null uses up no number and leaves the last string remembered.
  if (!text) return Null();
  bool isNew = false;
  int32_t id = StringId(*text, isNew);
  if (isNew) {
    out_.Record(NrbfRecordType::BinaryObjectString);
    out_.I32(id);
    out_.String(*text);
  } else {
    Reference(id);
  }
}

void NrbfStreamWriter::Reference(int32_t id) {
  out_.Record(NrbfRecordType::MemberReference);
  out_.I32(id);
}

void NrbfStreamWriter::Int32Array(int32_t id, std::span<const int32_t> values) {
  out_.Record(NrbfRecordType::ArraySinglePrimitive);
  out_.I32(id);
  // The length precedes the elements, which follow as bare values without record types.
  out_.I32(static_cast<int32_t>(values.size()));
  out_.U8(static_cast<uint8_t>(NrbfPrimitiveType::Int32));
  for (int32_t value : values) out_.I32(value);
}

void NrbfStreamWriter::BooleanArray(int32_t id, const std::vector<bool>& values) {
  out_.Record(NrbfRecordType::ArraySinglePrimitive);
  out_.I32(id);
  out_.I32(static_cast<int32_t>(values.size()));
  out_.U8(static_cast<uint8_t>(NrbfPrimitiveType::Boolean));
  for (bool value : values) out_.U8(value ? 1 : 0);
}

void NrbfStreamWriter::ClassArrayStart(int32_t id, size_t length,
                                       const NrbfMemberType& elementType) {
  if (elementType.kind != NrbfBinaryType::Class) {
    throw NrbfError("an array of class objects needs a class element type");
  }
  // Called for its effect: a new library's record has to come out before the array record starts.
  // TypeDetails below then finds the id already known.
  Library(elementType.library);
  out_.Record(NrbfRecordType::BinaryArray);
  out_.I32(id);
  out_.U8(0);   // single, not jagged
  out_.I32(1);  // rank
  // Fixed before any slot is written, so the caller must follow with slots that add up to exactly
  // `length`, a null run counting for all its nulls.
  out_.I32(static_cast<int32_t>(length));
  out_.U8(static_cast<uint8_t>(elementType.kind));
  NrbfClassHeader::TypeDetails(out_, elementType, LibraryIds());
}

void NrbfStreamWriter::NullRun(size_t count) {
  out_.NullRun(count);
}

std::vector<uint8_t> NrbfStreamWriter::Finish() {
  out_.Record(NrbfRecordType::MessageEnd);
  return out_.Take();
}

}  // namespace floe
