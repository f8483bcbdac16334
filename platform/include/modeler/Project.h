// Projection of points and curves on curves and surfaces.
#pragma once

#include <optional>
#include <unordered_map>

#include "modeler/Operator.h"

/// Projects along a direction, in both its senses, or else along the normals of the support.
///
/// Each solution is a domain of new cells; the nearest comes first, and wires run like the element. What falls outside
/// the support is cut off, and when nothing is left there is no result. A normal projection gives the near side of each
/// face or edge only. Lines and circles come out as such. Refuses to project surfaces, and curves on a curve along a
/// direction.
class ZOLIQBLHybProject : public ZOLIQBLOperatorBase {
 public:
  enum class ProjectionOption { kWithinSupport = 0 };

  ZOLIQBLHybProject(Setting setting, ZOLBody_var element, ZOLBody_var support, std::optional<ZOLMathVector> direction)
      : ZOLIQBLOperatorBase(std::move(setting)),
        element_(std::move(element)),
        support_(std::move(support)),
        direction_(direction) {}

  /// What falls outside the support is always cut off, which is all that this asks for.
  void SetProjectionOption(ProjectionOption option) { Note(option); }

  /// The least distance by which the element was moved to give that domain of the result.
  double GetDomainDistance(const ZOLDomain_var& domain) const { return distances_.at(domain); }

 protected:
  bool nearestOnly_ = false;

 private:
  ZOLBody_var Compute() override;

  ZOLBody_var element_, support_;
  std::optional<ZOLMathVector> direction_;
  std::unordered_map<ZOLDomain_var, double> distances_;
};

class ZOLIQBLTopSmartProject final : public ZOLIQBLHybProject {
 public:
  using ZOLIQBLHybProject::ZOLIQBLHybProject;

  /// Keeps only the nearest image of each point of the element, so a curve stops at the outline of its support.
  void SetSmartOption(bool nearestOnly) { Set(nearestOnly_, nearestOnly); }
};

ZOLVar<ZOLIQBLHybProject> ZOLQBLCreateTopProject(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                 const ZOLBody_var& element, const ZOLBody_var& support,
                                                 const std::optional<ZOLMathVector>& direction = {});
/// In this modeler the same computation, under a name of its own.
ZOLVar<ZOLIQBLHybProject> ZOLQBLCreateTopProjectTrapError(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                          const ZOLBody_var& element, const ZOLBody_var& support,
                                                          const std::optional<ZOLMathVector>& direction = {});
ZOLVar<ZOLIQBLTopSmartProject> ZOLQBLCreateTopSmartProject(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLBody_var& element, const ZOLBody_var& support,
                                                           const std::optional<ZOLMathVector>& direction = {});

enum class ZOLProjectionSolutions { kNearest = 0, kAll = 1 };

namespace ZOLRynUtilitiesOperators {

/// Runs a normal projection.
ZOLBody_var Project(const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLBody_var& element,
                    const ZOLBody_var& support, ZOLProjectionSolutions solutions);

}  // namespace ZOLRynUtilitiesOperators

/// Gives each edge of a wire the smoothest of its representations. Edges of this modeler have but one, so the answer is
/// the wire itself.
class ZOLIQBLTopMostContinuousGeoInWire final : public ZOLIQBLOperatorBase {
 public:
  ZOLIQBLTopMostContinuousGeoInWire(Setting setting, ZOLBody_var wire)
      : ZOLIQBLOperatorBase(std::move(setting)), wire_(std::move(wire)) {}

 private:
  ZOLBody_var Compute() override { return wire_; }

  ZOLBody_var wire_;
};

ZOLVar<ZOLIQBLTopMostContinuousGeoInWire> ZOLQBLCreateTopMostContinuousGeoInWireOperator(
    const ZOLGeoFactory_var& factory, const ZOLTopData& data, const ZOLBody_var& wire, const ZOLBody_var& support);
