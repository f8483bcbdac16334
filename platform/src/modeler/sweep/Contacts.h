// What the sweeps that end tangent to a skin have in common: finding contacts, following them, and trimming the skin.
#pragma once

#include "modeler/SweepWireSkin.h"
#include "modeler/sweep/Course.h"

namespace kernel::sweep {

/// A point of the curve in which the plane of a station cuts a skin.
struct Contact {
  ZOLMathPoint point;
  ZOLMathDirection normal;  ///< Of that curve: in the plane, on the side of the skin's normal.

  enum class Bend { kStraight = 0, kConvex = 1, kConcave = 2 };
  Bend bend = Bend::kStraight;  ///< Seen from the normal. Only known of the contacts that a search answers.
};

/// A skin, made ready to be cut at many stations.
struct SlicedSkin {
  explicit SlicedSkin(const ZOLBody_var& skin);

  ZOLBody_var body;
  SupportSurface support;
};

/// A skin, cut by the plane of one station.
class Slice {
 public:
  /// Is 0 at a contact that is sought, and about as large as the distance to it elsewhere.
  using Condition = std::function<double(const Contact&)>;

  /// Of an infinite skin, only what lies well around `reach` is looked at.
  Slice(const SlicedSkin& skin, const Station& station, const Bnd_Box& reach = {});

  /// Where the condition changes sign.
  std::vector<Contact> Find(const Condition& condition) const;
  /// The ends of the segments that are tangent to this cut and to another in the same plane.
  std::vector<std::array<Contact, 2>> FindCommonTangents(const Slice& other) const;

 private:
  class TangentSearch;

  Contact ContactAt(const SampledEdge& edge, double parameter) const;
  Contact ContactWithBend(const SampledEdge& edge, double parameter) const;

  const SupportSurface& skin_;
  ZOLMathPlane plane_;
  std::vector<SampledEdge> edges_;
  std::vector<std::vector<Contact>> samples_;  ///< By edge.
};

/// One way in which the section can lie at one station. It keeps its signature along the spine.
struct Candidate {
  Section section;
  std::vector<int> signature;
};
using CandidateFinder = std::function<std::vector<Candidate>(const Station&)>;

struct Branch {
  std::vector<int> signature;
  SectionRule rule;
};

/// The candidates of the first station, in their order, that can be followed to the last, each time to the nearest.
/// Refuses when there are candidates but none can. The rules share a copy of `find`.
std::vector<Branch> FollowBranches(const Course& course, CandidateFinder find);

struct ContactSweep {
  ZOLGeoFactory_var factory;
  ZOLTopData data;
  ZOLBody_var guide;                       ///< That of the course.
  ZOLBody_var skinAtStart{}, skinAtEnd{};  ///< Those to be trimmed at the two ends of the section.
};

/// The body of one branch.
ZOLBody_var MakeContactSweep(const Course& course, const SectionRule& rule, const ContactSweep& request);

/// A sweep from a wire to a skin, with a solution for each branch that its sections can follow. The sections at a
/// station are the derived sweep's.
class WireSkinContactSweep : public ZOLIQBLTopSweepWireSkin {
 public:
  WireSkinContactSweep(Setting setting, ZOLWireSkinOperands operands)
      : ZOLIQBLTopSweepWireSkin(std::move(setting)), operands_(std::move(operands)) {}

 protected:
  /// Those at a station, in the order of their solutions. The skin is made ready before the first is asked for.
  virtual std::vector<Candidate> CandidatesAt(const Station& station) const = 0;

  const SlicedSkin& Skin() const { return *skin_; }

 private:
  ZOLBody_var Compute() final;

  ZOLWireSkinOperands operands_;
  std::optional<Course> course_;
  std::optional<SlicedSkin> skin_;
};

}  // namespace kernel::sweep
