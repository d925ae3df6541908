/*
 * Strips the library part from each generic argument of a type name, and builds the full name of a
 * list. One cursor moves forward through the input while accepted text is appended to the output;
 * Type and Arguments call each other for nested generics. A failed parse leaves partial output,
 * which is discarded in favour of the input.
 */
#include "nrbf/NrbfTypeName.h"

namespace floe {
namespace {

// Recursive descent over: name ('[' '[' arg ']' (',' '[' arg ']')* ']')? ('[' ','* ']')*
// where arg is a type name optionally followed by ", library".
class TypeNameParser {
 public:
  explicit TypeNameParser(std::string_view text) : text_(text) {}

  // All the text must be consumed, so a top-level "Goal, Lib" stops at the comma and fails.
  bool Parse(std::string& out) { return Type(out, 0) && pos_ == text_.size(); }

 private:
  static constexpr int kMaxDepth = 16;

  bool At(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

  bool Type(std::string& out, int depth) {
    // The outermost name has depth 0, so 16 nested levels pass and a 17th fails, which bounds the
    // recursion.
    if (depth > kMaxDepth) return false;
    size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != '[' && text_[pos_] != ']' && text_[pos_] != ',')
      ++pos_;
    if (pos_ == start) return false;
    out.append(text_.substr(start, pos_ - start));
    // Two brackets open arguments; "[]" or "[,]" is left for ArraySuffixes.
    if (At('[') && pos_ + 1 < text_.size() && text_[pos_ + 1] == '[') {
      if (!Arguments(out, depth)) return false;
    }
    return ArraySuffixes(out);
  }

  bool Arguments(std::string& out, int depth) {
    out += '[';
    ++pos_;
    for (bool first = true;; first = false) {
      if (!first) {
        if (!At(',')) break;
        out += ',';
        ++pos_;
      }
      if (!At('[')) return false;
      out += '[';
      ++pos_;
      if (!Type(out, depth + 1)) return false;
      while (pos_ < text_.size() && text_[pos_] != ']') {  // the library part is dropped
        if (text_[pos_] == '[') return false;
        ++pos_;
      }
      if (!At(']')) return false;
      out += ']';
      ++pos_;
    }
    if (!At(']')) return false;
    out += ']';
    ++pos_;
    return true;
  }

  bool ArraySuffixes(std::string& out) {
    // One pass per bracket pair: "Goal[][,]" copies "[]", then "[,]".
    while (At('[')) {
      size_t start = pos_++;
      while (At(',') || At('*')) ++pos_;
      if (!At(']')) return false;
      ++pos_;
      out.append(text_.substr(start, pos_ - start));
    }
    return true;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

std::string NrbfTypeNameWithoutLibraries(std::string_view name) {
  std::string out;
  if (TypeNameParser(name).Parse(out)) return out;
  return std::string(name);
}

std::string NrbfListClassName(std::string_view elementClass, std::string_view library) {
  std::string name = "System.Collections.Generic.List`1[[";
  name.append(elementClass);
  name += ", ";
  name.append(library);
  name += "]]";
  return name;
}

}  // namespace floe
