/*
 * Describes the distance of a definition wire from a straight reference as a chain of pieces over
 * the range 0 to 1. Compute turns the definition to run along the reference, trims both to the
 * span they share and splits the definition at vertices and where it changes sides. It leaves its
 * results in members and returns no body. The two equation functions then turn a single piece into
 * a function of the distance, one by progress along the axis and the other by length along the
 * curve.
 */
#include "modeler/DistanceLaw.h"

#include <BRepBuilderAPI_MakeEdge.hxx>

#include "modeler/WireQueries.h"
#include "modeler/kernel/adapters/Convert.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/numerics/Roots.h"
#include "modeler/kernel/numerics/WireView.h"

using namespace kernel;
using ZOLTolerance::kResolution;

namespace {

constexpr std::string_view kOperation = "distance law";
constexpr int kSteps = 64;

double Along(const ZOLMathLine& axis, const ZOLMathPoint& point) {
  return Dot(point - axis.GetOrigin(), axis.GetDirection());
}

/// The definition, turned to run like the axis.
WireView Advancing(const ZOLBody& definition, const ZOLMathLine& axis) {
  WireView wire(definition);
  // The shares and the calls of Invert further on count on progress that grows with the length.
  if (Along(axis, wire.PointAt(wire.Length())) < Along(axis, wire.PointAt(0))) wire = wire.Reversed();
  double reached = -HUGE_VAL;
  for (const ZOLMathPoint& point : wire.SamplePoints()) {
    reached = std::max(reached, Along(axis, point));
    // Compares with the furthest point so far, not just the one before, so a slow drift back is
    // noticed too. A stretch square to the axis keeps its progress and passes.
    if (Along(axis, point) < reached - kResolution)
      throw ZOLNotSupportedError(kOperation, "a definition that doubles back");
  }
  return wire;
}

/// A stretch between two lengths of the span with that index.
struct Stretch {
  std::size_t span;
  double start, end;
};

/// Cut at the vertices, and where `side` changes its sign.
std::vector<Stretch> StretchesOf(const WireView& wire, const std::function<double(double)>& side) {
  std::vector<Stretch> stretches;
  for (std::size_t i = 0; i < wire.Spans().size(); ++i) {
    const WireView::Span& span = wire.Spans()[i];
    double start = span.start;
    for (const double cut : SplitAtSignChanges(side, span.start, span.end, kSteps)) {
      if (cut - start > kResolution && span.end - cut > kResolution)
        stretches.push_back({i, std::exchange(start, cut), cut});
    }
    stretches.push_back({i, start, span.end});
  }
  return stretches;
}

/// `parameterAt` takes a share of the piece to a parameter of its curve.
ZOLMathFunctionX Equation(const ZOLDistanceLawPiece& piece, const ZOLMathLine& axis,
                          const std::optional<ZOLMathDirection>& positive, std::function<double(double)> parameterAt) {
  const double extent = piece.domain.high - piece.domain.low;
  // Everything is captured by value, since the function outlives this call and its arguments.
  const auto value = [=, curve = piece.curve->GetKernel().curve, parameterAt = std::move(parameterAt)](double t) {
    // The clamp keeps rounding in t from asking for a point beyond the piece.
    const ZOLMathPoint point = ToMath(curve->Value(parameterAt(std::clamp(t / extent, 0.0, 1.0))));
    return positive ? Dot(point - axis.GetOrigin(), *positive) : axis.DistanceTo(point);
  };
  return ZOLMathFunctionX::FromValues(value, extent);
}

}  // namespace

ZOLBody_var ZOLRKNLawDistProjOpe::Compute() {
  if (!ZOLRynUtilitiesBody::IsALinearCurve(reference_)) {
    throw ZOLNotSupportedError(kOperation, "a reference that is not straight");
  }
  const WireView reference(*reference_);
  const ZOLMathLine line(reference.PointAt(0), reference.TangentAt(0));
  const WireView whole = Advancing(*definition_, line);
  const auto along = [&](double length) { return Along(line, whole.PointAt(length)); };
  // A reference of length 10 and a definition that reaches from -2 to 7 along it share 0 to 7.
  const double low = std::max(along(0), 0.0), high = std::min(along(whole.Length()), reference.Length());
  PositiveLength(high - low, "span that reference and definition share");

  const Shapes edges =
      EdgesOf(whole.Cut(Invert(along, low, 0, whole.Length()), Invert(along, high, 0, whole.Length())));
  const WireView definition(edges);
  relimited_ = {MakeWireBody(Factory(), EdgesOf(reference.Cut(low, high))), MakeWireBody(Factory(), edges)};
  // The origin moves to the start of the shared span. This must come before GetPositiveDirection
  // and the lambdas below, which read axis_.
  axis_ = {reference.PointAt(low), line.GetDirection()};

  const std::optional<ZOLMathDirection> up = GetPositiveDirection();
  // Without a positive direction the side is 1 throughout, so the definition is cut at its
  // vertices only.
  const auto side = [&](double length) { return up ? Dot(definition.PointAt(length) - axis_.GetOrigin(), *up) : 1; };
  // Both ways run from 0 to 1 over the trimmed definition. A point halfway by length that has made
  // 3 of 10 along the axis has share 0.5 in the one and 0.3 in the other.
  const auto share = [&](double length) {
    return parameterOnDefinition_ ? length / definition.Length()
                                  : Along(axis_, definition.PointAt(length)) / (high - low);
  };
  pieces_.clear();
  for (const auto& [span, start, end] : StretchesOf(definition, side)) {
    // A stretch straight across the reference is a jump of the law.
    if (share(end) - share(start) < ZOLTolerance::LengthEpsilon) continue;
    // Each domain begins where the last one ended, so a skipped stretch leaves no hole between the
    // pieces.
    pieces_.push_back({.domain = {pieces_.empty() ? 0 : pieces_.back().domain.high, share(end)},
                       .curve = ZOLEdge_var(CellOf(Factory(), definition.Spans()[span].edge))->GetCurve(),
                       .from = definition.ParameterAt(span, start),
                       .to = definition.ParameterAt(span, end),
                       .sign = isSigned_ && side((start + end) / 2) < 0 ? kNegative : kPositive});
  }
  // Rounding, or a skipped stretch at the end, could leave the last domain short of 1.
  pieces_.back().domain.high = 1;
  return nullptr;
}

// For a normal of (0, 0, 1), an axis along (1, 0, 0) and an orientation of 1 this is (0, 1, 0). A
// normal parallel to the axis gives none, and distances then have no sign.
std::optional<ZOLMathDirection> ZOLRKNLawDistProjOpe::GetPositiveDirection() const {
  const ZOLMathVector across = orientation_ * Cross(normal_, axis_.GetDirection());
  return across.Norm() > ZOLTolerance::LengthEpsilon ? std::optional<ZOLMathDirection>(across) : std::nullopt;
}

ZOLVar<ZOLRKNLawDistProjOpe> ZOLRKNCreateLawDistProjOpe(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                        const ZOLBody_var& reference, const ZOLBody_var& definition,
                                                        bool parameterOnDefinition) {
  if (!reference || !definition) return nullptr;
  return ZOLCreateOperator<ZOLRKNLawDistProjOpe>({"LawDistProjOpe", factory, data}, reference, definition,
                                                 parameterOnDefinition);
}

// For pieces whose domains share out progress along the axis. If the piece runs from 2 to 6 along
// it, share 0.25 stands for 3, and Invert finds the curve parameter there. Progress must not turn
// back between `from` and `to`.
ZOLMathFunctionX ZOLQBLCreateLawEquationDistCrv(const ZOLDistanceLawPiece& piece, const ZOLMathLine& axis,
                                                const std::optional<ZOLMathDirection>& positive) {
  const auto along = [axis, curve = piece.curve->GetKernel().curve](double u) {
    return Along(axis, ToMath(curve->Value(u)));
  };
  return Equation(piece, axis, positive, [along, from = piece.from, to = piece.to](double share) {
    return Invert(along, std::lerp(along(from), along(to), share), from, to);
  });
}

// For pieces whose domains share out the length of the definition.
ZOLMathFunctionX ZOLQBLCreateLawEquationDistLnCrvParamOnCrv(const ZOLDistanceLawPiece& piece, const ZOLMathLine& axis,
                                                            const std::optional<ZOLMathDirection>& positive) {
  const auto table = Guarded(kOperation, [&] {
    // The edge is built with ascending parameters even if the piece runs against its curve. The
    // share is then read from the other end: from 5 to 2, share 0.25 lies at 0.75 of the length
    // counted from parameter 2.
    const auto [low, high] = std::minmax(piece.from, piece.to);
    return std::make_shared<const ArcLengthTable>(BRepBuilderAPI_MakeEdge(piece.curve->GetKernel().curve, low, high));
  });
  return Equation(piece, axis, positive, [table, ascends = piece.from < piece.to](double share) {
    return table->ParameterAt((ascends ? share : 1 - share) * table->Length());
  });
}
