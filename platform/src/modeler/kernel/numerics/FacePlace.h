#pragma once

#include <optional>

#include <gp_Pnt2d.hxx>

#include "modeler/kernel/topology/Shapes.h"

namespace kernel {

/// A place on a face.
struct FacePlace {
  TopoDS_Face face;  ///< Oriented as in its shell.
  gp_Pnt2d uv;
  ZOLMathPoint point;
  /// The normal of the oriented face; at a pole or an apex, the normal of the face just beside it.
  ZOLMathDirection normal;
};

FacePlace PlaceOn(const TopoDS_Face& face, const gp_Pnt2d& uv);
/// The place on a shape's faces that is nearest to a point, on the first face where several are equally near. None
/// when the shape has no face.
std::optional<FacePlace> NearestFacePlace(const TopoDS_Shape& shape, const ZOLMathPoint& point);

}  // namespace kernel
