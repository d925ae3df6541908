/*
 * Compiles the C# peer with mcs and runs it under mono as a separate process. The first Get builds
 * it and writes the case files; later calls share that object. A failing step records its reason
 * and ends the setup, so check SetupError before using the rest.
 */
#include "progress/MonoPeer.h"

#include <filesystem>

#include "platform/io/ResourcePath.h"

namespace floe::testing {

const MonoPeer& MonoPeer::Get() {
  static const MonoPeer peer;
  return peer;
}

MonoPeer::MonoPeer() {
  std::filesystem::create_directories(dir_.File("formatter"));
  if (test::RunCommand("command -v mcs >/dev/null && command -v mono >/dev/null").status != 0) {
    setupError_ =
        "mcs or mono is missing: install mono-mcs and mono-runtime (tools/install-deps.sh test)";
    return;
  }
  std::string sources = ResourcePath::SourceDir() + "/tests/progress/mono/";
  // Error output is merged into standard output, so the message below can quote it.
  auto built = test::RunCommand("mcs -nologo -out:" + dir_.File("Floe.exe") + " " + sources +
                                "SaveRecords.cs " + sources + "SavePeer.cs 2>&1");
  if (built.status != 0) {
    setupError_ = "the peer does not compile:\n" + built.output;
    return;
  }
  if (Run("write-cases " + dir_.File("formatter")).status != 0)
    setupError_ = "the peer cannot write its cases";
}

std::string MonoPeer::CaseFile(const std::string& name) const {
  return dir_.File("formatter/" + name + ".qelm");
}

test::CommandResult MonoPeer::Run(const std::string& args) const {
  return test::RunCommand("mono " + dir_.File("Floe.exe") + " " + args);
}

}  // namespace floe::testing
