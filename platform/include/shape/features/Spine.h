#pragma once

#include "feature/Feature.h"
#include "modeler/TopSpine.h"

class ZOLIRKNSpine;

namespace model {

/// A curve that is normal to the planes of the sections, or the mean of the guides. Refuses sections together with
/// guides; a start point with guides, or a start that is no point; a straight or non-planar section; two successive
/// sections in one plane; a parallel section behind the one before; a spine that reaches the line where two sections
/// meet; an infinite guide.
struct Spine {
  using Interface = ZOLIRKNSpine;
  static constexpr ZOLLateType kLateType{"RKNSpine"};

  Features sections{};
  Feature startTangent{}, endTangent{};  ///< The surfaces on which the first and the last section lie.
  Features guides{};
  Feature startPoint{};
  ZOLIQBLTopSpine::Orientation orientation = ZOLIQBLTopSpine::Orientation::kAutomatic;

  auto Fields() { return std::tie(sections, startTangent, endTangent, guides, startPoint); }
};

}  // namespace model

class ZOLIRKNSpine : public ZOLInputs<model::Spine> {
 public:
  /// The sections of the spine, in order.
  struct Sections {
    ZOLListValZOLISpecObject_var sections;
    ZOLISpecObject_var startTangent, endTangent;
  };
  Sections GetSections() const { return {in_.sections, in_.startTangent, in_.endTangent}; }
  const ZOLListValZOLISpecObject_var& GetGuides() const { return in_.guides; }
  ZOLISpecObject_var GetOptionalElement() const { return in_.startPoint; }
  ZOLIQBLTopSpine::Orientation GetOrientation() const { return in_.orientation; }
};
