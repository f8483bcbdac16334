// A spine for a sweep or a multi-sections surface.
#pragma once

#include "modeler/Operator.h"

/// Through flat sections it is the smooth curve that is normal to each of their planes in turn: an arc about the line
/// in which two planes meet, or a segment between parallel ones. Of guides it is their mean, at equal ratios.
///
/// It refuses sections together with guides, a start point with guides, a section that does not fix a plane, and a
/// plane that it cannot reach by going on.
class ZOLIQBLTopSpine final : public ZOLIQBLOperatorBase {
 public:
  enum class GuideMode { kAlone = 0, kWithSections = 1 };
  /// How it leaves the first section: by that plane's normal, or the shorter way to the next. With guides, by the
  /// first.
  enum class Orientation { kAgainst = -1, kAutomatic = 0, kAlong = 1 };

  ZOLIQBLTopSpine(Setting setting, ZOLListPtrZOLBody sections)
      : ZOLIQBLOperatorBase(std::move(setting)), sections_(std::move(sections)) {}

  /// A point, at whose projection on the first plane it starts. By default the centre of the first section.
  void SetElement(const ZOLBody_var& start) { Set(start_, start); }
  void SetGuides(const ZOLListPtrZOLBody& guides) { Set(guides_, guides); }
  /// It only repeats whether there are sections.
  void SetGuideMode(GuideMode mode) { Note(mode); }
  void SetOrientation(Orientation orientation) { Set(orientation_, orientation); }

 private:
  ZOLBody_var Compute() override;

  ZOLListPtrZOLBody sections_, guides_;
  ZOLBody_var start_;
  Orientation orientation_ = Orientation::kAutomatic;
};

/// There may be no sections.
ZOLVar<ZOLIQBLTopSpine> ZOLQBLCreateTopSpine(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                             const ZOLListPtrZOLBody& sections);
