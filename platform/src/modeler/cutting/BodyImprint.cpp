// Shells and volumes are divided by the kernel's general fuse.
#include <span>

#include <BOPAlgo_Builder.hxx>
#include <BOPAlgo_PaveFiller.hxx>
#include <BOPDS_DS.hxx>
#include <BOPTools_AlgoTools.hxx>
#include <BRepAlgoAPI_BuilderAlgo.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <IntTools_Context.hxx>

#include "modeler/cutting/FarParts.h"
#include "modeler/cutting/Locator.h"
#include "modeler/cutting/Pieces.h"
#include "modeler/kernel/adapters/Guard.h"
#include "modeler/kernel/adapters/Infinite.h"

namespace kernel::cutting {
namespace {

/// The kernel's fuse takes shapes that lie up to its fuzzy value apart as one, and the section of two faces beside an
/// edge, or two parallel faces, from up to 1.7 times as far. When that has taken a cell of a body onto an operand
/// further than the tolerance from it, the fuse is made again with this share of the tolerance as its fuzzy value, so
/// that nothing further merges.
constexpr double kNarrowShare = 0.5;

/// The kernel's general fuse of the arguments. Those that are shells it is not handed whole: their far parts are put
/// back into what it makes of the rest.
class Fuse {
 public:
  /// `isShell` says it of the first arguments, whose cells are those of `factory`.
  Fuse(const Shapes& arguments, const std::vector<bool>& isShell, double fuzzy, const ZOLGeoFactory& factory) {
    std::vector<FarParts> far = FarPartsOf(arguments, isShell, factory);
    const bool isAnyFar = std::any_of(far.begin(), far.end(), [](const FarParts& parts) { return !parts.IsEmpty(); });
    // Where the far parts would not fit what the fuse made of the rest, it is handed everything.
    if (!isAnyFar || !Run(arguments, std::move(far), fuzzy)) Run(arguments, {}, fuzzy);
  }

  /// The fuse's own history of what it was handed, and the steps from the shells' faces to what stood for them and
  /// from the pieces to what they became.
  void Record(JournalRecorder& recorder) {
    for (const TopoDS_Shape& argument : handed_) recorder.RecordHistory(*builder_, argument);
    for (const auto& [from, to] : steps_) recorder.Modified(from, to);
  }

  /// What the cells of what it was handed have become, in no particular orientation.
  Shapes BecameOf(const Shapes& cells) {
    Shapes images;
    for (const TopoDS_Shape& cell : cells) {
      const TopTools_ListOfShape& modified = builder_->Modified(cell);
      if (modified.IsEmpty() && !builder_->IsDeleted(cell)) images.push_back(cell);
      images.insert(images.end(), modified.begin(), modified.end());
    }
    return images;
  }

  /// What the cells have become, oriented like them.
  Shapes ImagesOf(const Shapes& cells) {
    Shapes images;
    for (const TopoDS_Shape& cell : cells) AddImages(cell, images);
    return images;
  }

  /// Adds what the cell has become to `images`. `isOwn`, if given, is told of each image in turn whether it is the cell
  /// itself, which the fuse left as it was. A cell left so is moved there: a copy counts one more reference in the
  /// shape, and most cells of a body cut again and again are left so, each far from the others in memory.
  void AddImages(TopoDS_Shape cell, Shapes& images, std::vector<bool>* isOwn = nullptr) {
    const auto reduced = reduced_.find(cell);
    TopoDS_Shape orientedNear;
    if (reduced != reduced_.end()) orientedNear = reduced->second.Oriented(cell.Orientation());
    const TopoDS_Shape& handed = reduced == reduced_.end() ? cell : orientedNear;
    const TopTools_ListOfShape modified = builder_->Modified(handed);
    const bool isKept = modified.IsEmpty() && !builder_->IsDeleted(handed);
    if (isOwn) isOwn->insert(isOwn->end(), isKept ? 1 : modified.Size(), isKept);
    if (isKept) {
      images.push_back(std::move(cell));
      return;
    }
    for (const TopoDS_Shape& piece : modified) {
      const auto whole = completed_.find(piece);
      const TopoDS_Shape& image = whole == completed_.end() ? piece : whole->second;
      images.push_back(BOPTools_AlgoTools::IsSplitToReverse(piece, handed, context_) ? image.Reversed() : image);
    }
  }

  /// The cells of that type on what the shapes have become.
  ShapeSet CellsOn(const Shapes& shapes, TopAbs_ShapeEnum type) {
    const TopoDS_Shape all = MakeCompound(shapes);
    Shapes images = ImagesOf(SubShapes(all, TopAbs_FACE));
    for (const TopoDS_Shape& edge : ImagesOf(SubShapes(all, TopAbs_EDGE))) images.push_back(edge);
    const Shapes cells = SubShapes(MakeCompound(images), type);
    return {cells.begin(), cells.end()};
  }

  /// What the fuse was handed in place of the argument.
  const TopoDS_Shape& Handed(std::size_t argument) const { return handed_[argument]; }

  /// Of the images of faces whose far holes the fuse was not handed, the face that stood for each, without them.
  ShapeMap<TopoDS_Shape> WithoutFarHoles(const std::vector<Shapes>& images) const {
    ShapeMap<TopoDS_Shape> without;
    if (standIns_.empty()) return without;
    for (const Shapes& domain : images) {
      for (const TopoDS_Shape& image : domain) {
        if (const auto found = standIns_.find(image); found != standIns_.end()) without.emplace(image, found->second);
      }
    }
    return without;
  }

 private:
  static std::vector<FarParts> FarPartsOf(const Shapes& arguments, const std::vector<bool>& isShell,
                                          const ZOLGeoFactory& factory) {
    // Wide enough that what looks for the side of a cut, a little way off it, sees no far hole there.
    constexpr double kMargin = 100 * ZOLTolerance::kResolution;
    // Each shell is measured against the others; a lone shell's own box is not needed, and it is the largest.
    const bool isLone = std::count(isShell.begin(), isShell.end(), true) == 1;
    std::vector<Bnd_Box> boxes(arguments.size());
    for (std::size_t j = 0; j < arguments.size(); ++j) {
      if (!isLone || j >= isShell.size() || !isShell[j]) boxes[j] = BoxOf(arguments[j]);
    }
    std::vector<FarParts> far;
    for (std::size_t i = 0; i < isShell.size(); ++i) {
      if (!isShell[i]) {
        far.emplace_back();
        continue;
      }
      std::vector<Bnd_Box> others = boxes;
      others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
      far.emplace_back(arguments[i], others, kMargin, &factory);
    }
    return far;
  }

  /// False, when it was handed only the near parts, if the far parts do not fit what it made of them.
  bool Run(const Shapes& arguments, std::vector<FarParts> far, double fuzzy) {
    handed_ = arguments;
    for (std::size_t i = 0; i < far.size(); ++i) {
      if (!far[i].IsEmpty()) handed_[i] = far[i].Near();
    }
    TopTools_ListOfShape list;
    // The wrapping keeps apart two arguments that are the same shape.
    for (const TopoDS_Shape& argument : handed_) list.Append(MakeCompound({argument}));
    if (list.Size() == 1) list.Append(MakeCompound({}));
    builder_.reset();
    filler_.emplace();
    filler_->SetArguments(list);
    filler_->SetNonDestructive(true);
    filler_->SetFuzzyValue(fuzzy);
    filler_->Perform();
    if (!filler_->HasErrors()) {
      StoreCurvesOnPlanes(filler_->DS());
      builder_.emplace(*filler_);
      builder_->SetArguments(list);
      builder_->Build();
    }
    if (filler_->HasErrors() || builder_->HasErrors()) {
      if (!far.empty()) return false;
      throw Failure("cut", "the elements cannot be intersected");
    }
    // The builder's own context already knows the operands' faces.
    context_ = builder_->Builder()->Context();
    if (context_.IsNull()) context_ = new IntTools_Context;
    reduced_.clear();
    completed_.clear();
    standIns_.clear();
    steps_.clear();
    for (std::size_t i = 0; i < far.size(); ++i) {
      if (!far[i].IsEmpty() && !PutBack(i, far[i])) return false;
    }
    return true;
  }

  /// Gives each edge that the intersection made on a plane its curve on that plane, which the kernel otherwise projects
  /// anew at each call: the building of the pieces asks for it again and again, and so does a later cut of them for
  /// every edge of every face that it is handed. The pieces of a face are on its surface, and an edge split from one
  /// keeps its curves, so the edges that lie in the faces or run across them are all that need it.
  static void StoreCurvesOnPlanes(const BOPDS_DS& intersection) {
    for (int i = 0; i < intersection.NbSourceShapes(); ++i) {
      if (intersection.ShapeInfo(i).ShapeType() != TopAbs_FACE || !intersection.HasFaceInfo(i)) continue;
      const TopoDS_Face& face = TopoDS::Face(intersection.Shape(i));
      const BOPDS_FaceInfo& info = intersection.FaceInfo(i);
      for (const BOPDS_IndexedMapOfPaveBlock* blocks : {&info.PaveBlocksIn(), &info.PaveBlocksSc()}) {
        for (int j = 1; j <= blocks->Extent(); ++j) {
          // An argument's own edge is left as it is.
          int edge = -1;
          if (blocks->FindKey(j)->HasEdge(edge) && intersection.IsNewShape(edge)) {
            StoreCurveOnPlane(TopoDS::Edge(intersection.Shape(edge)), face);
          }
        }
      }
    }
  }

  /// Puts the far parts of the argument back into the pieces, unless what the fuse changed reaches them.
  bool PutBack(std::size_t index, const FarParts& far) {
    ShapeSet changed;
    Bnd_Box changedBox;
    for (const TopAbs_ShapeEnum type : {TopAbs_VERTEX, TopAbs_EDGE}) {
      ForEachSubShape(handed_[index], type, [&](const TopoDS_Shape& cell) {
        if (builder_->IsDeleted(cell) || !builder_->Modified(cell).IsEmpty()) {
          if (changed.insert(cell).second) changedBox.Add(BoxOf(cell));
        }
      });
    }
    if (far.Shares(changed, changedBox)) return false;
    for (const TopoDS_Shape& face : far.ReducedFaces()) {
      if (reduced_.contains(face)) continue;
      const TopoDS_Shape& near = *far.Reduced(face);
      reduced_.emplace(face, near);
      Shapes pieces;
      for (const TopoDS_Shape& piece : builder_->Modified(near)) pieces.push_back(piece);
      if (pieces.empty()) {
        standIns_.emplace(face, near);
        continue;
      }
      const std::optional<Shapes> wholes = far.PutBack(face, pieces, context_);
      if (!wholes) return false;
      steps_.emplace_back(face, near);
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        completed_.emplace(pieces[i], (*wholes)[i]);
        standIns_.emplace((*wholes)[i], pieces[i]);
        steps_.emplace_back(pieces[i], (*wholes)[i]);
      }
    }
    return true;
  }

  std::optional<BOPAlgo_PaveFiller> filler_;  ///< The intersection, which the builder reads.
  std::optional<BRepAlgoAPI_BuilderAlgo> builder_;
  Handle(IntTools_Context) context_;
  Shapes handed_;
  ShapeMap<TopoDS_Shape> reduced_;    ///< Faces of the shells, to the faces without far holes that stood for them.
  ShapeMap<TopoDS_Shape> completed_;  ///< Pieces of those, to the pieces with the far holes put back.
  ShapeMap<TopoDS_Shape> standIns_;   ///< The images of those faces, to what the fuse had or made of them.
  std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>> steps_;  ///< Of those maps, in order, where the shape changed.
};

/// Whether the fuse cut an edge of one of the first `bodies` arguments at a new vertex, not the image of one of its
/// own, from which no section goes on over a face along that edge: the section was taken onto an edge further away.
/// What the fuse was not handed it did not cut.
bool MergesTooFar(Fuse& fuse, std::size_t bodies) {
  for (std::size_t i = 0; i < bodies; ++i) {
    const TopoDS_Shape& handed = fuse.Handed(i);
    const Shapes edges = fuse.BecameOf(SubShapes(handed, TopAbs_EDGE));
    const Shapes vertices = fuse.BecameOf(SubShapes(handed, TopAbs_VERTEX));
    const ShapeSet ownEdges(edges.begin(), edges.end()), ownVertices(vertices.begin(), vertices.end());
    for (const TopoDS_Shape& face : fuse.BecameOf(SubShapes(handed, TopAbs_FACE))) {
      ShapeSet sectionEnds;
      Shapes cuts;  // New vertices on the face's own edges.
      ForEachSubShape(face, TopAbs_EDGE, [&](const TopoDS_Shape& edge) {
        const bool isOwn = ownEdges.contains(edge);
        ForEachSubShape(edge, TopAbs_VERTEX, [&](const TopoDS_Shape& vertex) {
          if (!isOwn) {
            sectionEnds.insert(vertex);
          } else if (!ownVertices.contains(vertex)) {
            cuts.push_back(vertex);
          }
        });
      });
      if (std::ranges::any_of(cuts, [&](const TopoDS_Shape& cut) { return !sectionEnds.contains(cut); })) return true;
    }
  }
  return false;
}

/// What of the pieces the check of their validity must see. A face of the operand's own, or of what the fuse was handed
/// of it, was valid with it; of a face that the fuse made, the check sees its outer wire and each wire that has a new
/// edge or whose box meets theirs. Another wire is one of the operand's holes that no cut came near, which a face with
/// thousands of them would otherwise classify again at every cut. `cells` leaves out the faces of the operand's that
/// the fuse left as they were: one that it made can only be one of the operand's that it was handed, so the operand's
/// many other faces are not listed.
TopoDS_Compound ChangedCells(const Shapes& cells, const TopoDS_Shape& handed) {
  ShapeSet ownFaces, ownEdges;
  ForEachSubShape(handed, TopAbs_FACE, [&](const TopoDS_Shape& face) { ownFaces.insert(face); });
  ForEachSubShape(handed, TopAbs_EDGE, [&](const TopoDS_Shape& edge) { ownEdges.insert(edge); });
  Shapes changed;
  for (const TopoDS_Shape& cell : cells) {
    if (cell.ShapeType() != TopAbs_FACE) {
      changed.push_back(cell);
      continue;
    }
    if (ownFaces.contains(cell)) continue;
    Bnd_Box newEdges;
    ForEachSubShape(cell, TopAbs_EDGE, [&](const TopoDS_Shape& edge) {
      if (!ownEdges.contains(edge)) BRepBndLib::Add(edge, newEdges);
    });
    const TopoDS_Face& face = TopoDS::Face(cell);
    const TopoDS_Wire outer = BRepTools::OuterWire(face);
    Shapes wires;
    bool isReduced = false;
    for (TopoDS_Iterator wire(face, /*cumOri=*/false, /*cumLoc=*/false); wire.More(); wire.Next()) {
      bool isNear = newEdges.IsVoid() || wire.Value().IsSame(outer);
      ForEachSubShape(wire.Value(), TopAbs_EDGE,
                      [&](const TopoDS_Shape& edge) { isNear = isNear || !ownEdges.contains(edge); });
      isNear = isNear || !BoxOf(wire.Value()).IsOut(newEdges);
      if (isNear) {
        wires.push_back(wire.Value());
      } else {
        isReduced = true;
      }
    }
    if (!isReduced) {
      changed.push_back(cell);
      continue;
    }
    TopoDS_Shape reduced = face.EmptyCopied();
    BRep_Builder builder;
    for (const TopoDS_Shape& wire : wires) builder.Add(reduced, wire);
    changed.push_back(reduced);
  }
  return MakeCompound(changed);
}

/// `prolongations` has the edges that go on from the cuts of each body.
std::vector<Imprint> Divide(const ZOLListPtrZOLBody& bodies, const Shapes& cutters,
                            const std::vector<Shapes>& prolongations, const ImprintSetting& setting) {
  Shapes operands;
  for (const ZOLBody_var& body : bodies) operands.push_back(ShapeOf(*body));
  operands.insert(operands.end(), cutters.begin(), cutters.end());
  Shapes arguments = operands;
  for (const Shapes& edges : prolongations) arguments.insert(arguments.end(), edges.begin(), edges.end());
  // A body's dimension is found from its every domain.
  std::vector<ZOLDimension> dimensions;
  for (const ZOLBody_var& body : bodies) dimensions.push_back(body->GetDimension());
  std::vector<bool> isShell(bodies.Size());
  for (int i = 0; i < bodies.Size(); ++i) isShell[i] = dimensions[i] == kSurfaceDimension;
  const ZOLGeoFactory& factory = *bodies.First()->GetFactory();
  std::optional<Fuse> merged(std::in_place, arguments, isShell, setting.tolerance, factory);
  if (MergesTooFar(*merged, static_cast<std::size_t>(bodies.Size()))) {
    merged.emplace(arguments, isShell, kNarrowShare * setting.tolerance, factory);
  }
  Fuse& fuse = *merged;
  fuse.Record(setting.recorder);
  // The operands on which each cell of a bounding type lies, once the fuse has cut them: on another than a body's own,
  // a cell of its pieces is a cut. A lone body is no other's operand, and the largest: only the cutters are listed.
  ShapeMap<std::vector<std::size_t>> onOperands[2];
  const std::size_t firstListed = bodies.Size() == 1 ? 1 : 0;
  const auto operandsOn = [&](TopAbs_ShapeEnum type) -> ShapeMap<std::vector<std::size_t>>& {
    auto& operandsByCell = onOperands[type == TopAbs_FACE ? 0 : 1];
    if (operandsByCell.empty()) {
      for (std::size_t j = firstListed; j < operands.size(); ++j) {
        for (const TopoDS_Shape& cell : fuse.CellsOn({operands[j]}, type)) operandsByCell[cell].push_back(j);
      }
    }
    return operandsByCell;
  };

  std::vector<Imprint> imprints;
  for (int i = 0; i < bodies.Size(); ++i) {
    const ZOLBody& body = *bodies[i + 1];
    Imprint& imprint = imprints.emplace_back();
    std::vector<bool> isOwn;  // Of each cell of the imprint.
    for (const ZOLDomain_var& domain : body.GetDomains()) {
      Shapes& images = imprint.domains.emplace_back();
      images.reserve(static_cast<std::size_t>(domain->GetNbCells()));
      for (const ZOLOrientedCell& use : domain->GetOrientedCells()) fuse.AddImages(ShapeOf(use), images, &isOwn);
    }
    if (dimensions[i] < kSurfaceDimension) continue;
    imprint.withoutFarHoles = fuse.WithoutFarHoles(imprint.domains);
    Shapes made;  // The cells near the cuts, but the faces of the operand's that the fuse left as they were.
    auto own = isOwn.begin();
    for (const Shapes& domain : imprint.domains) {
      for (const TopoDS_Shape& cell : domain) {
        if (!*own++ || cell.ShapeType() != TopAbs_FACE) made.push_back(NearCuts(imprint, cell));
      }
    }
    // Now and then the kernel traces an intersection that crosses itself. A flaw of the operand is not held against it.
    if (!BRepCheck_Analyzer(ChangedCells(made, fuse.Handed(i))).IsValid() &&
        BRepCheck_Analyzer(operands[i]).IsValid()) {
      throw Failure("cut", "the pieces are not valid shapes");
    }
    const TopAbs_ShapeEnum boundingType = dimensions[i] == kVolumeDimension ? TopAbs_FACE : TopAbs_EDGE;
    const auto& operandsByCell = operandsOn(boundingType);
    // The far parts that the fuse was not handed meet no other operand, so no cut lies on them: only what it made of
    // the rest is walked. Each use is looked up, rather than each cell once from a list of them: the cells on the
    // operands are few.
    const TopoDS_Shape& handed = fuse.Handed(i);
    const Shapes near = handed.IsSame(operands[i]) ? CellsOf(imprint) : fuse.BecameOf(SubShapes(handed, TopAbs_FACE));
    ShapeSet cut;  // Of what was walked.
    for (const TopoDS_Shape& cell : near) {
      ForEachSubShape(cell, boundingType, [&](const TopoDS_Shape& bounding) {
        const auto found = operandsByCell.find(bounding);
        const auto isOther = [&](std::size_t j) { return j != static_cast<std::size_t>(i); };
        if (found == operandsByCell.end() || std::ranges::none_of(found->second, isOther)) return;
        imprint.cuts.insert(bounding);
        cut.insert(cell);
      });
    }
    // A cell whose far holes the fuse was not handed is cut where what stood for it is.
    imprint.cutCells.emplace();
    // A body that no cut reached needs no walk of its many cells.
    const std::span<const Shapes> reached = cut.empty() ? std::span<const Shapes>() : imprint.domains;
    for (const Shapes& domain : reached) {
      for (const TopoDS_Shape& cell : domain) {
        const auto standIn = imprint.withoutFarHoles.find(cell);
        if (cut.contains(standIn == imprint.withoutFarHoles.end() ? cell : standIn->second)) {
          imprint.cutCells->insert(cell);
        }
      }
    }
    imprint.openings = fuse.CellsOn(prolongations[i], TopAbs_EDGE);
  }
  return imprints;
}

/// A cut that stops in the middle of a shell.
struct LooseEnd {
  TopoDS_Face face;
  TopoDS_Edge edge;  ///< Forward.
  bool isAtStart;
};

std::vector<LooseEnd> LooseEndsOf(const Imprint& shell) {
  const Shapes faces = CellsOf(shell);
  const Uses uses = UsesOf(faces);
  ShapeMap<int> barriersAt;  // Cuts, openings and free borders, by vertex.
  std::vector<LooseEnd> ends;
  for (const TopoDS_Shape& found : SubShapes(MakeCompound(faces), TopAbs_EDGE)) {
    const TopoDS_Edge edge = TopoDS::Edge(found.Oriented(TopAbs_FORWARD));
    const std::vector<std::size_t>& users = uses.at(edge);
    if (users.size() > 1 && !shell.Parts(edge)) continue;
    for (const bool isAtStart : {true, false}) {
      ++barriersAt[isAtStart ? StartOf(edge) : EndOf(edge)];
      ends.push_back({TopoDS::Face(faces[users.front()]), edge, isAtStart});
    }
  }
  std::erase_if(ends, [&](auto& end) { return barriersAt[end.isAtStart ? StartOf(end.edge) : EndOf(end.edge)] > 1; });
  return ends;
}

/// How far a ray in the parameters of the face runs before it leaves their range.
double ReachIn(const TopoDS_Face& face, const gp_Pnt2d& from, const gp_Dir2d& direction) {
  double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  BRepTools::UVBounds(face, u0, u1, v0, v1);
  const auto reach = [](double start, double speed, double low, double high) {
    return std::abs(speed) < Precision::Confusion() ? Precision::Infinite()
                                                    : ((speed > 0 ? high : low) - start) / speed;
  };
  return std::min(reach(from.X(), direction.X(), u0, u1), reach(from.Y(), direction.Y(), v0, v1));
}

/// The edges that go straight on, in the parameters of their faces, from loose ends of cuts.
Shapes ProlongationsOf(const std::vector<LooseEnd>& ends) {
  Shapes edges;
  for (const auto& [face, edge, isAtStart] : ends) {
    double first = 0, last = 0;
    gp_Pnt2d from;
    gp_Vec2d tangent;
    BRep_Tool::CurveOnSurface(edge, face, first, last)->D1(isAtStart ? first : last, from, tangent);
    const gp_Dir2d direction(isAtStart ? -tangent : tangent);
    const double reach = ReachIn(face, from, direction);
    if (reach < Precision::Confusion()) continue;
    const Handle(Geom2d_Curve) line = new Geom2d_Line(from, direction);
    const TopoDS_Edge prolongation = BRepBuilderAPI_MakeEdge(line, BRep_Tool::Surface(face), 0, reach);
    BRepLib::BuildCurve3d(prolongation, Precision::Confusion());
    edges.push_back(prolongation);
  }
  return edges;
}

/// The loose ends of cuts that enter the shell without dividing it. The division that tells it is kept with the shell.
std::vector<LooseEnd> ShortEndsOf(Imprint& shell) {
  shell.division = DivisionOf(shell);
  return shell.division->outcome == Outcome::kEntered ? LooseEndsOf(shell) : std::vector<LooseEnd>();
}

bool StopsShort(Imprint& shell) { return !ShortEndsOf(shell).empty(); }

/// Those of each body in turn, from those of the bodies each once.
std::vector<Imprint> ForEach(const ZOLListPtrZOLBody& bodies, const ZOLListPtrZOLBody& distinct,
                             std::vector<Imprint> imprints) {
  if (distinct.Size() == bodies.Size()) return imprints;
  std::vector<Imprint> each;
  for (const ZOLBody_var& body : bodies) each.push_back(imprints[static_cast<std::size_t>(distinct.Locate(body) - 1)]);
  return each;
}

}  // namespace

std::vector<Imprint> ImprintBodies(const ZOLListPtrZOLBody& given, const Shapes& cutters,
                                   const ImprintSetting& setting) {
  // A body given again is the same body, which does not cut itself.
  ZOLListPtrZOLBody bodies = given;
  bodies.RemoveDuplicates();
  std::vector<Imprint> imprints = Divide(bodies, cutters, std::vector<Shapes>(bodies.Size()), setting);
  if (!setting.prolongs) return ForEach(given, bodies, std::move(imprints));

  std::vector<Shapes> prolongations;
  prolongations.reserve(imprints.size());
  bool isAnyShort = false;
  for (Imprint& shell : imprints) {
    const std::vector<LooseEnd> ends = ShortEndsOf(shell);
    prolongations.push_back(ProlongationsOf(ends));
    isAnyShort = isAnyShort || !ends.empty();
  }
  if (!isAnyShort) return ForEach(given, bodies, std::move(imprints));
  imprints = Divide(bodies, cutters, prolongations, setting);
  if (std::any_of(imprints.begin(), imprints.end(), StopsShort)) {
    throw ZOLNotSupportedError("cut", "extending a cut over further faces");
  }
  return ForEach(given, bodies, std::move(imprints));
}

TopoDS_Shape CutterShape(const ZOLBody& cutter, const ZOLBody& element, JournalRecorder& recorder) {
  if (!WholeInfiniteCell(cutter) || HasInfiniteCell(element)) return ShapeOf(cutter);
  TopoDS_Shape sized = SizedTo(cutter, BoxOf(ShapeOf(element)));
  recorder.Generated(TopCells(cutter).front(), sized);
  return sized;
}

}  // namespace kernel::cutting
