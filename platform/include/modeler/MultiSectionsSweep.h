// The kind of sweep that is given its sections and finds the surface through them.
#pragma once

#include "modeler/Sweep.h"

/// Which points of two sections correspond, besides those of the coupling curves.
enum class ZOLSectionCoupling { kTangency = 0, kRatio = 1, kCurvature = 2, kVertices = 3 };

/// On which side of its border a tangent surface leaves its support.
enum class ZOLTangencySide { kNatural = 1, kReversed = 2 };

/// Sections and guides count from 1. The sections are the profiles of the definition.
class ZOLIQBLMultiSectionsSweep : public ZOLIQBLFrFTopologicalSweep {
 public:
  struct Tangency {
    ZOLGeometry_var support;
    ZOLTangencySide side = ZOLTangencySide::kNatural;
  };
  /// The area of the section at a ratio: what the law asks for, and what the surface has.
  struct SectionAreas {
    double wanted = 0, found = 0;
  };
  /// A vertex of a section that has no counterpart on the next.
  struct ErrorVertex {
    ZOLVertex_var vertex;
    int code = 0;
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
  void SetComputationMode(int mode) { Set(conditions_.computationMode, mode); }
  /// How far the result may leave its sections.
  void SetSecondDeviation(double distance) { Set(conditions_.sectionDeviation, distance); }
  void SetAreaLaw(const ZOLLaw_var& law) { Set(conditions_.areaLaw, law); }

  // After the run.

  virtual ZOLBody_var GetComputedSpine() const = 0;
  virtual double GetSectionParameter(int section) const = 0;
  virtual double GetSectionDeviation(int section) const = 0;
  virtual SectionAreas GetAreas(double ratio) const = 0;
  virtual std::vector<ErrorVertex> GetErrorVertices() const = 0;

 protected:
  struct Conditions {
    ZOLSectionCoupling coupling = ZOLSectionCoupling::kRatio;
    ZOLListPtrZOLBody couplings;
    std::map<int, ZOLOrientation> orientations;
    std::map<int, Tangency> atSections, atGuides;
    int computationMode = 0;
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
