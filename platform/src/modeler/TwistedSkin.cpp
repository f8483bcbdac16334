#include "modeler/TwistedSkin.h"

#include <algorithm>

#include <BRepAdaptor_Surface.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <TopoDS.hxx>

#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/topology/Shapes.h"

namespace {

class FoldSearch {
 public:
  explicit FoldSearch(const TopoDS_Face& face) : surface_(face), classifier_(face, Precision::PConfusion()) {}

  bool FindsOne() const {
    for (int i = 0; i <= kIntervals; ++i) {
      for (int j = 1; j <= kIntervals; ++j) {
        if (FoldsBetween(Node(i, j - 1), Node(i, j)) || FoldsBetween(Node(j - 1, i), Node(j, i))) return true;
      }
    }
    return false;
  }

 private:
  static constexpr int kIntervals = 24, kHalvings = 20;

  /// The grid keeps off the border, where a pole or an apex may be.
  gp_XY Node(int i, int j) const {
    const auto share = [](int index) { return std::lerp(1e-3, 1 - 1e-3, 1.0 * index / kIntervals); };
    return {std::lerp(surface_.FirstUParameter(), surface_.LastUParameter(), share(i)),
            std::lerp(surface_.FirstVParameter(), surface_.LastVParameter(), share(j))};
  }

  gp_Vec NormalAt(const gp_XY& uv) const {
    gp_Pnt point;
    gp_Vec du, dv;
    surface_.D1(uv.X(), uv.Y(), point, du, dv);
    return du.Crossed(dv);
  }

  /// Round a tight bend the normal turns less as the interval shrinks; across a fold it does not.
  bool FoldsBetween(gp_XY from, gp_XY to) const {
    for (int i = 0; i < kHalvings; ++i) {
      if (NormalAt(from) * NormalAt(to) >= 0) return false;
      const gp_XY between = from + 0.49 * (to - from);  // Not the middle, where a symmetric fold has no normal.
      (NormalAt(from) * NormalAt(between) < 0 ? to : from) = between;
    }
    return classifier_.Perform(from) == TopAbs_IN;
  }

  BRepAdaptor_Surface surface_;
  BRepTopAdaptor_FClass2d classifier_;
};

}  // namespace

ZOLFace_var ZOLQBLCheckTwistedSkin(const ZOLDomain_var& shell) {
  if (!shell) return nullptr;
  return kernel::Guarded("check for twists", [&] {
    const ZOLListPtrZOLCell faces = shell->GetAllCells(kSurfaceDimension);
    const auto twisted = std::ranges::find_if(
        faces, [](const ZOLCell_var& face) { return FoldSearch(TopoDS::Face(kernel::ShapeOf(*face))).FindsOne(); });
    return twisted == faces.end() ? ZOLFace_var() : ZOLFace_var(*twisted);
  });
}
