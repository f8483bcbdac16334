// The working range of the modeler: lengths and coordinates up to ZOLTolerance::kWorkingRange, where the resolution
// holds. Beyond it the kernel answers shapes that it then finds malformed, or takes a time that grows with the size, so
// the modeler refuses such values and shapes instead. Below the resolution it refuses them too: the kernel finds an
// edge of dust or a solid as thin as paint valid, but no later operation can work on it.
#pragma once

#include <functional>
#include <string_view>

#include "modeler/Topology.h"

/// Raises "ModelerInput_ERR_OutOfRange", naming the result of the modeler's operator of that name ("result of the
/// modeler's TopSkin"), when a cell of the body reaches beyond the working range. The bounded shapes on which infinite
/// lines and planes stand are left out. Quick: it reads a bounding box, which may be a little too large. The words are
/// put together only for a result that is refused.
void ZOLCheckResultRange(const ZOLBody& result, std::string_view operatorName);
/// What `make` answers, for geometry made outside an operator, as a datum makes its own: a body is checked against the
/// working range as a result is, naming `what`, and the kernel's exceptions and a lack of memory become the modeler's
/// errors, as they do in an operator's Run.
ZOLGeometry_var ZOLMakeInWorkingRange(std::string_view what, const std::function<ZOLGeometry_var()>& make);

/// What of a result's size is weighed against the resolution. Any operator can leave a short edge, and a body thinner
/// than the resolution whose every edge is long: a profile moved along itself, a fill between two curves that nearly
/// meet, a transformation that flattens.
enum class ZOLResultSizes {
  kNone,
  kEdges,      ///< The operator tells its thickness itself.
  kThickness,  ///< Every edge is known to be long enough.
  kEdgesAndThickness
};

/// Raises "ModelerInput_ERR_ShortEdge" when an edge of the result, other than a pole, is shorter than the resolution,
/// and "ModelerInput_ERR_Thin" when a solid or a sheet is thinner: twice its volume over its area for a solid or a
/// closed sheet, twice its area over the length of its free border for an open one. The words name the result as
/// ZOLCheckResultRange does. Quick for edges whose ends lie apart, and for thickness where sums along the edges of
/// the faces, or a few points on them, show it well above the resolution; only the others are measured.
void ZOLCheckResultSizes(const ZOLBody& result, std::string_view operatorName,
                         ZOLResultSizes sizes = ZOLResultSizes::kEdgesAndThickness);
/// Raises "ModelerInput_ERR_ShortEdge" for an edge of that length, made by `what`.
[[noreturn]] void ZOLRefuseShortEdge(std::string_view what, double length);
/// Raises "ModelerInput_ERR_Thin" for a result of the modeler's operator of that name, of that thickness.
[[noreturn]] void ZOLRefuseThinResult(std::string_view operatorName, double thickness);
