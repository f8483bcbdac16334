// The steps of the multi-extract that an extract does not have.
#pragma once

#include <unordered_set>
#include <vector>

#include "extract/Job.h"

namespace rkn::extract {

/// What one constraint has extracted. The body may be empty.
struct Partial {
  int index;
  ZOLBody_var body;
};
using Partials = std::vector<Partial>;

/// Extracts the skins of volume cells. It keeps track of all that were selected, to leave out the faces between them.
class VolumeCells {
 public:
  explicit VolumeCells(BuildRun& run) : run_(run) {}

  /// The faces of the cells that a reference designates. The first complementary request gets those of the owner's
  /// volume cells that no constraint designates, and later ones get nothing.
  ZOLBody_var Extract(const Request& request);

  /// The faces between selected cells that the last extraction could not leave out itself.
  const std::unordered_set<ZOLCell_var>& ExcludedFaces() const { return excluded_; }

 private:
  ZOLListPtrZOLCell Select(const Request& request, const ZOLBody_var& volume);
  void ExcludeSharedFaces();

  BuildRun& run_;
  ZOLListPtrZOLCell selected_;
  std::unordered_set<ZOLCell_var> excluded_;
  bool hasComplement_ = false;
};

/// Writes the journal of a partial result against the body that it was taken from.
void JournalPartial(BuildRun& run, const Partial& partial);

/// The partial results, of which there is at least one, as one body.
ZOLBody_var Assemble(BuildRun& run, const Partials& partials, const std::unordered_set<ZOLCell_var>& excludedFaces);

/// Assembles the result once more if the feature says so. That may fail, and the result then stands.
ZOLBody_var ApplyResultType(BuildRun& run, const ZOLBody_var& result);

}  // namespace rkn::extract
