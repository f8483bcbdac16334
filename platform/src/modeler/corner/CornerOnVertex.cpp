/*
 * Rounds a wire at a point on it. GetBodiesFromSplit cuts the wire there into two sides,
 * CreateCorner sets up a flat or 3D corner between them, and MoveToNearest picks the circle that
 * cuts off the least of the wire. Compute fills corner_ only if there is a result, and Run reports
 * an empty corner_ as a failure.
 */
#include "modeler/CornerOnVertex.h"

#include "modeler/BasicBodyFactory.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/numerics/WireView.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

using Sides = std::array<ZOLBody_var, 2>;

/// Bodies that are removed however the computation ends.
struct Scratch {
  ZOLListPtrZOLBody bodies;

  ~Scratch() {
    for (const ZOLBody_var& body : bodies) {
      if (body) body->GetFactory()->Remove(body);
    }
  }
  // Hands the body back, so it can be registered within the expression that creates it. A body
  // added here must not be returned to the caller.
  ZOLBody_var Add(const ZOLBody_var& body) {
    bodies.Append(body);
    return body;
  }
};

ZOLBody_var BodyOn(const ZOLGeoFactory_var& factory, const ZOLListPtrZOLDomain& domains) {
  const ZOLBody_var body = factory->CreateBody();
  for (const ZOLDomain_var& domain : domains) body->AddDomain(domain);
  return body;
}

/// Leaves the operator on the solution that runs with both sides and ends nearest to the vertex between them.
bool MoveToNearest(ZOLIQBLTopCorner& corner, const Sides& sides) {
  const WireView before(*sides[0]), after(*sides[1]);
  int nearest = 0, position = 0;
  double least = std::numeric_limits<double>::infinity();
  for (corner.RewindSolutions(); corner.NextSolution();) {
    ++position;
    const auto& contacts = corner.GetCenterAndRadius().contacts;
    // The centre of a counter-clockwise arc is on its left, so a side that runs the same way has
    // it on its left too. Other solutions would turn back at a contact.
    const int inside = corner.GetSolutionChoice() == ZOLIQBLTopCorner::kCounterClockwise ? kPositive : kNegative;
    if (contacts[0].side != inside || contacts[1].side != inside) continue;
    // The length lost on both sides. With a first side of 10 touched at 8 and a second touched at
    // 3, it is 2 + 3 = 5.
    const double span =
        before.Length() - before.Project(contacts[0].point).length + after.Project(contacts[1].point).length;
    // On a tie the earlier solution stays.
    if (span >= least) continue;
    least = span;
    nearest = position;
  }
  // The operator only steps forward, so the best solution is reached again by counting. Positions
  // start at 1, and 0 means that none fitted.
  corner.RewindSolutions();
  for (int i = 0; i < nearest; ++i) corner.NextSolution();
  return nearest > 0;
}

}  // namespace

void ZOLIRKNCornerOnVertexOperator::SetInputs(const ZOLWire_var& wire, const ZOLVertex_var& vertex, double radius) {
  wire_ = wire;
  vertex_ = vertex;
  Set(radius_, radius);
}

long ZOLIRKNCornerOnVertexOperator::Run() {
  // Cleared first, so that a failed run does not show the corner of an earlier one.
  corner_.reset();
  long status = S_OK;
  try {
    status = ZOLIQBLOperatorBase::Run();
  } catch (const ZOLNotSupportedError&) {
    // Listed ahead of ZOLError, so that unsupported input reaches the caller as an exception and
    // not as a return code.
    throw;
  } catch (const ZOLError& error) {
    return ZOLError::GetReturn(error);
  }
  if (status < 0) return status;
  return corner_ ? S_OK : E_FAIL;
}

Sides ZOLIRKNCornerOnVertexOperator::GetBodiesFromSplit(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                        const ZOLVertex_var& vertex, const ZOLWire_var& wire) {
  if (!factory || !vertex || !wire) return {};
  return Guarded("corner", [&]() -> Sides {
    const WireView view(*wire);
    const WireView::Foot foot = view.Project(vertex->GetCellPoint());
    if (foot.distance > ZOLTolerance::kResolution) return {};
    // A closed wire is halved opposite the vertex. With a length of 10 and the vertex at 7 that is
    // 2, so the sides run from 2 to 7 and from 7 on past the seam to 2.
    const double opposite = std::fmod(foot.length + view.Length() / 2, view.Length());
    const std::array stretches{view.Cut(view.IsClosed() ? opposite : 0, foot.length),
                               view.Cut(foot.length, view.IsClosed() ? opposite : view.Length())};
    // An open wire has nothing on one side of its own end.
    if (stretches[0].empty() || stretches[1].empty()) return {};

    Scratch scratch;
    JournalRecorder recorder(data.GetJournal(), {.changed = {scratch.Add(BodyOn(factory, {wire}))}});
    for (const auto& stretch : stretches) {
      for (const WireView::Piece& piece : stretch) recorder.Modified(piece.origin, piece.edge);
    }
    const Sides sides{MakeWireBody(factory, EdgesOf(stretches[0])), MakeWireBody(factory, EdgesOf(stretches[1]))};
    // One temporary body over both sides lets a single record cover them. The sides themselves
    // belong to the caller.
    recorder.Finish(scratch.Add(BodyOn(factory, {sides[0]->GetDomain(1), sides[1]->GetDomain(1)})));
    return sides;
  });
}

ZOLIQBLTopCorner_var ZOLIRKNCornerOnVertexOperator::CreateCorner(const ZOLBody_var& whole, const Sides& sides,
                                                                 ZOLListPtrZOLBody& temporaries) const {
  const ZOLTopData data = Data().WithoutJournal();
  const std::optional<ZOLMathPlane> local = ZOLRynUtilitiesCorner::IsInputLocallyPlanar(whole, vertex_);
  if (type_ == ZOLRKNCornerType::k3D) {
    const auto corner = ZOLQBLCreateTop3DCorner(Factory(), data, sides[0], sides[1], radius_);
    // A given direction goes before the local plane. With neither, the corner looks for its own.
    if (corner && (direction_ || local)) corner->SetDirection(direction_ ? *direction_ : local->GetNormal());
    return corner;
  }
  ZOLBody_var support = support_;
  if (!support && local) {
    // The distance of the plane from the origin along its normal, taken from one of its points.
    const double offset = Dot(local->GetNormal(), local->GetOrigin().AsVector());
    support = ZOLIBasicBodyFactory_var(Factory())->CreatePlane(data, local->GetNormal(), offset);
    // The caller's list removes the plane, which has to last while the corner still uses it.
    temporaries.Append(support);
  }
  return ZOLQBLCreateTopCornerBiTgt(Factory(), data, sides[0], sides[1], support, radius_);
}

ZOLBody_var ZOLIRKNCornerOnVertexOperator::Compute() {
  const Sides sides = GetBodiesFromSplit(Factory(), Data().WithoutJournal(), vertex_, wire_);
  if (!sides[0]) return nullptr;
  // From here on both sides are removed on every way out.
  Scratch scratch{{sides[0], sides[1]}};
  const ZOLBody_var whole = scratch.Add(BodyOn(Factory(), {wire_}));
  const ZOLIQBLTopCorner_var corner = CreateCorner(whole, sides, scratch.bodies);
  if (!corner) return nullptr;
  corner->Run();
  if (!MoveToNearest(*corner, sides)) return nullptr;

  ZOLBody_var result = corner->GetSolutionBody();
  JournalRecorder recorder(Journal(), {.used = {whole}});
  recorder.Generated(ShapeOf(*vertex_), ShapeOf(*result->GetDomain(1)->GetCell(1)));
  recorder.Finish(result);
  if (trimMode_ != ZOLRKNCornerTrimMode::kNone) {
    // On the wire itself, not on its sides: a closed one would keep the vertex at which it was halved.
    result = ZOLRKNCornerOpe::TrimCornerOnSupport(Factory(), Data(), scratch.Add(result), whole, whole, trimMode_);
  }
  const ZOLTangentCircle& circle = corner->GetCenterAndRadius();
  // The contacts of a 3D corner may differ in height, so the centre is placed halfway between
  // them. For a flat corner this changes nothing.
  const ZOLMathPlane level(Midpoint(circle.contacts[0].point, circle.contacts[1].point), circle.normal);
  // Trimming may give no body, and corner_ then stays empty.
  if (result)
    corner_ = {level.Project(circle.center), circle.normal, ZOLRKNCornerOpe::GetCurrentCornerSigning(*corner)};
  return result;
}

ZOLIRKNCornerOnVertexOperator_var ZOLRKNCreateCornerOnVertexOperator(const ZOLGeoFactory_var& factory,
                                                                     const ZOLTopData& data) {
  return ZOLCreateOperator<ZOLIRKNCornerOnVertexOperator>({"CornerOnVertexOperator", factory, data});
}
