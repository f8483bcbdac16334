/*
 * Lays a body of vertices and edges onto a support, keeping the parts that are within a tolerance
 * of it. Compute first surveys the cells for contacts, then decides whether the body can be
 * returned as it is, and otherwise moves each contact onto the support and joins the images into a
 * new body. The diagnostic says whether all or part was laid down, and the detail says what was
 * lost or that a loop lies inside. The static functions wrap one run of the operator.
 */
#include "modeler/LayDown.h"

#include <BRepBuilderAPI_MakeVertex.hxx>

#include "modeler/Measure.h"
#include "modeler/TopoServices.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/numerics/FitCurve.h"
#include "modeler/kernel/numerics/PreparedCell.h"
#include "modeler/kernel/numerics/Samples.h"
#include "modeler/kernel/numerics/Tracing.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

namespace {

constexpr double kResolution = ZOLTolerance::kResolution;

/// A lone vertex, or a stretch of an edge, that is within the tolerance of the support.
struct Contact {
  TopoDS_Shape origin, piece;
  bool isOn;  ///< Within the resolution, even.
};

// Judged at the sample points of the cell only.
bool IsWithin(const TopoDS_Shape& cell, const Support& support, double tolerance) {
  return std::ranges::all_of(SamplesOf(cell),
                             [&](const gp_Pnt& point) { return support.Distance(point) <= tolerance; });
}

// Collects contacts in the order of the cells. isWhole turns false as soon as one cell is not
// entirely within the tolerance, even if stretches of it are kept.
struct Survey {
  std::vector<Contact> contacts;
  bool isWhole = true;

  void Add(const TopoDS_Shape& cell, const Support& support, double tolerance) {
    // The finer test comes first, since a cell that passes it passes the wider one too and would
    // lose its isOn mark.
    if (IsWithin(cell, support, kResolution)) return contacts.push_back({cell, cell, true});
    if (IsWithin(cell, support, tolerance)) return contacts.push_back({cell, cell, false});
    isWhole = false;
    if (cell.ShapeType() == TopAbs_VERTEX) return;
    for (const TopoDS_Shape& piece : PiecesOf(TopoDS::Edge(cell), RangesOn(TopoDS::Edge(cell), support, tolerance))) {
      // The whole edge stays the origin, so that the journal can trace several pieces back to it.
      contacts.push_back({cell, piece, IsWithin(piece, support, kResolution)});
    }
  }
};

// A vertex is made anew at its foot even if it is already on the support, while an edge that is on
// it is kept. Any other edge is fitted through the nearest points of the support.
TopoDS_Shape Laid(const Contact& contact, const Support& support) {
  const auto footOf = [&](const gp_Pnt& point) { return support.Nearest(point).foot.point; };
  if (contact.piece.ShapeType() == TopAbs_VERTEX) return BRepBuilderAPI_MakeVertex(footOf(SamplePoint(contact.piece)));
  if (contact.isOn) return contact.piece;
  const BRepAdaptor_Curve curve(TopoDS::Edge(contact.piece));
  const CurveToFit feet{.point = [&](double t) { return footOf(curve.Value(t)); },
                        .first = curve.FirstParameter(),
                        .last = curve.LastParameter(),
                        .tolerance = kResolution / 10};
  // The curve is followed by its parameter, regardless of the edge's orientation, which is
  // therefore put back here.
  return FitEdge(feet, "lay-down").Oriented(contact.piece.Orientation());
}

ZOLBody_var BodyOfContacts(const ZOLGeoFactory_var& factory, const Survey& survey, const Support& support,
                           JournalRecorder& recorder) {
  Shapes laid, edges;
  for (const Contact& contact : survey.contacts) {
    laid.push_back(Laid(contact, support));
    if (laid.back().ShapeType() == TopAbs_EDGE) edges.push_back(laid.back());
  }
  // Neighbouring edges are fitted one by one and their ends may differ slightly, so ends this
  // close are made common.
  edges = WithSharedEnds(edges, 2 * kResolution);
  ZOLOrientedCells cells;
  // The second index counts edges only, so the edges must have kept their order and number. For a
  // vertex followed by two edges, i = 1 takes edges[0] and i = 2 takes edges[1].
  for (std::size_t i = 0, edge = 0; i < laid.size(); ++i) {
    const TopoDS_Shape& image = laid[i].ShapeType() == TopAbs_EDGE ? edges[edge++] : laid[i];
    recorder.Modified(survey.contacts[i].origin, image);
    cells.Append(OrientedCellOf(factory, image));
  }
  return recorder.Finish(ZOLCreateBodyOnCells(factory, cells));
}

bool IsLoop(const ZOLBody& body) {
  const ZOLWire_var wire(body.GetDomain(1));
  return body.GetNbDomains() == 1 && wire && wire->IsClosed();
}

// One edge is enough that is neither a cell of the support nor, at its sample point, on the
// support's border. A loop that runs wholly along the border does not count.
bool IsLoopInside(const ZOLBody_var& body, const ZOLBody_var& supportBody, const Support& support) {
  if (!IsLoop(*body) || supportBody->GetDimension() < kSurfaceDimension || HasInfiniteCell(*supportBody)) return false;
  return std::ranges::any_of(body->GetAllCells(kCurveDimension), [&](const ZOLCell_var& edge) {
    return !edge->BelongsTo(supportBody) && !support.IsOnBorder(SamplePoint(ShapeOf(*edge)));
  });
}

// The order of the tests matters: a loop cut into several parts is reported as in pieces, and one
// cut but still in one part as opened. Only then do sizes count: of a length of 100, 99.5 is
// slightly shortened and 90 is shortened.
ZOLLayDownDetail WhatWasLost(const ZOLBody_var& whole, const ZOLBody_var& part) {
  if (part->GetNbDomains() > whole->GetNbDomains()) return ZOLLayDownDetail::kInPieces;
  if (IsLoop(*whole)) return ZOLLayDownDetail::kOpened;
  const bool isSlight = ZOLMeasure::Size(part) > 0.99 * ZOLMeasure::Size(whole);
  return isSlight ? ZOLLayDownDetail::kSlightlyShortened : ZOLLayDownDetail::kShortened;
}

}  // namespace

ZOLBody_var ZOLIQBLLayDownOperator::Compute() {
  if (body_->GetDimension() > kCurveDimension)
    throw ZOLNotSupportedError("lay-down", "a surface as its element", body_);
  const double tolerance = std::max(Finite(tolerance_, "tolerance"), kResolution);
  const Support support(ShapeOf(*support_));
  Survey survey;
  // An infinite element is first cut to the size of the support's box, unless the support is
  // infinite too.
  if (WholeInfiniteCell(*body_) && !HasInfiniteCell(*support_)) {
    survey.Add(SizedTo(*body_, BoxOf(ShapeOf(*support_))), support, tolerance);
  } else {
    for (const ZOLDomain_var& domain : body_->GetDomains()) {
      for (const ZOLOrientedCell& use : domain->GetOrientedCells()) survey.Add(ShapeOf(use), support, tolerance);
    }
  }
  if (survey.contacts.empty()) return nullptr;

  // Tested before the shortcut below, so a loop inside gets a new body even if it already lies on
  // the support.
  if (survey.isWhole && IsLoopInside(body_, support_, support)) {
    detail_ = ZOLLayDownDetail::kLoopInside;
  } else if (survey.isWhole && std::ranges::all_of(survey.contacts, &Contact::isOn)) {
    diagnostic_ = ZOLLayDownDiagnostic::kAlreadyOn;
    // The caller gets its own body back, with nothing recorded in the journal.
    return body_;
  }
  JournalRecorder recorder(Journal(), {.changed = {body_}, .used = {support_}});
  const ZOLBody_var result = BodyOfContacts(Factory(), survey, support, recorder);
  diagnostic_ = survey.isWhole ? ZOLLayDownDiagnostic::kLaidDown : ZOLLayDownDiagnostic::kPartlyLaidDown;
  if (!survey.isWhole) detail_ = WhatWasLost(body_, result);
  return result;
}

ZOLVar<ZOLIQBLLayDownOperator> ZOLQBLCreateLayDownOperator(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                           const ZOLBody_var& body, const ZOLBody_var& support) {
  if (!body || !support) return nullptr;
  return ZOLCreateOperator<ZOLIQBLLayDownOperator>({"LayDownOperator", factory, data}, body, support);
}

ZOLLaidDown ZOLRynUtilitiesOperators::LayDown(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                              const ZOLBody_var& body, const ZOLBody_var& support, double tolerance) {
  const auto op = ZOLQBLCreateLayDownOperator(factory, data, body, support);
  if (!op) return {};
  // Must precede Run, as Compute reads the tolerance.
  op->SetTolerance(tolerance);
  op->Run();
  return {op->GetResult(), op->GetStatus(), op->GetStatusDetail()};
}

ZOLLayDownDiagnostic ZOLRynUtilitiesOperators::CanBeFullyLaidDown(const ZOLBody_var& body, const ZOLBody_var& support,
                                                                  double tolerance) {
  if (!body) return ZOLLayDownDiagnostic::kOffSupport;
  const ZOLLaidDown laid = LayDown(body->GetFactory(), ZOLTopData(), body, support, tolerance);
  // The trial's result is removed again, but not when the shortcut returned the caller's own body.
  if (laid.body != body) body->GetFactory()->Remove(laid.body);
  return laid.diagnostic;
}
