/*
 * Turns a chain of member calls into a finished class layout, then encodes the part of its class
 * record that stays the same from stream to stream. The typed calls all go through Member, which
 * copies the texts into the layout, and the order of calls becomes the member order. Build must
 * come last, because the encoded record covers just the members present at that moment. The list
 * functions at the end use the same builder for the three fields of a generic list.
 */
#include "nrbf/NrbfLayoutBuilder.h"

#include "nrbf/NrbfOutput.h"
#include "nrbf/NrbfTypeName.h"

namespace floe {

// made_ is declared before layout_ in the class, so it is already set when the reference is bound
// to what it points at.
NrbfLayoutBuilder::NrbfLayoutBuilder(std::string_view className, std::string_view library)
    : made_(std::make_unique<NrbfClassLayout>()), layout_(*made_) {
  layout_.name = layout_.Own(std::string(className));
  layout_.library = library.empty() ? std::string_view{} : layout_.Own(std::string(library));
}

NrbfLayoutBuilder::NrbfLayoutBuilder(NrbfClassLayout& target, std::string_view className,
                                     std::string_view library)
    : layout_(target) {
  layout_.name = layout_.Own(std::string(className));
  layout_.library = library.empty() ? std::string_view{} : layout_.Own(std::string(library));
}

NrbfLayoutBuilder& NrbfLayoutBuilder::Member(std::string_view member, const NrbfMemberType& type) {
  // The copy still views the caller's texts. Those that are not empty are replaced below, so the
  // caller may pass temporaries.
  NrbfMemberType kept = type;
  if (!type.className.empty()) kept.className = layout_.Own(std::string(type.className));
  if (!type.library.empty()) kept.library = layout_.Own(std::string(type.library));
  layout_.members.push_back({layout_.Own(std::string(member)), kept});
  return *this;
}

NrbfLayoutBuilder& NrbfLayoutBuilder::Int32(std::string_view member) {
  return Member(member, NrbfMemberType::Primitive(NrbfPrimitiveType::Int32));
}

NrbfLayoutBuilder& NrbfLayoutBuilder::Boolean(std::string_view member) {
  return Member(member, NrbfMemberType::Primitive(NrbfPrimitiveType::Boolean));
}

NrbfLayoutBuilder& NrbfLayoutBuilder::UInt64(std::string_view member) {
  return Member(member, NrbfMemberType::Primitive(NrbfPrimitiveType::UInt64));
}

NrbfLayoutBuilder& NrbfLayoutBuilder::String(std::string_view member) {
  return Member(member, NrbfMemberType::String());
}

NrbfLayoutBuilder& NrbfLayoutBuilder::Int32Array(std::string_view member) {
  return Member(member, NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Int32));
}

NrbfLayoutBuilder& NrbfLayoutBuilder::BooleanArray(std::string_view member) {
  return Member(member, NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Boolean));
}

namespace {

// The class record after its id, as NrbfStreamWriter and NrbfWriter write it.
void EncodeRecordBody(NrbfClassLayout& layout) {
  NrbfOutput out;
  std::vector<uint32_t> slots;
  // Notes the offset of a library id before writing 0 in its place, so that a writer can patch in
  // the id its stream uses.
  auto slot = [&] {
    slots.push_back(static_cast<uint32_t>(out.Size()));
    out.I32(0);
  };
  out.String(layout.name);
  out.I32(static_cast<int32_t>(layout.members.size()));
  for (const auto& member : layout.members) out.String(member.name);
  // The record groups its parts: all names, then all kinds, then the extra type details, hence
  // three passes over the members. Class A of library L with one member x of class B puts the
  // member's library id at offset 11 (2 + 4 + 2 + 1 + 2) and the class's own at 15.
  for (const auto& member : layout.members) out.U8(static_cast<uint8_t>(member.type.kind));
  for (const auto& member : layout.members) {
    switch (member.type.kind) {
      case NrbfBinaryType::Primitive:
      case NrbfBinaryType::PrimitiveArray:
        out.U8(static_cast<uint8_t>(member.type.primitive));
        break;
      case NrbfBinaryType::SystemClass:
        out.String(member.type.className);
        break;
      case NrbfBinaryType::Class:
        out.String(member.type.className);
        slot();
        break;
      // The remaining kinds are fully told by their kind byte and add nothing here.
      default:
        break;
    }
  }
  if (!layout.library.empty()) slot();
  layout.recordBody = out.Take();
  layout.librarySlots = std::move(slots);
}

}  // namespace

std::unique_ptr<NrbfClassLayout> NrbfLayoutBuilder::Build() {
  std::string plain = NrbfTypeNameWithoutLibraries(layout_.name);
  layout_.plainName = plain == layout_.name ? layout_.name : layout_.Own(std::move(plain));
  EncodeRecordBody(layout_);
  // Null when building into a caller's target, as made_ was never set. Otherwise ownership leaves
  // the builder, which should not be used afterwards.
  return std::move(made_);
}

// `target` must start without members, because the library text is taken from members[0], expected
// to be `_items`. The returned type views texts owned by `target` and must not outlive it.
NrbfMemberType FillNrbfListLayout(NrbfClassLayout& target, std::string_view elementClass,
                                  std::string_view library) {
  std::string items = std::string(elementClass) + "[]";
  NrbfLayoutBuilder(target, NrbfListClassName(elementClass, library), "")
      .Member("_items", NrbfMemberType::Class(items, library))
      .Int32("_size")
      .Int32("_version")
      .Build();
  return NrbfMemberType::Class(target.Own(std::string(elementClass)),
                               target.members[0].type.library);
}

NrbfListLayout MakeNrbfListLayout(std::string_view elementClass, std::string_view library) {
  // The layout sits on the heap, so the views in elementType stay valid when the pair is moved.
  NrbfListLayout list{std::make_unique<NrbfClassLayout>(), {}};
  list.elementType = FillNrbfListLayout(*list.layout, elementClass, library);
  return list;
}

}  // namespace floe
