// Versioning: how an old model rebuilds exactly as it was.
//
// Every change of behaviour raises the maximum level of a flag. A feature records the levels that were current when it
// was first built, and its build keeps the older behaviour for as long as the recorded level is below the change.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "modeler/Fwd.h"

/// A flag: a process-wide object, defined once beside the code that reads it.
class ZOLSoftwareModification {
 public:
  ZOLSoftwareModification(std::string_view name, std::string_view guid, int maximumLevel);
  ZOLSoftwareModification(const ZOLSoftwareModification&) = delete;
  ZOLSoftwareModification& operator=(const ZOLSoftwareModification&) = delete;
  ~ZOLSoftwareModification();

  std::string_view GetName() const { return name_; }
  std::string_view GetGuid() const { return guid_; }
  int GetMaximumLevel() const { return maximumLevel_; }

  /// The level that new configurations take: the maximum, unless it was changed.
  int GetCurrentLevel() const { return currentLevel_; }
  void SetCurrentLevel(int level) const { currentLevel_ = level; }

  /// Every flag of the platform and of the loaded libraries.
  static const std::vector<const ZOLSoftwareModification*>& GetAll();

 private:
  friend class ZOLSoftwareConfiguration;

  std::string_view name_, guid_;
  int maximumLevel_;
  mutable int currentLevel_;
  /// Never that of another flag, unlike its address, which a flag made later may take.
  std::uint64_t serial_;
};

/// Levels by the names of their flags.
using ZOLLevels = std::map<std::string, int, std::less<>>;

/// The levels of one feature. It is new until it is stored on the feature.
class ZOLSoftwareConfiguration : public ZOLBaseUnknown {
 public:
  /// `stamps` take the place of the current levels, as if the feature had been made with an older release.
  explicit ZOLSoftwareConfiguration(ZOLLevels stamps = {}) : stamps_(std::move(stamps)) {}

  /// A new configuration records the flag's current level unless it has one already. A stored one does not change.
  void AddModification(const ZOLSoftwareModification& flag);
  /// A new configuration adds the flag first, so a rebuild agrees with the first build. A stored one answers 0 for a
  /// flag that it lacks.
  int GetModificationLevel(const ZOLSoftwareModification& flag);
  void ForceModification(const ZOLSoftwareModification& flag, int level);

  bool IsNew() const { return !stored_; }
  void MarkStored() { stored_ = true; }
  const ZOLLevels& GetLevels() const { return levels_; }

 private:
  ZOLLevels stamps_, levels_;
  /// The levels answered so far, by the flag's serial: a build asks for a few, again at every rebuild, and a walk of
  /// one short block costs less than a search through the map's nodes and names, which a long chain finds cold.
  std::vector<std::pair<std::uint64_t, int>> answered_;
  bool stored_ = false;
};

/// What every operator is given: the levels to honour and the journal to write. Either may be absent.
class ZOLTopData {
 public:
  explicit ZOLTopData(ZOLSoftwareConfiguration_var configuration = {}, ZOLNTXJournalList_var journal = {})
      : configuration_(std::move(configuration)), journal_(std::move(journal)) {}

  const ZOLSoftwareConfiguration_var& GetSoftwareConfiguration() const { return configuration_; }
  const ZOLNTXJournalList_var& GetJournal() const { return journal_; }
  void SetJournal(ZOLNTXJournalList_var journal) { journal_ = std::move(journal); }

  ZOLTopData WithJournal(ZOLNTXJournalList_var journal) const { return ZOLTopData(configuration_, std::move(journal)); }
  ZOLTopData WithoutJournal() const { return ZOLTopData(configuration_); }

 private:
  ZOLSoftwareConfiguration_var configuration_;
  ZOLNTXJournalList_var journal_;
};
