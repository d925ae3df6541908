#pragma once
// Building blocks of the MS-NRBF binary object stream: record kinds, member kinds and primitive
// values. Numbers are the ones the stream carries.

#include <cstdint>
#include <string_view>

namespace floe {

enum class NrbfRecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

// How a class member (or an array element) is declared.
enum class NrbfBinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class NrbfPrimitiveType : uint8_t {
  None = 0,  // not a primitive; used where no primitive type applies
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// True for the primitive types a member or array may hold as raw values.
bool IsNrbfValuePrimitive(uint8_t code);

// Encoded size of a fixed-size primitive, 0 for Char and Decimal (variable length).
int NrbfPrimitiveSize(NrbfPrimitiveType type);

const char* NrbfPrimitiveName(NrbfPrimitiveType type);

// One primitive value. Fixed-size values keep their little-endian bits; Char keeps its UTF-16
// code unit in `bits`; Decimal keeps its text form in `text`, a view into text its graph keeps.
struct NrbfPrimitive {
  NrbfPrimitiveType type = NrbfPrimitiveType::Int32;
  uint64_t bits = 0;
  std::string_view text;

  static NrbfPrimitive Int32(int32_t value);
  static NrbfPrimitive Boolean(bool value);
  static NrbfPrimitive UInt64(uint64_t value);
  bool operator==(const NrbfPrimitive&) const = default;
};

// The declared type of a member or of an array's elements. The names are views: into the bytes
// of the graph that was read, or into text that outlives the graph (a class layout's own).
struct NrbfMemberType {
  NrbfBinaryType kind = NrbfBinaryType::Object;
  NrbfPrimitiveType primitive = NrbfPrimitiveType::None;  // Primitive and PrimitiveArray
  std::string_view className;                             // SystemClass and Class
  std::string_view library;                               // Class only

  static NrbfMemberType Primitive(NrbfPrimitiveType type);
  static NrbfMemberType PrimitiveArray(NrbfPrimitiveType type);
  static NrbfMemberType String();
  static NrbfMemberType SystemClass(std::string_view name);
  static NrbfMemberType Class(std::string_view name, std::string_view library);
  bool operator==(const NrbfMemberType&) const = default;
};

}  // namespace floe
