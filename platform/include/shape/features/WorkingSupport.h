// A plane to work in, and the grid that the host shows on it. Neither has geometry of its own.
#pragma once

#include "shape/Datums.h"

class ZOLIRKNCartesianGrid;
class ZOLIRKNWorkingSupport;
class ZOLIRKNWorkingSupportSet;

namespace model {

/// A plane to sketch on, with the origin of its grid at the projection of a point. It refuses a support that is missing
/// or has no geometry.
struct WorkingSupport {
  using Interface = ZOLIRKNWorkingSupport;
  static constexpr ZOLLateType kLateType{"RKNWSupport"};

  Feature support{};
  Feature originElement{};  ///< A point, whose projection is the origin of the grid.
  Feature grid{};           ///< It follows the working support, so it is no input of it.

  auto Fields() { return std::tie(support, originElement); }
};

/// The grid of a working support. It has no build.
struct CartesianGrid {
  using Interface = ZOLIRKNCartesianGrid;
  static constexpr ZOLLateType kLateType{"RKNCartGrid"};
  auto Fields() { return std::tie(); }
};

/// Makes a feature the father of working supports.
struct WorkingSupportSet {
  using Interface = ZOLIRKNWorkingSupportSet;
  auto Fields() { return std::tie(); }
};

}  // namespace model

class ZOLIRKNWorkingSupport : public ZOLInputs<model::WorkingSupport> {
 public:
  ZOLISpecObject_var GetSupport() const { return in_.support; }
  ZOLISpecObject_var GetOriginElement() const { return in_.originElement; }
  ZOLISpecObject_var GetGrid() const { return in_.grid; }
};

class ZOLIRKNCartesianGrid : public ZOLInputs<model::CartesianGrid>, public ZOLIBuild {
 public:
  /// None until the grid has been placed.
  const std::optional<ZOLMathPoint>& GetOrigin() const { return origin_; }
  void SetOrigin(const ZOLMathPoint& origin) { origin_ = origin; }
  /// Forgets where the grid was.
  void Refresh() { origin_.reset(); }

  long Build() override { return S_OK; }

 private:
  std::optional<ZOLMathPoint> origin_;
};

class ZOLIRKNWorkingSupportSet : public ZOLInputs<model::WorkingSupportSet> {};

/// Makes a grid follow its working support.
class ZOLIRKNGridUpdate : public virtual ZOLBaseUnknown {
 public:
  virtual long UpdateGrid(const ZOLBaseUnknown_var& workingSupport) = 0;
};
