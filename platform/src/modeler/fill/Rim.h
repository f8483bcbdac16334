// A loop of a fill as one closed wire.
#pragma once

#include "modeler/Fill.h"
#include "modeler/kernel/topology/JournalRecorder.h"

namespace kernel::fill {

struct RimEdge {
  TopoDS_Edge edge;    ///< Oriented as the loop runs.
  TopoDS_Edge origin;  ///< The edge that was given.
  const ZOLFillBorder* border;
  ZOLFillDeviation pull{};  ///< How far, and where, it was moved to close a gap.

  bool IsTangent() const { return border->support && border->continuity >= ZOLContinuityOrder::kTangency; }
};
using Rim = std::vector<RimEdge>;

/// Turns the wires to follow each other and closes their gaps. One wider than `widestGap` raises a located error.
Rim MakeRim(const ZOLFillLoop& loop, double widestGap, JournalRecorder& recorder);

Shapes EdgesOf(const Rim& rim);
TopoDS_Wire WireOf(const Shapes& edges);

/// An input error with one diagnosis, located on a copy of the border's wire.
ZOLTopOpInError BorderError(std::string_view key, const ZOLFillBorder& border);

}  // namespace kernel::fill
