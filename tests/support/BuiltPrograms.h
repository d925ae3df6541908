#pragma once
#include <string>

namespace floe::test {

// The programs of this build, for tests that start them as a player or a designer would.
std::string FloeBinary();
std::string SoundgenBinary();

}  // namespace floe::test
