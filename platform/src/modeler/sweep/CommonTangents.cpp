// The segments that are tangent to two cuts of one station.
#include <algorithm>

#include <gp_XY.hxx>

#include "modeler/sweep/Contacts.h"

namespace kernel::sweep {
namespace {

using Tangent = std::array<Contact, 2>;

/// The height of each point above the tangent at the other.
gp_XY Heights(const Contact& first, const Contact& second) {
  // Both values use the chord from first to second, so the second height has its sign reversed.
  // That does no harm, as the search only needs the place where both vanish.
  const ZOLMathVector chord = second.point - first.point;
  return {Dot(chord, first.normal), Dot(chord, second.normal)};
}

bool Straddles(std::initializer_list<double> values) {
  // The tolerance on both sides keeps a tangent that falls on a sample, where rounding could hide
  // the change of sign.
  return std::min(values) <= kSkinTolerance && std::max(values) >= -kSkinTolerance;
}

bool AreSame(const Tangent& a, const Tangent& b) {
  constexpr double kNear = 10 * ZOLTolerance::kResolution;
  return a[0].point.DistanceTo(b[0].point) <= kNear && a[1].point.DistanceTo(b[1].point) <= kNear;
}

}  // namespace

/// Looks at one edge of each cut.
class Slice::TangentSearch {
 public:
  // Refers to its slice, which must outlive the search. The index is the same for the edge and its
  // samples.
  struct Edge {
    const Slice& slice;
    std::size_t index;

    const SampledEdge& Sampled() const { return slice.edges_[index]; }
    const std::vector<Contact>& Samples() const { return slice.samples_[index]; }
    const std::vector<double>& Parameters() const { return Sampled().parameters; }
    Contact At(double parameter) const { return slice.ContactAt(Sampled(), parameter); }
    double Clamped(double parameter) const { return std::clamp(parameter, Parameters().front(), Parameters().back()); }
    /// A small step towards the middle.
    double Nudge(double parameter) const {
      const double first = Parameters().front(), last = Parameters().back();
      // Stepping inwards keeps the shifted parameter on the edge: at 2 in a range from 0 to 2 the
      // step is -2e-6. It is never 0 on an edge with a range, so the quotients in Refine can
      // divide by it.
      return std::copysign(1e-6 * (last - first), (first + last) / 2 - parameter);
    }
  };

  TangentSearch(const Edge& first, const Edge& second) : first_(first), second_(second) {}

  /// Starts from each pair of intervals over which both heights change sign, so it may find a tangent several times.
  std::vector<Tangent> Find() const {
    const std::vector<Contact>&p = first_.Samples(), &q = second_.Samples();
    std::vector<Tangent> found;
    for (std::size_t i = 1; i < p.size(); ++i) {
      for (std::size_t j = 1; j < q.size(); ++j) {
        const gp_XY a = Heights(p[i - 1], q[j - 1]), b = Heights(p[i - 1], q[j]);
        const gp_XY c = Heights(p[i], q[j - 1]), d = Heights(p[i], q[j]);
        // The heights at the four corners of the pair of intervals decide whether Newton's method
        // is worth starting; one height with the same sign at all four rules the pair out.
        if (!Straddles({a.X(), b.X(), c.X(), d.X()}) || !Straddles({a.Y(), b.Y(), c.Y(), d.Y()})) continue;
        const std::vector<double>&s = first_.Parameters(), &t = second_.Parameters();
        if (const auto tangent = Refine((s[i - 1] + s[i]) / 2, (t[j - 1] + t[j]) / 2)) found.push_back(*tangent);
      }
    }
    return found;
  }

 private:
  /// Newton's method on the two parameters.
  std::optional<Tangent> Refine(double s, double t) const {
    constexpr int kMostSteps = 12;
    for (int step = 0; step < kMostSteps; ++step) {
      const Contact p = first_.At(s), q = second_.At(t);
      const gp_XY miss = Heights(p, q);
      if (miss.Modulus() < ZOLTolerance::LengthEpsilon) break;
      const double ds = first_.Nudge(s), dt = second_.Nudge(t);
      // The two columns of the derivative, as difference quotients.
      const gp_XY byS = (Heights(first_.At(s + ds), q) - miss) / ds, byT = (Heights(p, second_.At(t + dt)) - miss) / dt;
      const double determinant = byS ^ byT;
      // The cross product of the columns is their determinant. Compared with their lengths it is
      // the sine of the angle between them, so nearly parallel columns are refused, and so is a
      // column of zero. The next two lines are Cramer's rule, held to the ends of the edges.
      if (std::abs(determinant) <= 1e-6 * byS.Modulus() * byT.Modulus()) return std::nullopt;
      s = first_.Clamped(s - (miss ^ byT) / determinant);
      t = second_.Clamped(t - (byS ^ miss) / determinant);
    }
    // Also reached when the steps ran out or clamping held a parameter at an end, so the result is
    // measured again, against the wider skin tolerance.
    if (Heights(first_.At(s), second_.At(t)).Modulus() > kSkinTolerance) return std::nullopt;
    return Tangent{first_.slice.ContactWithBend(first_.Sampled(), s),
                   second_.slice.ContactWithBend(second_.Sampled(), t)};
  }

  Edge first_, second_;
};

std::vector<Tangent> Slice::FindCommonTangents(const Slice& other) const {
  std::vector<Tangent> found;
  for (std::size_t i = 0; i < edges_.size(); ++i) {
    for (std::size_t j = 0; j < other.edges_.size(); ++j) {
      for (const Tangent& tangent : TangentSearch({*this, i}, {other, j}).Find()) {
        // Both heights also vanish where the two cuts cross.
        if (AreSame(tangent, {tangent[1], tangent[0]})) continue;
        // Neighbouring intervals, or edges that share an end, can lead to the same tangent; only
        // the first is kept.
        if (std::ranges::none_of(found, std::bind_front(AreSame, tangent))) found.push_back(tangent);
      }
    }
  }
  return found;
}

}  // namespace kernel::sweep
