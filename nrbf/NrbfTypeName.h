#pragma once
// Class names as the stream spells them. Generic arguments carry the name of the library that
// defines them ("List`1[[Goal, Some.Library, Version=...]]"); readers compare names without
// those library parts, since the library name is the writer's choice.

#include <string>
#include <string_view>

namespace floe {

// "System.Collections.Generic.List`1[[Goal, Lib, Version=1.0]]" → "...List`1[[Goal]]".
// A name that does not parse as a type name is returned unchanged.
std::string NrbfTypeNameWithoutLibraries(std::string_view name);

// The full name of a generic list of `elementClass` defined in `library`.
std::string NrbfListClassName(std::string_view elementClass, std::string_view library);

}  // namespace floe
