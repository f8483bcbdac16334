// Clouds of points, which are geometry without topology.
#pragma once

#include <vector>

#include "math/Transformation.h"
#include "modeler/Geometry.h"

class ZOLCldBody : public ZOLGeometry {
 public:
  explicit ZOLCldBody(ZOLGeoFactory_var factory, std::vector<ZOLMathPoint> points = {})
      : ZOLGeometry(std::move(factory)), points_(std::move(points)) {}

  const std::vector<ZOLMathPoint>& GetPoints() const { return points_; }
  /// Copies the points of another cloud.
  void SetCloud(const ZOLCldBody& other) { points_ = other.points_; }

 private:
  std::vector<ZOLMathPoint> points_;
};

/// Makes transformed copies of clouds.
class ZOLTransfoManager {
 public:
  ZOLTransfoManager(const ZOLMathTransformation& transformation, ZOLGeoFactory_var factory)
      : transformation_(transformation), factory_(std::move(factory)) {}

  void Add(const ZOLCldBody_var& cloud) { clouds_.Append(cloud); }
  void Run();
  /// None for a cloud that was not added before Run.
  ZOLCldBody_var ReadImage(const ZOLCldBody_var& cloud) const;

 private:
  ZOLMathTransformation transformation_;
  ZOLGeoFactory_var factory_;
  ZOLList<ZOLCldBody_var> clouds_, images_;
};
