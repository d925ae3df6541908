/*
 * Classifies primitive codes, gives their sizes and names, and builds typed values and member
 * types. The factories fill the structs in field order and leave fields that don't apply empty,
 * which matters because the defaulted equality compares every field. Names are kept as views, so
 * the text passed in must outlive the result.
 */
#include "nrbf/NrbfTypes.h"

namespace floe {

// Takes the raw byte, so a code can be checked before it is cast to the enum. 0 is None and 4 has
// no enumerator; both are refused, as is anything above 16.
bool IsNrbfValuePrimitive(uint8_t code) {
  return code >= 1 && code <= 16 && code != 4;
}

int NrbfPrimitiveSize(NrbfPrimitiveType type) {
  switch (type) {
    case NrbfPrimitiveType::Boolean:
    case NrbfPrimitiveType::Byte:
    case NrbfPrimitiveType::SByte:
      return 1;
    case NrbfPrimitiveType::Int16:
    case NrbfPrimitiveType::UInt16:
      return 2;
    case NrbfPrimitiveType::Int32:
    case NrbfPrimitiveType::UInt32:
    case NrbfPrimitiveType::Single:
      return 4;
    case NrbfPrimitiveType::Int64:
    case NrbfPrimitiveType::UInt64:
    case NrbfPrimitiveType::Double:
    case NrbfPrimitiveType::TimeSpan:
    case NrbfPrimitiveType::DateTime:
      return 8;
    // None and unknown codes also end here, so a size of 0 alone doesn't prove that the type is
    // Char or Decimal.
    default:
      return 0;
  }
}

const char* NrbfPrimitiveName(NrbfPrimitiveType type) {
  switch (type) {
    case NrbfPrimitiveType::Boolean:
      return "Boolean";
    case NrbfPrimitiveType::Byte:
      return "Byte";
    case NrbfPrimitiveType::Char:
      return "Char";
    case NrbfPrimitiveType::Decimal:
      return "Decimal";
    case NrbfPrimitiveType::Double:
      return "Double";
    case NrbfPrimitiveType::Int16:
      return "Int16";
    case NrbfPrimitiveType::Int32:
      return "Int32";
    case NrbfPrimitiveType::Int64:
      return "Int64";
    case NrbfPrimitiveType::SByte:
      return "SByte";
    case NrbfPrimitiveType::Single:
      return "Single";
    case NrbfPrimitiveType::TimeSpan:
      return "TimeSpan";
    case NrbfPrimitiveType::DateTime:
      return "DateTime";
    case NrbfPrimitiveType::UInt16:
      return "UInt16";
    case NrbfPrimitiveType::UInt32:
      return "UInt32";
    case NrbfPrimitiveType::UInt64:
      return "UInt64";
    default:
      return "none";
  }
}

NrbfPrimitive NrbfPrimitive::Int32(int32_t value) {
  // The cast through uint32_t keeps the upper half of the bits zero: -1 becomes
  // 0x00000000FFFFFFFF, where widening the signed value would set all 64 bits.
  return {NrbfPrimitiveType::Int32, static_cast<uint32_t>(value), {}};
}

NrbfPrimitive NrbfPrimitive::Boolean(bool value) {
  return {NrbfPrimitiveType::Boolean, value ? 1u : 0u, {}};
}

NrbfPrimitive NrbfPrimitive::UInt64(uint64_t value) {
  return {NrbfPrimitiveType::UInt64, value, {}};
}

NrbfMemberType NrbfMemberType::Primitive(NrbfPrimitiveType type) {
  return {NrbfBinaryType::Primitive, type, {}, {}};
}

NrbfMemberType NrbfMemberType::PrimitiveArray(NrbfPrimitiveType type) {
  // The primitive type given is that of the elements; the kind alone tells this apart from a
  // single primitive.
  return {NrbfBinaryType::PrimitiveArray, type, {}, {}};
}

NrbfMemberType NrbfMemberType::String() {
  return {NrbfBinaryType::String, NrbfPrimitiveType::None, {}, {}};
}

NrbfMemberType NrbfMemberType::SystemClass(std::string_view name) {
  return {NrbfBinaryType::SystemClass, NrbfPrimitiveType::None, name, {}};
}

NrbfMemberType NrbfMemberType::Class(std::string_view name, std::string_view library) {
  return {NrbfBinaryType::Class, NrbfPrimitiveType::None, name, library};
}

}  // namespace floe
