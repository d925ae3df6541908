#pragma once
#include <cstdint>

#include "nrbf/NrbfGraph.h"
#include "nrbf/NrbfOutput.h"

namespace floe {

// What the graph writer and the stream writer both put in a class record after its id: the
// class name, the member names, their binary types, each member's type details, and the
// library id of a non-system class. `library` gives the id of a library by name; the writers
// have met every library of the layout before they write it.
struct NrbfClassHeader {
  template <class LibraryId>
  static void Write(NrbfOutput& out, const NrbfClassLayout& layout, bool system, int32_t libraryId,
                    LibraryId&& library) {
    out.String(layout.name);
    out.I32(static_cast<int32_t>(layout.members.size()));
    for (const auto& member : layout.members) out.String(member.name);
    for (const auto& member : layout.members) out.U8(static_cast<uint8_t>(member.type.kind));
    for (const auto& member : layout.members) TypeDetails(out, member.type, library);
    if (!system) out.I32(libraryId);
  }

  // The extra bytes a member or array element of this binary type carries.
  template <class LibraryId>
  static void TypeDetails(NrbfOutput& out, const NrbfMemberType& type, LibraryId&& library) {
    switch (type.kind) {
      case NrbfBinaryType::Primitive:
      case NrbfBinaryType::PrimitiveArray:
        out.U8(static_cast<uint8_t>(type.primitive));
        break;
      case NrbfBinaryType::SystemClass:
        out.String(type.className);
        break;
      case NrbfBinaryType::Class:
        out.String(type.className);
        out.I32(library(type.library));
        break;
      default:
        break;
    }
  }
};

}  // namespace floe
