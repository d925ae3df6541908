#pragma once
// Writes an NrbfGraph as one MS-NRBF message, laid out the way the .NET binary formatter lays
// it out, so either side reads the other's files byte for byte:
//  - the header names the root's object id; ids are handed out in order of first reference,
//    and, as the .NET writer does, every lookup of an already known object uses up a number;
//  - each library record comes just before the first record that needs it;
//  - the first object of a class carries its full class record (member names and types), later
//    objects of the same class refer to that record by id;
//  - a string is written in place at its first reference and referred to after that;
//  - every other referenced object is written after the object referring to it, in order of
//    first reference (breadth first), and referred to by its object id;
//  - consecutive null array slots are written as one null run.

#include <cstdint>
#include <vector>

#include "nrbf/NrbfGraph.h"

namespace floe {

class NrbfWriter {
 public:
  std::vector<uint8_t> Write(const NrbfGraph& graph) const;
};

}  // namespace floe
