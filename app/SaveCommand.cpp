#include "app/SaveCommand.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <variant>

#include "nrbf/NrbfError.h"
#include "nrbf/NrbfReader.h"
#include "nrbf/NrbfRecordView.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/FileSystem.h"
#include "platform/scene/BackgroundWriter.h"
#include "progress/CampaignDataCodec.h"
#include "progress/PlayerDataCodec.h"
#include "progress/SaveFormat.h"
#include "progress/SaveRecordJson.h"

namespace floe {
namespace {

using SaveRecord = std::variant<PlayerData, CampaignData>;

// A save holds a few kilobytes (the whole campaign some 4 KB); far larger is no save.
constexpr std::size_t kMaxSaveBytes = 4 * 1024 * 1024;

constexpr const char* kUsage =
    "usage: floe save dump FILE     print the save record as JSON\n"
    "       floe save write FILE    write the record given as JSON on standard input\n"
    "       floe save check FILE    exit 0 if FILE is a readable save, 1 otherwise\n";

// Reads a player or a campaign file, whichever it is; throws with the reason otherwise.
SaveRecord ReadRecord(const std::string& path) {
  std::string why;
  auto text = FileSystem::ReadFileUpTo(path, kMaxSaveBytes, why);
  std::string error;
  if (!text && why == FileSystem::kUnreadable && !AtomicFile(path).Read(error))
    throw std::runtime_error(error);  // with the system's reason
  if (!text) throw std::runtime_error("the file " + why);
  std::vector<uint8_t> bytes(text->begin(), text->end());
  NrbfGraph graph = SaveFormat::AnyReader().Read(bytes);
  std::string root(NrbfRecordView::ClassNameOf(graph, graph.root));
  if (root == "PlayerData") return PlayerDataCodec::FromGraph(graph, graph.root);
  if (root == "CampaignData") return CampaignDataCodec::FromGraph(graph, graph.root);
  throw NrbfError("the root record is " + (root.empty() ? std::string("not a record") : root) +
                  ", not PlayerData or CampaignData");
}

int Dump(const std::string& path, std::ostream& out) {
  SaveRecord record = ReadRecord(path);
  std::visit([&](const auto& data) { out << SaveRecordJson::ToJson(data).dump(2) << '\n'; },
             record);
  return 0;
}

int Check(const std::string& path, std::ostream& out) {
  SaveRecord record = ReadRecord(path);
  out << path << ": readable " << (record.index() == 0 ? "PlayerData" : "CampaignData")
      << " save\n";
  return 0;
}

int Write(const std::string& path, std::istream& in, std::ostream& out) {
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string type;
  std::vector<uint8_t> bytes = SaveRecordJson::BytesFromText(text, type);
  std::string error;
  if (!AtomicFile(path).Replace(bytes, error)) throw std::runtime_error(error);
  out << "wrote " << type << " to " << path << '\n';
  return 0;
}

}  // namespace

bool ParseSaveCommand(const std::vector<std::string>& args, std::ostream& err) {
  bool known = args.size() == 2 &&
               (args[0] == "dump" || args[0] == "check" || args[0] == "write") && !args[1].empty();
  if (!known) err << kUsage;
  return known;
}

int RunSaveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  // Run beside a game in this process, the command sees the files as the game's saves leave them.
  BackgroundWriter::WaitForPendingWrites();
  if (!ParseSaveCommand(args, err)) return 2;
  const std::string& verb = args[0];
  const std::string& path = args[1];
  try {
    if (verb == "dump") return Dump(path, out);
    if (verb == "check") return Check(path, out);
    if (verb == "write") return Write(path, in, out);
  } catch (const NrbfError& e) {
    err << "floe save " << verb << ": " << path << ": not a readable save file: " << e.what()
        << '\n';
    return 1;
  } catch (const std::exception& e) {
    err << "floe save " << verb << ": " << path << ": " << e.what() << '\n';
    return 1;
  }
  return 2;  // not reached: the verb was checked
}

int RunSaveCommand(int argc, char** argv) {
  std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
  return RunSaveCommand(args, std::cin, std::cout, std::cerr);
}

}  // namespace floe
