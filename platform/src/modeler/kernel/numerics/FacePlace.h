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
  ZOLMathDirection normal;  ///< Of the oriented face; at a pole or an apex, that of its neighbourhood.
};

FacePlace PlaceOn(const TopoDS_Face& face, const gp_Pnt2d& uv);
/// The place of a shape's faces that is nearest to a point; on the first of several faces. None without a face.
std::optional<FacePlace> NearestFacePlace(const TopoDS_Shape& shape, const ZOLMathPoint& point);

}  // namespace kernel
