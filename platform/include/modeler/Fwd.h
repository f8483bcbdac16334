// The modeler's objects by name, for headers that only pass them on.
#pragma once

#include "object/List.h"
#include "object/Unknown.h"

class ZOLBody;
class ZOLCell;
class ZOLCldBody;
class ZOLCurve;
class ZOLDomain;
class ZOLEdge;
class ZOLFace;
class ZOLGeoFactory;
class ZOLGeometry;
class ZOLLaw;
class ZOLLine;
class ZOLNTXJournalList;
class ZOLPlane;
class ZOLPoint;
class ZOLShell;
class ZOLSoftwareConfiguration;
class ZOLSphere;
class ZOLSurface;
class ZOLTopData;
class ZOLVertex;
class ZOLWire;

using ZOLBody_var = ZOLVar<ZOLBody>;
using ZOLCell_var = ZOLVar<ZOLCell>;
using ZOLCldBody_var = ZOLVar<ZOLCldBody>;
using ZOLCurve_var = ZOLVar<ZOLCurve>;
using ZOLDomain_var = ZOLVar<ZOLDomain>;
using ZOLEdge_var = ZOLVar<ZOLEdge>;
using ZOLFace_var = ZOLVar<ZOLFace>;
using ZOLGeoFactory_var = ZOLVar<ZOLGeoFactory>;
using ZOLGeometry_var = ZOLVar<ZOLGeometry>;
using ZOLLaw_var = ZOLVar<ZOLLaw>;
using ZOLLine_var = ZOLVar<ZOLLine>;
using ZOLNTXJournalList_var = ZOLVar<ZOLNTXJournalList>;
using ZOLPlane_var = ZOLVar<ZOLPlane>;
using ZOLPoint_var = ZOLVar<ZOLPoint>;
using ZOLShell_var = ZOLVar<ZOLShell>;
using ZOLSoftwareConfiguration_var = ZOLVar<ZOLSoftwareConfiguration>;
using ZOLSphere_var = ZOLVar<ZOLSphere>;
using ZOLSurface_var = ZOLVar<ZOLSurface>;
using ZOLVertex_var = ZOLVar<ZOLVertex>;
using ZOLWire_var = ZOLVar<ZOLWire>;

using ZOLListPtrZOLBody = ZOLList<ZOLBody_var>;
using ZOLListPtrZOLCell = ZOLList<ZOLCell_var>;
using ZOLListPtrZOLDomain = ZOLList<ZOLDomain_var>;
using ZOLListPtrZOLGeometry = ZOLList<ZOLGeometry_var>;
using ZOLListPtrZOLVertex = ZOLList<ZOLVertex_var>;

/// The dimension of a cell, or the highest one in a body.
enum ZOLDimension : int {
  kNoDimension = -1,   ///< Of a body without cells.
  kAnyDimension = -1,  ///< Asks for the cells of every dimension.
  kPointDimension = 0,
  kCurveDimension = 1,
  kSurfaceDimension = 2,
  kVolumeDimension = 3,
};

/// With or against something's own direction. It converts to +1 or -1.
enum ZOLOrientation : int { kNegative = -1, kPositive = 1 };

constexpr ZOLOrientation Reversed(ZOLOrientation orientation) {
  return orientation == kPositive ? kNegative : kPositive;
}
/// The product of two orientations.
constexpr ZOLOrientation Composed(ZOLOrientation a, ZOLOrientation b) { return a == b ? kPositive : kNegative; }
