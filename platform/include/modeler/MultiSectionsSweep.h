// The kind of sweep that is given its sections and finds the surface through them.
//
// Points of the sections correspond by their share of the length between the places that are tied: the ends or closure
// vertices, the couplings, the guides, and the vertices that the coupling mode names. Two sections alone give a ruled
// surface, more a cubic one; lines and arcs of equal angles stay exact. One guide shifts the sections in between, two
// also turn and scale them, more bend them. A spine carries them in its frame, and so does the guide of a single
// section. The normal is (along the sections) x (from the first to the last).
//
// It refuses corners of the spine, a single section that is not at an end of its guides, an area law together with
// guides or tangencies, and tangencies at a section and along a guide that pull against each other.
#pragma once

#include "modeler/Sweep.h"

/// Which points of two sections correspond, besides those of the coupling curves.
enum class ZOLSectionCoupling { kTangency = 0, kRatio = 1, kCurvature = 2, kVertices = 3 };

/// On which side of its section a tangent surface sets out. The natural one leads off the support where the section is
/// its border, and else towards the next section.
enum class ZOLTangencySide { kNatural = 1, kReversed = 2 };

/// Sections and guides count from 1. The sections are the profiles of the definition.
class ZOLIQBLMultiSectionsSweep : public ZOLIQBLFrFTopologicalSweep {
 public:
  struct Tangency {
    ZOLGeometry_var support;
    ZOLTangencySide side = ZOLTangencySide::kNatural;
  };
  /// The area of the section at a ratio: what the law asks for, and what the given sections make it.
  struct SectionAreas {
    double wanted = 0, found = 0;
  };
  /// A vertex of a section that has no counterpart on the next.
  struct ErrorVertex {
    ZOLVertex_var vertex;
    int code = 0;  ///< The number of its section.
  };

  using ZOLIQBLFrFTopologicalSweep::GetAreas;
  using ZOLIQBLFrFTopologicalSweep::ZOLIQBLFrFTopologicalSweep;

  void SetCouplingMode(ZOLSectionCoupling mode) { Set(conditions_.coupling, mode); }
  /// Polylines with one vertex on each section.
  void SetCouplings(const ZOLListPtrZOLBody& curves) { Set(conditions_.couplings, curves); }
  void SetSectionOrientation(int section, ZOLOrientation orientation) {
    Set(conditions_.orientations[section], orientation);
  }
  void SetSectionTangency(int section, const Tangency& tangency) { Set(conditions_.atSections[section], tangency); }
  void SetGuideTangency(int guide, const Tangency& tangency) { Set(conditions_.atGuides[guide], tangency); }
  /// Chooses among the algorithms of a modeler that has several.
  void SetComputationMode(int mode) { Note(mode); }
  /// Guides may miss sections by the sum of the two deviations. The surface then keeps to the sections.
  void SetSecondDeviation(double distance) { Set(conditions_.sectionDeviation, distance); }
  /// Every section of the surface is scaled to the law, the given ones too.
  void SetAreaLaw(const ZOLLaw_var& law) { Set(conditions_.areaLaw, law); }

  // After the run.

  /// A new body: the spine, or the line of the sections' centres. None when they share one centre.
  virtual ZOLBody_var GetComputedSpine() const = 0;
  virtual double GetSectionParameter(int section) const = 0;
  virtual double GetSectionDeviation(int section) const = 0;
  virtual SectionAreas GetAreas(double ratio) const = 0;
  virtual std::vector<ErrorVertex> GetErrorVertices() const = 0;

 protected:
  /// A loft refuses neighbouring sections that lie within the resolution of each other on average, that fold onto one
  /// another or lie along one line: its width, the distance from section to section, is already known to be enough.
  /// Measuring the thickness of every loft would cost as much again as its making.
  ZOLResultSizes SizesToCheck() const override { return ZOLResultSizes::kEdges; }
  struct Conditions {
    ZOLSectionCoupling coupling = ZOLSectionCoupling::kRatio;
    ZOLListPtrZOLBody couplings;
    std::map<int, ZOLOrientation> orientations;
    std::map<int, Tangency> atSections, atGuides;
    double sectionDeviation = 0;
    ZOLLaw_var areaLaw;
  };
  const Conditions& GetConditions() const { return conditions_; }

 private:
  Conditions conditions_;
};

/// There may be no guides.
ZOLVar<ZOLIQBLMultiSectionsSweep> ZOLQBLCreateFrFTopologicalSweep(const ZOLGeoFactory_var& factory,
                                                                  const ZOLTopData& data,
                                                                  const ZOLListPtrZOLBody& guides,
                                                                  const ZOLListPtrZOLBody& sections);
