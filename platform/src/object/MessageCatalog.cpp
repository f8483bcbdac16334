/*
 * Turns a message key and its parameters into a sentence from the catalog files, which are read
 * once, on first use, and kept from then on. BuildMessage looks the key up, preferring the named
 * catalog, and fills the numbered places of the sentence. A missing directory, catalog or key does
 * not fail the caller: the text becomes "No text.", and a missing directory or catalog is noted on
 * the standard error stream.
 */
#include <cstdio>
#include <fstream>
#include <map>
#include <set>

#include "object/Error.h"
#include "object/Installation.h"

namespace {

using Sentences = std::map<std::string, std::string, std::less<>>;
using Catalogs = std::map<std::string, Sentences, std::less<>>;

/// A catalog has a line "key = sentence" for each message.
Sentences ReadCatalog(const std::filesystem::path& path) {
  constexpr std::string_view kSeparator = " = ";
  Sentences sentences;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    // The first separator splits the line, so the sentence itself may hold another. Lines without
    // one are skipped, and the first line for a key wins.
    const auto end = line.find(kSeparator);
    if (end != std::string::npos) sentences.emplace(line.substr(0, end), line.substr(end + kSeparator.size()));
  }
  return sentences;
}

std::filesystem::path CatalogDirectory() { return InstallationDirectory() / "messages"; }

const Catalogs& TheCatalogs() {
  static const Catalogs catalogs = [] {
    Catalogs read;
    std::error_code missing;
    // With the error code, a directory that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(CatalogDirectory(), missing)) {
      // The file name without its extension names the catalog: X.txt becomes X.
      read.emplace(entry.path().stem().string(), ReadCatalog(entry.path()));
    }
    if (missing) {
      std::fprintf(stderr, "ZOLPlatform: there are no message catalogs, as %s cannot be read (%s)\n",
                   CatalogDirectory().c_str(), missing.message().c_str());
    }
    return read;
  }();
  return catalogs;
}

/// A library copied without its catalogs would otherwise give "No text." for every message and never say why.
void TellMissingCatalog(std::string_view catalog) {
  static std::set<std::string, std::less<>> told;
  // Silent when there are no catalogs at all, as TheCatalogs has told that already, and silent
  // after the first note for a name.
  if (TheCatalogs().empty() || TheCatalogs().contains(catalog) || !told.emplace(catalog).second) return;
  std::fprintf(stderr, "ZOLPlatform: there is no message catalog %s.txt in %s\n", std::string(catalog).c_str(),
               CatalogDirectory().c_str());
}

/// The named catalog comes first, but errors often carry a key of another.
const std::string* FindSentence(std::string_view catalog, std::string_view key) {
  const std::string* sentence = nullptr;
  for (const auto& [name, sentences] : TheCatalogs()) {
    const auto found = sentences.find(key);
    // Catalogs come in the order of their names. The first one with the key serves as a fallback,
    // which the named catalog replaces if it has the key too.
    if (found != sentences.end() && (!sentence || name == catalog)) sentence = &found->second;
  }
  return sentence;
}

std::string FillIn(std::string_view sentence, const ZOLMessageParameters& parameters) {
  std::string text;
  std::vector<bool> placed(parameters.size());
  for (std::size_t at = 0; at < sentence.size(); ++at) {
    // Only a brace, one character and a closing brace make a place; other text is copied as it
    // stands.
    if (sentence[at] != '{' || at + 2 >= sentence.size() || sentence[at + 2] != '}') {
      text += sentence[at];
      continue;
    }
    // "{1}" gives index 0. A character below '1' wraps to a huge unsigned number, so the range
    // check catches it as well.
    const auto index = static_cast<std::size_t>(sentence[at + 1] - '1');
    // With the loop's own step this passes all three characters of the place.
    at += 2;
    if (index >= parameters.size()) {
      text += "(unnamed)";
      continue;
    }
    // A feature that is not given has an empty name, which would leave a gap in the sentence.
    text += parameters[index].empty() ? "(none)" : parameters[index];
    placed[index] = true;
  }
  // Parameters without a place are added at the end, so that none is lost: "Cannot open {1}" with
  // A and B gives "Cannot open A (B)".
  std::string rest;
  for (std::size_t index = 0; index < parameters.size(); ++index) {
    if (!placed[index] && !parameters[index].empty()) rest += (rest.empty() ? "" : ", ") + parameters[index];
  }
  return rest.empty() ? text : text + " (" + rest + ")";
}

}  // namespace

std::string ZOLMsgCatalog::BuildMessage(std::string_view catalog, std::string_view key,
                                        const ZOLMessageParameters& parameters) {
  if (key.empty()) return {};
  const std::string* sentence = FindSentence(catalog, key);
  if (!sentence) TellMissingCatalog(catalog);
  return std::string(key) + ": " + FillIn(sentence ? std::string_view(*sentence) : "No text.", parameters);
}

bool ZOLMsgCatalog::HasMessage(std::string_view key) { return FindSentence({}, key) != nullptr; }

std::string BuildFromNum(int number) { return std::to_string(number); }

std::string BuildFromNum(double number) {
  char text[32];
  // Six significant digits at most: 0.5 gives "0.5" and 1234567 gives "1.23457e+06".
  std::snprintf(text, sizeof text, "%g", number);
  return text;
}
