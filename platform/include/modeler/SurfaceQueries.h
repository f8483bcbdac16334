// The planes and normals of shells. All of these accept no body and then answer "none".
#pragma once

#include <optional>

#include "modeler/Topology.h"

namespace ZOLRynUtilitiesBody {

/// The plane in which all faces of the body lie within the resolution, oriented like the first.
std::optional<ZOLMathPlane> IsBodyAPlanarShell(const ZOLBody_var& body);
inline bool IsAPlanarSurface(const ZOLBody_var& body) { return IsBodyAPlanarShell(body).has_value(); }

/// The plane of the first face, with its normal as the shell has it; none when that face is not flat.
std::optional<ZOLMathPlane> GetPlaneAndOrientation(const ZOLBody_var& body);
/// The same as geometry, for a body of one face. The factory does not hold it, so it is not to be removed.
ZOLPlane_var GetOrientedPlaneFromMonocellBody(const ZOLBody_var& body);
/// In the middle of the first face's parameters, oriented as the shell is; its first direction follows the first one.
std::optional<ZOLMathPlane> GetMiddleTangentPlane(const ZOLBody_var& body);

/// Moves an infinite plane within itself, so that its origin is the projection of the point. Its face, edges and
/// vertices stay the cells that they were, in journals and in every body that shares them; only the geometry objects
/// that they answer are made anew.
void ChangePlaneOrigin(const ZOLBody_var& plane, const ZOLMathPoint& origin);

}  // namespace ZOLRynUtilitiesBody

/// The normal of a shell, or the outward one of a volume, in the middle of its first face.
std::optional<ZOLMathDirection> ZOLRKNGetNormale(const ZOLBody_var& support);
/// The same where the support is nearest to a point.
std::optional<ZOLMathDirection> ZOLRKNGetNormale(const ZOLBody_var& support, const ZOLMathPoint& point);
/// The same for the first vertex of a body; without one, as without a point.
std::optional<ZOLMathDirection> ZOLRKNGetNormale(const ZOLBody_var& support, const ZOLBody_var& point);
/// Normal x tangent, where a curve on the support is nearest to a point: the direction in the support in which a
/// parallel of orientation +1 moves.
std::optional<ZOLMathDirection> ZOLRKNGetNormale(const ZOLBody_var& support, const ZOLBody_var& curve,
                                                 const ZOLMathPoint& point);
