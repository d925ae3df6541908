#pragma once
// The save-file peer under mono/, built once per test program: it writes the case files with
// Mono's binary formatter and prints any save file as JSON.

#include <string>

#include "support/TestFiles.h"

namespace floe::testing {

class MonoPeer {
 public:
  // The peer, built and with its case files written under a scratch directory.
  static const MonoPeer& Get();

  // Empty when the peer is usable, else why not (for ASSERT_TRUE(...empty()) << ...).
  const std::string& SetupError() const { return setupError_; }
  // The formatter's file of a case ("campaign-v1" and so on).
  std::string CaseFile(const std::string& name) const;
  test::CommandResult Run(const std::string& args) const;
  std::string ScratchFile(const std::string& name) const { return dir_.File(name); }

 private:
  MonoPeer();
  test::ScratchDir dir_;
  std::string setupError_;
};

}  // namespace floe::testing
