// The surfaces between matched curves, before they become faces. On each, u runs from 0 to 1 along its strip, and v is
// the ratio from the first section to the last.
#pragma once

#include "modeler/kernel/adapters/Skinning.h"
#include "modeler/kernel/topology/JournalRecorder.h"
#include "modeler/loft/Matching.h"

namespace kernel::loft {

using Panel = Handle(Geom_BSplineSurface);
/// The panels of one strip, as v rises.
using Column = std::vector<Panel>;

struct Panels {
  std::vector<Column> columns;  ///< One for each strip.
  double error = 0;             ///< How far they may be from what they stand for.

  void Add(const Skin& column) {
    columns.push_back(column.surfaces);
    error = std::max(error, column.error);
  }
  const Panel& At(std::size_t strip, double v) const;
  /// The section at v, one piece for each strip.
  Sections Cut(double v) const;
};

/// The degree across the sections: a higher one swings between sections that are unevenly spaced.
inline constexpr int kLoftDegree = 3;

/// The pieces of a strip as curves of one form, on which equal parameters correspond.
struct Rows {
  Sections curves;
  double error = 0;
};
/// Segments, or arcs of one angle, as they are. None for any other strip.
std::optional<Rows> ExactRows(const Strip& strip);
/// Curves that are not rational and run evenly.
Rows FittedRows(const Strip& strip);

/// The column through the ribs at each fraction of a strip, one rib for each panel.
Skin FitRibs(const std::function<Sections(double)>& ribsAt);

/// Of a panel's curve of constant u or v.
inline Section SectionOfIso(const Handle(Geom_Curve) & iso) {
  return SectionOf(Handle(Geom_BSplineCurve)::DownCast(iso));
}

/// Adds a function of the parameter to a curve that is not rational; exactly, if the curve's form can express it.
void Displace(Section& curve, const std::function<ZOLMathVector(double)>& displacement);

struct SectionMeasure {
  ZOLMathPoint center;  ///< Of the outline.
  ZOLMathVector area;   ///< Along the normal. An open section is closed by its chord.
};
SectionMeasure Measure(const Sections& pieces);

/// Whether the normal turns over between two neighbouring samples.
bool IsTwisted(const Panels& panels);

/// The shell of the panels, each explained by the edges of its strip. Raises when two columns do not meet.
TopoDS_Shape MakeShell(const Panels& panels, const Matching& matching, JournalRecorder& recorder);

}  // namespace kernel::loft
