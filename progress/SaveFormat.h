#pragma once
// Names the save files carry: the library every record class belongs to, the classes a save
// file may hold, and the member names of stored properties.

#include <set>
#include <string>
#include <string_view>

#include "nrbf/NrbfReader.h"

namespace floe {

class SaveFormat {
 public:
  // The library named in every record; any name is accepted when reading.
  static const std::string kLibrary;

  static const std::set<std::string>& PlayerClasses();
  static const std::set<std::string>& CampaignClasses();
  static const std::set<std::string>& AllClasses();

  // Readers that accept those classes, made once: reading a file builds no class set.
  static const NrbfReader& PlayerReader();
  static const NrbfReader& CampaignReader();
  static const NrbfReader& AnyReader();

  // The member under which a stored property's value is kept: "<Name>k__BackingField".
  static std::string Property(std::string_view name);
  // A member declared by a base class: "Base+member".
  static std::string Inherited(std::string_view baseClass, std::string_view member);
};

}  // namespace floe
