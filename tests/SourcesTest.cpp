// The catalogs against the keys in the sources, and the platform's layers against its includes.
#include <filesystem>
#include <fstream>
#include <set>

#include "support/Support.h"

namespace {

// The lines of all files below the directory run together in one list, so a caller can't tell
// which file a line came from. Entries that are not regular files yield no lines, and a missing
// directory makes the iterator throw.
std::vector<std::string> LinesBelow(const std::string& directory) {
  std::vector<std::string> lines;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_DIRECTORY "/" + directory)) {
    std::ifstream file(entry.path());
    for (std::string line; entry.is_regular_file() && std::getline(file, line);) lines.push_back(line);
  }
  return lines;
}

// A text that ends in an underscore, such as "RKNMODELINPUT_ERR_", is only the start of a key and
// is left out; "RKNMODELINPUT_ERR_300" counts.
bool IsAKey(const std::string& text) {
  return text.find(' ') == std::string::npos && !text.ends_with('_') &&
         (text.find("_ERR_") != std::string::npos || text.find("_WARNING_") != std::string::npos);
}

TEST(CatalogTest, HasASentenceForEveryKeyInTheSources) {
  int keys = 0;
  for (const char* directory : {"RKNModel", "platform/include", "platform/src"}) {
    for (const std::string& line : LinesBelow(directory)) {
      // For what is absent, find gives npos, the largest value: a line with a comment and no quote
      // is skipped, while one with neither goes on and yields no text.
      if (line.find("//") < line.find('"')) continue;
      std::istringstream pieces(line);
      for (std::string code, text; std::getline(pieces, code, '"') && std::getline(pieces, text, '"');) {
        if (!IsAKey(text)) continue;
        ++keys;
        EXPECT_TRUE(ZOLMsgCatalog::HasMessage(text)) << text;
      }
    }
  }
  // A filter that matched nothing would otherwise pass unnoticed.
  EXPECT_GT(keys, 0);
}

TEST(CatalogTest, HasNoKeyTwice) {
  std::set<std::string> keys;
  for (const std::string& line : LinesBelow("platform/messages")) {
    // One set serves all the catalogs, so a key repeated in another file fails too. A line without
    // " = " is taken whole.
    EXPECT_TRUE(keys.insert(line.substr(0, line.find(" = "))).second) << line;
  }
}

// The rest of the platform reaches the modeler through its headers alone: the kernel's internals are the modeler's.
TEST(LayersTest, OnlyTheModelerIncludesItsKernel) {
  for (const char* area : {"object", "math", "feature", "shape"}) {
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(SOURCE_DIRECTORY "/platform/src/" + std::string(area))) {
      std::ifstream file(entry.path());
      for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
        EXPECT_FALSE(line.starts_with("#include \"modeler/kernel/")) << entry.path().string() << ": " << line;
      }
    }
  }
}

}  // namespace
