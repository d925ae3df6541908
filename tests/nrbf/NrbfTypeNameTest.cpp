#include "nrbf/NrbfTypeName.h"

#include <gtest/gtest.h>

namespace floe {
namespace {

TEST(NrbfTypeNameTest, DropsLibraryPartsOfGenericArguments) {
  struct Case {
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {"PlayerData", "PlayerData"},
      {"QuestSaving[]", "QuestSaving[]"},
      {"System.Collections.Generic.List`1[[Goal, Floe, Version=0.0.0.0, Culture=neutral, "
       "PublicKeyToken=null]]",
       "System.Collections.Generic.List`1[[Goal]]"},
      {"System.Collections.Generic.List`1[[Level, Other]]",
       "System.Collections.Generic.List`1[[Level]]"},
      {"System.Collections.Generic.List`1[[Level]]", "System.Collections.Generic.List`1[[Level]]"},
      {"System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[Goal[], Lib]]",
       "System.Collections.Generic.Dictionary`2[[System.String],[Goal[]]]"},
      {"Outer`1[[Inner`1[[Goal, Lib]], Lib]][]", "Outer`1[[Inner`1[[Goal]]]][]"},
      {"Grid[,]", "Grid[,]"},
      // Names that are not type names stay as they are and so match nothing unexpected.
      {"List`1[[Goal, Lib]", "List`1[[Goal, Lib]"},
      {"List`1[[Goal, [Lib]]]", "List`1[[Goal, [Lib]]]"},
      {"Goal, Lib", "Goal, Lib"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NrbfTypeNameWithoutLibraries(c.name), c.expected) << c.name;
  }
}

TEST(NrbfTypeNameTest, DeepNestingIsRefusedNotRecursedWithoutEnd) {
  std::string name;
  for (int i = 0; i < 10000; ++i) name += "A`1[[";
  name += "B";
  for (int i = 0; i < 10000; ++i) name += "]]";
  EXPECT_EQ(NrbfTypeNameWithoutLibraries(name), name);
}

TEST(NrbfTypeNameTest, ListClassNameCarriesTheLibrary) {
  EXPECT_EQ(NrbfListClassName("Goal", "Lib, Version=1.0"),
            "System.Collections.Generic.List`1[[Goal, Lib, Version=1.0]]");
}

}  // namespace
}  // namespace floe
