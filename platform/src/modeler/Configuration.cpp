/*
 * Keeps a process-wide list of the living flags and, in each configuration, their levels by name.
 * A flag enters the list on construction and leaves it on destruction. A query takes the
 * remembered answer first, then the level by name, which is filled on demand from a stamp or else
 * from the flag's current level.
 */
#include "modeler/Configuration.h"

namespace {

std::vector<const ZOLSoftwareModification*>& AllFlags() {
  static std::vector<const ZOLSoftwareModification*> flags;
  return flags;
}

// Serials start at 1 and are not given again, so an answer remembered for a destroyed flag cannot
// match a later one.
std::uint64_t NextSerial() {
  static std::uint64_t made = 0;
  return ++made;
}

}  // namespace

ZOLSoftwareModification::ZOLSoftwareModification(std::string_view name, std::string_view guid, int maximumLevel)
    : name_(name), guid_(guid), maximumLevel_(maximumLevel), currentLevel_(maximumLevel), serial_(NextSerial()) {
  AllFlags().push_back(this);
}

ZOLSoftwareModification::~ZOLSoftwareModification() { std::erase(AllFlags(), this); }

const std::vector<const ZOLSoftwareModification*>& ZOLSoftwareModification::GetAll() { return AllFlags(); }

void ZOLSoftwareConfiguration::AddModification(const ZOLSoftwareModification& flag) {
  // A stored configuration takes no new flags, so one it does not know reads as level 0.
  if (stored_ || levels_.contains(flag.GetName())) return;
  const auto stamp = stamps_.find(flag.GetName());
  ForceModification(flag, stamp == stamps_.end() ? flag.GetCurrentLevel() : stamp->second);
}

int ZOLSoftwareConfiguration::GetModificationLevel(const ZOLSoftwareModification& flag) {
  // Once asked for, a level changes only when it is forced.
  for (const auto& [known, level] : answered_) {
    if (known == flag.serial_) return level;
  }
  AddModification(flag);
  const auto found = levels_.find(flag.GetName());
  const int level = found == levels_.end() ? 0 : found->second;
  answered_.emplace_back(flag.serial_, level);
  return level;
}

void ZOLSoftwareConfiguration::ForceModification(const ZOLSoftwareModification& flag, int level) {
  levels_[std::string(flag.GetName())] = level;
  // Otherwise the next query would still return the level remembered before the forcing.
  std::erase_if(answered_, [&](const auto& answer) { return answer.first == flag.serial_; });
}
