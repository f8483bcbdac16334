/*
 * Creates geometry objects and keeps count of them through transactions. Adopt counts an object
 * and holds it in a list of recent ones; Remove only marks it and takes it off the count, while
 * its memory goes with the last handle. When the outermost transaction ends, recent objects that
 * nobody else holds are counted as dropped and the list is emptied. Misuse is written to the
 * census as a fault instead of being thrown.
 */
#include "modeler/GeoFactory.h"

#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>

#include "modeler/Journal.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/topology/CellData.h"

using namespace kernel;

ZOLGeometry::~ZOLGeometry() {
  // Remove has already taken a removed object off the count, so it must not be subtracted again
  // here.
  if (adopted_ && !removed_) --factory_->census_.objects;
}

void ZOLGeometry::CheckNotRemoved() const {
  if (removed_) factory_->census_.faults.emplace_back("A removed object was used.");
}

ZOLGeoFactory::ZOLGeoFactory() : ZOLExtensible({std::string(kLateType)}), kernel_(std::make_unique<Kernel>()) {}

ZOLGeoFactory::~ZOLGeoFactory() = default;

ZOLBody_var ZOLGeoFactory::CreateBody() { return Create<ZOLBody>(); }

namespace {

std::shared_ptr<ZOLSurface::Kernel> InfinitePlane(const ZOLMathPlane& plane) {
  const ZOLSurLimits limits{{-kInfiniteReach, -kInfiniteReach}, {kInfiniteReach, kInfiniteReach}};
  return std::make_shared<ZOLSurface::Kernel>(ZOLSurface::Kernel{new Geom_Plane(ToPln(plane)), limits});
}

}  // namespace

ZOLPlane_var ZOLGeoFactory::CreatePlane(const ZOLMathPlane& plane) {
  return Create<ZOLPlane>(InfinitePlane(plane), plane);
}

ZOLPlane_var ZOLGeoFactory::CreateDirectionGeometry(const ZOLMathDirection& direction, double constant) {
  // The plane holds the points whose product with the direction is minus the constant: direction z
  // with constant 5 gives the plane at z = -5.
  const ZOLMathPlane plane(ZOLMathPoint() - constant * direction, direction);
  return Create<ZOLPlane>(InfinitePlane(plane), plane, /*isDirection=*/true);
}

ZOLSphere_var ZOLGeoFactory::CreateSphere(const ZOLMathAxis& axis, double radius) {
  return CreateSphere(axis, radius, 0, ZOL2PI, -ZOLPI / 2, ZOLPI / 2);
}

ZOLSphere_var ZOLGeoFactory::CreateSphere(const ZOLMathAxis& axis, double radius, double startLongitude,
                                          double endLongitude, double startLatitude, double endLatitude) {
  // The bounds may come in either order: longitudes 3 and 1 give west 1 and east 3.
  const auto [west, east] = std::minmax({Finite(startLongitude, "longitude"), Finite(endLongitude, "longitude")});
  const auto [south, north] = std::minmax({Finite(startLatitude, "latitude"), Finite(endLatitude, "latitude")});
  PositiveLength(radius, "radius");
  // The angle is checked as a length on the sphere, so a small angle can pass on a large radius:
  // 0.001 on a radius of 1000 is a length of 1.
  AboveResolution(radius * (east - west), "extent in longitude");
  AboveResolution(radius * (north - south), "extent in latitude");
  const gp_Ax3 frame = ToAx3(axis);
  // A span of more than a full turn is cut to one turn from the west, or the surface would cover
  // itself.
  const ZOLSurLimits limits{{west, south}, {std::min(east, west + ZOL2PI), north}};
  const ZOLSurface::Kernel surface{new Geom_SphericalSurface(frame, radius), limits};
  return Create<ZOLSphere>(std::make_shared<ZOLSurface::Kernel>(surface));
}

void ZOLGeoFactory::Adopt(const ZOLGeometry_var& object) {
  object->adopted_ = true;
  ++census_.objects;
  // This handle adds one to the reference count, which DropUnheldObjects relies on.
  recent_.push_back(object);
}

void ZOLGeoFactory::Remove(const ZOLGeometry_var& object) {
  if (!object || !object->adopted_) return;
  if (object->removed_) {
    census_.faults.emplace_back("An object was removed twice.");
  } else if (object->holder_ && (transactions_.empty() || object->holder_ != transactions_.back())) {
    // An object with a holder can be removed only while that holder is the innermost open
    // transaction. One without a holder can be removed at any time.
    census_.faults.emplace_back("The result of another feature was removed.");
  } else {
    object->removed_ = true;
    --census_.objects;
  }
}

// Reports as deleted the cells that really vanish with the body, then removes it. Without a
// journal it only removes.
void ZOLGeoFactory::RemoveWithJournal(const ZOLBody_var& body, const ZOLNTXJournalList_var& journal) {
  if (body && journal) {
    // Cells that the journal makes were made in this transaction, so only its bodies can share them.
    ZOLListPtrZOLCell deleted = body->GetAllCells();
    for (const ZOLGeometry_var& object : recent_) {
      // The conversion gives null for an object that is not a body. Cells that another living body
      // shares live on there.
      const ZOLBody_var other(object);
      if (!other || other == body || other->IsNull()) continue;
      deleted.RemoveIf([&](const ZOLCell_var& cell) { return cell->BelongsTo(other); });
    }
    // A cell that was modified into others has its successors in the journal already, so a
    // deletion would contradict them.
    deleted.RemoveIf([&](const ZOLCell_var& cell) {
      return !journal->FindLasts(cell, ZOLNTXJournalList::Request::kThroughModifications).IsEmpty();
    });
    if (!deleted.IsEmpty()) journal->ReportDeletion(deleted);
  }
  Remove(body);
}

void ZOLGeoFactory::EndTransaction() {
  transactions_.pop_back();
  // Ending a nested transaction changes only the stack; the objects stay in the list until the
  // outermost one ends.
  if (!transactions_.empty()) return;
  ++kernel_->transactionsEnded;
  DropUnheldObjects();
}

void ZOLGeoFactory::DropUnheldObjects() {
  for (const ZOLGeometry_var& object : recent_) {
    // A count of 1 means that the list itself is the only holder, so the object goes when the list
    // is cleared below.
    if (!object->removed_ && object->GetReferenceCount() == 1) ++census_.dropped;
  }
  recent_.clear();  // Keeps the vector's capacity, which the next transaction would otherwise allocate again.
}

void ZOLGeoFactory::Close() {
  DetachExtensions();
  recent_.clear();
}
