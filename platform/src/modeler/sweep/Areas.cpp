/*
 * Handles parts of a spine as areas, which are pairs of fractions from 0 to 1 of its length.
 * Limits become merged areas, the areas cut the course's stretches into the runs that remain, and
 * those runs are then searched for twists and corners, which come back as areas again. Stretches
 * count in lengths along the spine, so each crossing between the two multiplies or divides by the
 * spine's length. Cutting out runs needs the areas sorted and free of overlaps, which merging
 * provides.
 */
#include "modeler/sweep/Areas.h"

#include <algorithm>

#include "modeler/kernel/adapters/Guard.h"

// The setback is a fraction like the areas, and a negative one counts as 0. Widening stops at the
// ends: {0.02, 0.5} with 0.05 becomes {0, 0.55}. Neighbours may overlap afterwards, hence the
// merge.
ZOLSweepAreas ZOLRynUtilitiesSweep::GetAreasWithSetback(double setback, ZOLSweepAreas areas) {
  const double widening = std::max(0.0, setback);
  for (ZOLSweepArea& area : areas) {
    area.start = std::max(0.0, area.start - widening);
    area.end = std::min(1.0, area.end + widening);
  }
  return GetMergedAreas(std::move(areas));
}

ZOLSweepAreas ZOLRynUtilitiesSweep::GetMergedAreas(ZOLSweepAreas areas, const ZOLSweepAreas& others) {
  constexpr double kTouching = 1e-7;
  areas.insert(areas.end(), others.begin(), others.end());
  // Once sorted by start, an area can only meet the last merged one, so a single pass is enough.
  std::stable_sort(areas.begin(), areas.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
  ZOLSweepAreas merged;
  for (const ZOLSweepArea& area : areas) {
    if (merged.empty() || area.start > merged.back().end + kTouching) {
      merged.push_back(area);
    } else {
      // The maximum matters when an area lies inside the previous one: after {0.1, 0.9}, the area
      // {0.2, 0.3} must not pull the end back to 0.3.
      merged.back().end = std::max(merged.back().end, area.end);
      // Where areas of different kinds meet, the kind with the lower value wins for the whole
      // merged area.
      merged.back().kind = std::min(merged.back().kind, area.kind);
    }
  }
  return merged;
}

namespace kernel::sweep {
namespace {

constexpr double kResolution = ZOLTolerance::kResolution;

/// Looks for twists in one stretch.
class TwistProbe {
 public:
  TwistProbe(const Course& course, const SectionRule& rule, const Stretch& stretch)
      : course_(course), rule_(rule), stretch_(stretch) {}

  /// As fractions of the stretch.
  ZOLSweepAreas Find() const {
    ZOLSweepAreas areas;
    bool wasTwisted = IsTwisted(0);
    // An area is opened up to 1 and gets its real end at the next change, so a twist that lasts to
    // the end of the stretch needs no extra step.
    if (wasTwisted) areas.push_back({0, 1});
    for (int i = 1; i <= kSamples; ++i) {
      if (IsTwisted(1.0 * i / kSamples) == wasTwisted) continue;
      const double change = FindChange((i - 1.0) / kSamples, 1.0 * i / kSamples, wasTwisted);
      if (wasTwisted) {
        areas.back().end = change;
      } else {
        areas.push_back({change, 1});
      }
      wasTwisted = !wasTwisted;
    }
    return areas;
  }

 private:
  static constexpr int kSamples = 48;
  static constexpr double kStep = 1e-5;
  /// A point that stands still, like the apex of a cone, is no twist.
  static constexpr double kLeastSpeed = -1e-4;

  // Compares the sections just before and just after the fraction; at an end of the stretch one of
  // them is at the end itself. The limit grows with the distance between them: on a stretch of
  // length 100 they are 0.002 apart, and a point must move back by more than 2e-7 to count.
  bool IsTwisted(double fraction) const {
    const double from = std::max(0.0, fraction - kStep), to = std::min(1.0, fraction + kStep);
    const Station first = course_.At(stretch_, stretch_.At(from)), second = course_.At(stretch_, stretch_.At(to));
    const ZOLMathDirection forward = first.Normal() + second.Normal();
    const Sections before = rule_(first), after = rule_(second);
    for (std::size_t piece = 0; piece < before.size(); ++piece) {
      // Along a straight piece the movement varies linearly, so its two ends show the extreme.
      // Curved pieces get four intervals for each pole.
      const int points = before[piece].degree == 1 ? 1 : 4 * static_cast<int>(before[piece].poles.size());
      for (int i = 0; i <= points; ++i) {
        const ZOLMathVector step = after[piece].PointAt(1.0 * i / points) - before[piece].PointAt(1.0 * i / points);
        if (Dot(step, forward) < kLeastSpeed * (to - from) * stretch_.Length()) return true;
      }
    }
    return false;
  }

  /// Answers a fraction on the side that is not twisted.
  double FindChange(double low, double high, bool isLowTwisted) const {
    constexpr int kMostHalvings = 64;  ///< A fraction has 53 bits: past them the interval no longer shrinks.
    for (IterationLimit halvings("sweep", kMostHalvings); (high - low) * stretch_.Length() > kResolution / 100;
         halvings.Count()) {
      const double middle = (low + high) / 2;
      (IsTwisted(middle) == isLowTwisted ? low : high) = middle;
    }
    return isLowTwisted ? high : low;
  }

  // Both are references, so the course and the rule must outlive the probe.
  const Course& course_;
  const SectionRule& rule_;
  Stretch stretch_;
};

double RatioOf(const Spine& spine, const ZOLVertex& vertex) {
  const std::optional<double> length = spine.LengthThrough(vertex.GetCellPoint());
  if (!length) throw ModelerError<ZOLTopOpInError>("TopOpInSweep_ERR_AreaLimit");
  return *length / spine.Length();
}

Run RunBetween(const std::vector<Stretch>& stretches, double from, double to) {
  Run run;
  for (const Stretch& stretch : stretches) {
    // A stretch outside the limits ends up inverted, for example 0 to 10 clipped to 12 to 20 gives
    // 12 to 10, and is dropped together with slivers below the resolution.
    const Stretch part{stretch.edge, std::max(stretch.from, from), std::min(stretch.to, to)};
    if (part.Length() > kResolution) run.stretches.push_back(part);
  }
  return run;
}

}  // namespace

ZOLSweepAreas AreasBetween(const Spine& spine, const ZOLSweepAreaLimits& limits) {
  const double near = kResolution / spine.Length();
  ZOLSweepAreas areas;
  for (const auto& [first, second, kind] : limits) {
    if (!first || !second) continue;
    const double start = RatioOf(spine, *first), end = RatioOf(spine, *second);
    // On an open spine the order of the two limits does not matter. On a closed one the area runs
    // from the first to the second, so 0.8 to 0.3 passes the closing vertex and is split into
    // {0.8, 1} and {0, 0.3}.
    if (!spine.IsClosed() || start <= end + near) {
      areas.push_back({std::min(start, end), std::max(start, end), kind});
      continue;
    }
    // A limit at the closing vertex would leave one half without width, so that half is omitted: 1
    // to 0.3 gives only {0, 0.3}.
    if (start < 1 - near || end <= near) areas.push_back({start, 1, kind});
    if (end > near) areas.push_back({0, end, kind});
  }
  return ZOLRynUtilitiesSweep::GetMergedAreas(areas);
}

std::vector<Run> RunsOutside(const Course& course, const ZOLSweepAreas& leftOut, bool mayClose) {
  const double length = course.GetSpine().Length();
  const std::vector<Stretch> stretches = course.Stretches();
  std::vector<Run> runs;
  double from = 0;
  for (const ZOLSweepArea& area : leftOut) {
    // Each area ends one run and begins the next. With a length of 100, {0.2, 0.3} leaves 0 to 20
    // and 30 to 100. Runs may be empty here, so that front and back exist below.
    runs.push_back(RunBetween(stretches, from, area.start * length));
    from = area.end * length;
  }
  runs.push_back(RunBetween(stretches, from, length));

  if (mayClose && course.GetSpine().IsClosed()) {
    std::vector<Stretch>&first = runs.front().stretches, &last = runs.back().stretches;
    runs.front().isClosed = leftOut.empty();
    if (!leftOut.empty() && !first.empty()) {
      // The last run carries on into the first over the closing vertex, so its stretches go in
      // front: 30 to 100, then 0 to 20.
      first.insert(first.begin(), last.begin(), last.end());
      last.clear();
    }
  }
  std::erase_if(runs, [](const Run& run) { return run.stretches.empty(); });
  return runs;
}

ZOLSweepAreas FindTwists(const Course& course, const SectionRule& rule, const std::vector<Run>& runs) {
  const Spine& spine = course.GetSpine();
  ZOLSweepAreas twists;
  for (const Run& run : runs) {
    for (const Stretch& stretch : run.stretches) {
      // Stretches on such an edge are taken to be free of twists without being probed.
      if (spine.HasParallelPlanes(stretch.edge)) continue;
      for (const ZOLSweepArea& part : TwistProbe(course, rule, stretch).Find()) {
        // From a fraction of the stretch to a length, then to a fraction of the spine: the part
        // {0.25, 0.5} of a stretch from 20 to 60 on a spine of 100 becomes {0.3, 0.4}.
        const double from = stretch.At(part.start), to = stretch.At(part.end);
        if (to - from > kResolution) twists.push_back({from / spine.Length(), to / spine.Length()});
      }
    }
  }
  return ZOLRynUtilitiesSweep::GetMergedAreas(twists);
}

ZOLSweepAreas FindCorners(const Spine& spine, const std::vector<Run>& runs) {
  ZOLSweepAreas corners;
  for (const Run& run : runs) {
    for (std::size_t i = 1; i < run.stretches.size(); ++i) {
      const Stretch &before = run.stretches[i - 1], &after = run.stretches[i];
      if (before.edge == after.edge || !spine.HasCornerAfter(before.edge)) continue;
      // In a run joined over the closing vertex, a corner there is placed at the end of the last
      // stretch, so at 1 and not at 0.
      corners.push_back({before.to / spine.Length(), before.to / spine.Length()});
    }
  }
  return corners;
}

}  // namespace kernel::sweep
