#include "nrbf/NrbfReader.h"

#include <gtest/gtest.h>

#include <functional>

#include "nrbf/NrbfClassBuilder.h"
#include "nrbf/NrbfError.h"
#include "nrbf/NrbfOutput.h"
#include "nrbf/NrbfWriter.h"

namespace floe {
namespace {

using Type = NrbfPrimitiveType;
using Rec = NrbfRecordType;

const std::set<std::string> kAccepted = {"Root", "Item",
                                         "System.Collections.Generic.List`1[[Item]]"};

// Hand-written streams: a header naming root id 1, one library with id 2, then the records.
class Stream {
 public:
  Stream() {
    out.Record(Rec::SerializedStreamHeader);
    out.I32(1);
    out.I32(-1);
    out.I32(1);
    out.I32(0);
    out.Record(Rec::BinaryLibrary);
    out.I32(2);
    out.String("Lib");
  }
  // A class record "name" with one member "m" of kind `kind` (details not written).
  void ClassHeader(int32_t id, const std::string& name, NrbfBinaryType kind) {
    out.Record(Rec::ClassWithMembersAndTypes);
    out.I32(id);
    out.String(name);
    out.I32(1);
    out.String("m");
    out.U8(static_cast<uint8_t>(kind));
  }
  void ObjectMember(int32_t id, const std::string& name = "Root") {
    ClassHeader(id, name, NrbfBinaryType::Object);
    out.I32(2);
  }
  void Ref(int32_t id) {
    out.Record(Rec::MemberReference);
    out.I32(id);
  }
  void String(int32_t id, const std::string& text) {
    out.Record(Rec::BinaryObjectString);
    out.I32(id);
    out.String(text);
  }
  void ObjectArray(int32_t id, int32_t length) {
    out.Record(Rec::ArraySingleObject);
    out.I32(id);
    out.I32(length);
  }
  std::vector<uint8_t> End() {
    out.Record(Rec::MessageEnd);
    return out.Take();
  }
  NrbfOutput out;
};

NrbfGraph Read(const std::vector<uint8_t>& bytes, NrbfLimits limits = {}) {
  return NrbfReader(kAccepted, limits).Read(bytes);
}

std::string ReadError(const std::vector<uint8_t>& bytes, NrbfLimits limits = {}) {
  try {
    Read(bytes, limits);
  } catch (const NrbfError& e) {
    return e.what();
  }
  return "no error";
}

const NrbfClass& ClassAt(const NrbfGraph& g, const NrbfValue& v) {
  return std::get<NrbfClass>(g.At(std::get<NrbfRef>(v)));
}

const NrbfValue& Member(const NrbfGraph& g, const NrbfValue& v, const char* name) {
  const NrbfClass& c = ClassAt(g, v);
  int index = c.layout->Find(name);
  EXPECT_GE(index, 0) << name;
  return g.Values(c)[index];
}

std::span<const NrbfValue> ArrayAt(const NrbfGraph& g, const NrbfValue& v) {
  return g.Elements(std::get<NrbfArray>(g.At(std::get<NrbfRef>(v))));
}

TEST(NrbfReaderTest, ReadsEveryPrimitiveAndValueKindTheWriterWrites) {
  NrbfGraph graph;
  NrbfClassBuilder root(graph, "Root", "Lib");
  const std::pair<Type, uint64_t> primitives[] = {
      {Type::Boolean, 1},
      {Type::Byte, 0xAB},
      {Type::Char, 0x6F22},
      {Type::Double, 0x400921FB54442D18},
      {Type::Int16, 0x8001},
      {Type::Int32, 0x80000000},
      {Type::Int64, 0x8000000000000001},
      {Type::SByte, 0x80},
      {Type::Single, 0x3FC00000},
      {Type::TimeSpan, 123456789},
      {Type::DateTime, 0x48D1C0B6D1A2B3C4},
      {Type::UInt16, 0xFFFF},
      {Type::UInt32, 0xFFFFFFFF},
      {Type::UInt64, ~uint64_t{0}},
  };
  for (auto [type, bits] : primitives) {
    root.Object(NrbfPrimitiveName(type), NrbfMemberType::Primitive(type),
                NrbfPrimitive{type, bits, {}});
  }
  root.Object("decimal", NrbfMemberType::Primitive(Type::Decimal),
              NrbfPrimitive{Type::Decimal, 0, "-79228162514264337593543950335"});
  root.Object("boxed", NrbfMemberType{}, NrbfPrimitive::Int32(-7));
  root.Object("nothing", NrbfMemberType{}, NrbfNull{});
  root.String("text", "Pingüino 🐧");
  const NrbfValue strings[] = {graph.AddString("a"), NrbfNull{}, graph.AddString("a")};
  root.Object("strings", {NrbfBinaryType::StringArray, {}, {}, {}},
              graph.AddArray(NrbfMemberType::String(), strings));
  graph.root = root.Build();

  std::vector<uint8_t> bytes = NrbfWriter().Write(graph);
  NrbfGraph back = Read(bytes);
  for (auto [type, bits] : primitives) {
    EXPECT_EQ(std::get<NrbfPrimitive>(Member(back, back.root, NrbfPrimitiveName(type))),
              (NrbfPrimitive{type, bits, {}}))
        << NrbfPrimitiveName(type);
  }
  EXPECT_EQ(std::get<NrbfPrimitive>(Member(back, back.root, "decimal")).text,
            "-79228162514264337593543950335");
  EXPECT_EQ(std::get<NrbfPrimitive>(Member(back, back.root, "boxed")), NrbfPrimitive::Int32(-7));
  EXPECT_TRUE(std::holds_alternative<NrbfNull>(Member(back, back.root, "nothing")));
  auto text = std::get<NrbfRef>(Member(back, back.root, "text"));
  EXPECT_EQ(std::get<NrbfString>(back.At(text)).value, "Pingüino 🐧");
  auto array = ArrayAt(back, Member(back, back.root, "strings"));
  ASSERT_EQ(array.size(), 3u);
  EXPECT_TRUE(std::holds_alternative<NrbfNull>(array[1]));
  // The repeated string is written once and then referred to: both slots name one object.
  EXPECT_EQ(array[0], array[2]);
  EXPECT_EQ(std::get<NrbfString>(back.At(std::get<NrbfRef>(array[0]))).value, "a");
}

TEST(NrbfReaderTest, NullRunsUseTheShortestRecordAndReadBackAsSlots) {
  struct Case {
    size_t nulls;
    std::vector<uint8_t> record;
  };
  const Case cases[] = {
      {1, {10}},
      {2, {13, 2}},
      {255, {13, 255}},
      {256, {14, 0, 1, 0, 0}},
      {70000, {14, 0x70, 0x11, 0x01, 0}},
  };
  for (const auto& c : cases) {
    NrbfGraph graph;
    std::vector<NrbfValue> nulls(c.nulls, NrbfNull{});
    NrbfRef items = graph.AddArray(NrbfMemberType::Class("Item", "Lib"), nulls);
    graph.root = NrbfClassBuilder(graph, "Root", "Lib")
                     .Object("items", NrbfMemberType::Class("Item[]", "Lib"), items)
                     .Build();
    std::vector<uint8_t> bytes = NrbfWriter().Write(graph);
    // The run is the last thing before the message end.
    std::vector<uint8_t> tail(bytes.end() - 1 - c.record.size(), bytes.end() - 1);
    EXPECT_EQ(tail, c.record) << c.nulls;
    NrbfGraph back = Read(bytes);
    EXPECT_EQ(ArrayAt(back, Member(back, back.root, "items")).size(), c.nulls);
  }
}

TEST(NrbfReaderTest, FollowsReferencesToObjectsAndStringsDefinedLater) {
  Stream s;
  s.ObjectMember(1);
  s.Ref(5);  // the array comes after the root
  s.ObjectArray(5, 2);
  s.Ref(7);  // a string defined at top level later still
  s.Ref(1);  // and a cycle back to the root
  s.String(7, "late");
  NrbfGraph g = Read(s.End());
  auto array = ArrayAt(g, Member(g, g.root, "m"));
  EXPECT_EQ(std::get<NrbfString>(g.At(std::get<NrbfRef>(array[0]))).value, "late");
  EXPECT_EQ(std::get<NrbfRef>(array[1]), g.root);
}

TEST(NrbfReaderTest, ReusesClassMetadataAndAcceptsAnyLibraryName) {
  NrbfGraph graph;
  std::vector<NrbfValue> entries(3);
  for (int i = 0; i < 3; ++i) {
    entries[i] = NrbfClassBuilder(graph, "Item", "Any.Library, Version=9.9").Int32("v", i).Build();
  }
  NrbfRef list = AddNrbfList(graph, "Item", "Any.Library, Version=9.9", entries);
  graph.root = NrbfClassBuilder(graph, "Root", "Any.Library, Version=9.9")
                   .Object("list", NrbfMemberType::SystemClass("L"), list)
                   .Build();
  NrbfGraph back = Read(NrbfWriter().Write(graph));
  const NrbfClass& listObject = ClassAt(back, Member(back, back.root, "list"));
  EXPECT_EQ(listObject.layout->name,
            "System.Collections.Generic.List`1[[Item, Any.Library, Version=9.9]]");
  auto items = ArrayAt(back, back.Values(listObject)[0]);
  ASSERT_EQ(items.size(), 4u);  // capacity 4 for three entries
  for (int i = 0; i < 3; ++i) {
    const NrbfClass& item = ClassAt(back, items[i]);
    EXPECT_EQ(item.layout->library, "Any.Library, Version=9.9");
    EXPECT_EQ(std::get<NrbfPrimitive>(back.Values(item)[0]), NrbfPrimitive::Int32(i));
  }
  // Objects of one class share the layout read from its single full class record.
  EXPECT_EQ(ClassAt(back, items[0]).layout, ClassAt(back, items[2]).layout);
}

struct BadStream {
  const char* name;
  std::function<std::vector<uint8_t>()> bytes;
  const char* error;
};

TEST(NrbfReaderTest, RejectsMalformedAndForeignStreamsWithAClearError) {
  const BadStream cases[] = {
      {"empty", [] { return std::vector<uint8_t>{}; }, "stream ends early"},
      {"no header",
       [] {
         return std::vector<uint8_t>{12, 0, 0};
       },
       "no header"},
      {"wrong version",
       [] {
         NrbfOutput o;
         o.U8(0), o.I32(1), o.I32(-1), o.I32(2), o.I32(0);
         return o.Take();
       },
       "unsupported stream version"},
      {"class not accepted",
       [] {
         Stream s;
         s.ObjectMember(1, "System.Diagnostics.Process");
         s.out.Record(Rec::ObjectNull);
         return s.End();
       },
       "class 'System.Diagnostics.Process' is not accepted"},
      {"array of a class not accepted",
       [] {
         Stream s;
         s.out.Record(Rec::BinaryArray), s.out.I32(1), s.out.U8(0), s.out.I32(1), s.out.I32(0);
         s.out.U8(4), s.out.String("Evil"), s.out.I32(2);
         return s.End();
       },
       "class 'Evil' is not accepted"},
      {"undefined reference",
       [] {
         Stream s;
         s.ObjectMember(1);
         s.Ref(9);
         return s.End();
       },
       "reference to undefined object 9"},
      {"id defined twice",
       [] {
         Stream s;
         s.ObjectMember(1);
         s.String(1, "x");
         return s.End();
       },
       "object id 1 defined twice"},
      {"unknown class metadata",
       [] {
         Stream s;
         s.out.Record(Rec::ClassWithId), s.out.I32(1), s.out.I32(40);
         return s.End();
       },
       "class metadata 40 unknown"},
      {"unknown library",
       [] {
         Stream s;
         s.ClassHeader(1, "Root", NrbfBinaryType::Object);
         s.out.I32(77);
         return s.End();
       },
       "unknown library id 77"},
      {"class without member types",
       [] {
         Stream s;
         s.out.Record(Rec::ClassWithMembers), s.out.I32(1), s.out.String("Root");
         return s.End();
       },
       "without member types"},
      {"root missing",
       [] {
         Stream s;
         s.String(4, "not the root");
         return s.End();
       },
       "root object 1 is not in the stream"},
      {"null run overruns its array",
       [] {
         Stream s;
         s.ObjectArray(1, 2);
         s.out.Record(Rec::ObjectNullMultiple256), s.out.U8(3);
         return s.End();
       },
       "overruns its array"},
      {"empty null run",
       [] {
         Stream s;
         s.ObjectArray(1, 2);
         s.out.Record(Rec::ObjectNullMultiple256), s.out.U8(0);
         return s.End();
       },
       "empty run of nulls"},
      {"null run among members",
       [] {
         Stream s;
         s.ObjectMember(1);
         s.out.Record(Rec::ObjectNullMultiple256), s.out.U8(2);
         return s.End();
       },
       "run of nulls in the members"},
      {"negative array length",
       [] {
         Stream s;
         s.ObjectArray(1, -1);
         return s.End();
       },
       "negative array length"},
      {"primitive array longer than the stream",
       [] {
         Stream s;
         s.out.Record(Rec::ArraySinglePrimitive), s.out.I32(1), s.out.I32(1000), s.out.U8(8);
         return s.End();
       },
       "exceeds the bytes left"},
      {"string longer than the stream",
       [] {
         Stream s;
         s.out.Record(Rec::BinaryObjectString), s.out.I32(1), s.out.U8(0xFF), s.out.U8(0x7F);
         return s.End();
       },
       "exceeds the bytes left"},
      {"member count larger than the stream",
       [] {
         Stream s;
         s.out.Record(Rec::ClassWithMembersAndTypes), s.out.I32(1), s.out.String("Root");
         s.out.I32(0x7FFFFFFF);
         return s.End();
       },
       "exceeds the bytes left"},
      {"invalid primitive type",
       [] {
         Stream s;
         s.out.Record(Rec::ArraySinglePrimitive), s.out.I32(1), s.out.I32(0), s.out.U8(18);
         return s.End();
       },
       "invalid primitive type 18"},
      {"rectangular array",
       [] {
         Stream s;
         s.out.Record(Rec::BinaryArray), s.out.I32(1), s.out.U8(2), s.out.I32(2);
         return s.End();
       },
       "not supported"},
      {"record out of place",
       [] {
         Stream s;
         s.Ref(1);
         return s.End();
       },
       "unexpected record type 9 at top level"},
      {"no message end",
       [] {
         Stream s;
         s.String(1, "root");
         return s.out.Take();
       },
       "stream ends early"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(ReadError(c.bytes()).find(c.error), std::string::npos)
        << c.name << ": " << ReadError(c.bytes());
  }
}

TEST(NrbfReaderTest, DeepNestingStopsAtTheDepthLimit) {
  Stream s;
  for (int depth = 0; depth < 1000; ++depth) s.ObjectMember(depth + 10);
  s.out.Record(Rec::ObjectNull);
  std::vector<uint8_t> bytes = s.End();
  EXPECT_NE(ReadError(bytes).find("nested too deeply"), std::string::npos);
}

TEST(NrbfReaderTest, NullRunsCannotInflateTheGraphBeyondTheLimit) {
  Stream s;
  s.ObjectArray(1, 0x7FFFFFFF);
  s.out.Record(Rec::ObjectNullMultiple), s.out.I32(0x7FFFFFFF);
  std::vector<uint8_t> bytes = s.End();
  EXPECT_NE(ReadError(bytes).find("too many values"), std::string::npos);
  NrbfLimits small{64, 100};
  Stream t;
  t.ObjectArray(1, 101);
  t.out.Record(Rec::ObjectNullMultiple), t.out.I32(101);
  EXPECT_NE(ReadError(t.End(), small).find("too many values"), std::string::npos);
}

TEST(NrbfReaderTest, EveryTruncationOfAValidStreamIsAnError) {
  NrbfGraph graph;
  const NrbfValue slots[] = {NrbfClassBuilder(graph, "Item", "Lib").String("s", "é").Build(),
                             NrbfNull{}, NrbfNull{}};
  NrbfRef items = graph.AddArray(NrbfMemberType::Class("Item", "Lib"), slots);
  graph.root = NrbfClassBuilder(graph, "Root", "Lib")
                   .Object("items", NrbfMemberType::Class("Item[]", "Lib"), items)
                   .UInt64("t", 42)
                   .Build();
  std::vector<uint8_t> bytes = NrbfWriter().Write(graph);
  ASSERT_NO_THROW(Read(bytes));
  for (size_t size = 0; size < bytes.size(); ++size) {
    std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + size);
    EXPECT_THROW(Read(cut), NrbfError) << "cut at " << size;
  }
}

TEST(NrbfReaderTest, InvalidUtf8IsReplacedNotPassedOn) {
  Stream s;
  s.out.Record(Rec::BinaryObjectString), s.out.I32(1);
  s.out.String(std::string("ok\xC3(\xF0\x9F\x90", 7));
  NrbfGraph g = Read(s.End());
  EXPECT_EQ(std::get<NrbfString>(g.At(g.root)).value, "ok\xEF\xBF\xBD(\xEF\xBF\xBD");
}

}  // namespace
}  // namespace floe
