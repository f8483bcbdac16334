/*
 * Divides wires or shells where other bodies meet them, and builds a new body from the pieces or
 * from the divided cells. Each of the three Compute methods sets up a JournalRecorder, imprints
 * its operands through it, gathers cells and ends with the recorder's Finish. The wire operator
 * picks pieces by number, the shell operator by their sides of other bodies or keeps them whole,
 * and the last one keeps the divided body and ranks the parts of one face in the journal.
 * GetNbIntersections reads the positions and meetings that the wire operator's Compute leaves
 * behind, so it has to come after it.
 */
#include "modeler/MultiTrim.h"

#include "modeler/cutting/Locator.h"
#include "modeler/cutting/Pieces.h"

using namespace kernel;
using namespace kernel::cutting;

namespace {

Shapes ShapesOf(const ZOLListPtrZOLBody& bodies) {
  Shapes shapes;
  for (const ZOLBody_var& body : bodies) shapes.push_back(ShapeOf(*body));
  return shapes;
}

/// The pieces of a shell, `all`, with their sides of one of the bodies that cut it. Every cut of the shell still parts
/// its pieces, as a cut of that body or as an opening, so they are the same pieces in the same order.
Pieces SidesOf(const Imprint& shell, const Pieces& all, const Imprint& other) {
  // The shell's cuts first become openings, which part pieces without telling sides; those that
  // also lie on the other body then become cuts again. If the shell has cuts a and b and only b is
  // on the other body, both still part the pieces, but only b decides their sides.
  Imprint byOther{.domains = shell.domains, .openings = shell.openings};
  byOther.openings.insert(shell.cuts.begin(), shell.cuts.end());
  for (const TopoDS_Shape& edge : SubShapes(MakeCompound(CellsOf(other)), TopAbs_EDGE)) {
    if (shell.cuts.contains(edge)) byOther.cuts.insert(edge);
  }
  return SidedPieces(byOther, all, CellsOf(other), nullptr, ZOLTolerance::kResolution);
}

// A piece fits when it lies on the requested side of each of the other bodies; one without a side
// of some body does not. With no other bodies, every piece fits.
Pieces PiecesThatFit(const ZOLPieceToKeep& description, const ZOLList<Imprint>& imprints) {
  const Imprint& shell = imprints[description.body];
  const Pieces all = PiecesOf(shell);
  std::vector<bool> fits(all.size(), true);
  for (int k = 1; k <= description.others.Size(); ++k) {
    const Pieces sided = SidesOf(shell, all, imprints[description.others[k]]);
    const ZOLOrientation side = description.sides[k] < 0 ? kNegative : kPositive;
    // Pieces are matched by index, which holds only while SidesOf answers them in the order of
    // `all`.
    for (std::size_t i = 0; i < all.size(); ++i) fits[i] = fits[i] && sided[i].side == side;
  }
  Pieces fitting;
  int rank = 0;
  for (std::size_t i = 0; i < all.size(); ++i) {
    // The rank counts from 1 among the fitting pieces only, and below 1 it keeps them all. If the
    // second, fourth and fifth pieces fit, rank 2 gives the fourth; rank 4 gives none.
    if (fits[i] && (++rank == description.rank || description.rank < 1)) fitting.push_back(all[i]);
  }
  return fitting;
}

/// Copies the items, telling apart the faces into which `face` was divided.
void ReportRanked(const ZOLNTXJournalList& from, const ZOLCell_var& face, ZOLNTXJournalList& to) {
  for (const ZOLNTXJournalItem_var& item : from.GetAllItems()) {
    if (item->GetType() != ZOLNTXJournal::Type::kSubdivision || !item->GetFirstObjs().Contains(face)) {
      to.Report(item->GetType(), item->GetFirstObjs(), item->GetLastObjs(), item->GetAssociatedInfo());
      continue;
    }
    // A face divided into three becomes three modifications, ranked 1 to 3 in the order in which
    // the item lists the parts.
    int rank = 0;
    for (const ZOLCell_var& part : item->GetLastObjs()) to.ReportUnspecModify({face}, {part}, ++rank);
  }
}

}  // namespace

ZOLBody_var ZOLIQBLTopWireMultiTrim::Compute() {
  for (const ZOLBody_var& wire : wires_) {
    if (wire->GetDimension() != kCurveDimension) throw ModelerError<ZOLTopOpInError>("TopOpInCut_ERR_Dimension");
  }
  JournalRecorder recorder(Journal(), {.changed = wires_});
  const std::vector<Imprint> imprints = ImprintWires(wires_, {.recorder = recorder});
  // Two wires meet at the cuts that they share: only those that share one are counted. A wire given again is the
  // same wire, which does not meet itself.
  positions_.clear();
  meetings_.clear();
  ShapeMap<std::vector<int>> cutting;
  for (int i = 1; i <= wires_.Size(); ++i) {
    // Wires are told apart by pointer. For A, B, A the positions are 1 and 2, and the third entry
    // adds no cuts that would be counted again.
    if (!positions_.try_emplace(wires_[i].get(), i).second) continue;
    for (const TopoDS_Shape& cut : imprints[i - 1].cuts) cutting[cut].push_back(i);
  }
  // A shared cut counts once in each direction, so {1, 2} and {2, 1} hold the same number and a
  // query may name the wires either way round. A cut shared by three wires counts for each pair of
  // them.
  for (const auto& [first, i] : positions_) {
    for (const TopoDS_Shape& cut : imprints[i - 1].cuts) {
      for (const int k : cutting.at(cut)) {
        if (k != i) ++meetings_[{i, k}];
      }
    }
  }
  Pieces kept;
  for (const auto& [position, number] : numbers_) {
    // Position 0 chooses nothing and is passed over. Piece numbers start at 1; one out of range
    // gives up the whole result, before Finish is reached.
    if (position == 0) continue;
    const Pieces pieces = PiecesOf(imprints[position - 1]);
    if (number < 1 || number > std::ssize(pieces)) return nullptr;
    kept.push_back(pieces[number - 1]);
  }
  return recorder.Finish(JoinPieces(Factory(), std::move(kept)));
}

// Positions start at 1, so a body that was not among the wires gets 0, which no meeting has, and
// the answer is 0. It is also 0 for a wire and itself.
int ZOLIQBLTopWireMultiTrim::GetNbIntersections(const ZOLBody_var& wire, const ZOLBody_var& other) const {
  const auto positionOf = [&](const ZOLBody_var& body) {
    const auto found = positions_.find(body.get());
    return found == positions_.end() ? 0 : found->second;
  };
  const auto found = meetings_.find({positionOf(wire), positionOf(other)});
  return found == meetings_.end() ? 0 : found->second;
}

ZOLBody_var ZOLIQBLTopTrimMultiShellByWires::Compute() {
  JournalRecorder recorder(Journal(), {.changed = bodies_, .used = cutters_});
  const std::vector<Imprint> divided =
      ImprintBodies(bodies_, ShapesOf(cutters_), {.recorder = recorder, .prolongs = prolongs_});
  // Copied into a list that counts from 1, as the bodies and the piece descriptions do.
  const ZOLList<Imprint> imprints(divided.begin(), divided.end());
  if (keepsAll_) {
    Shapes cells;
    for (int i = 1; i <= bodies_.Size(); ++i) {
      // Wires among the bodies are divided with the rest, but stay out of the result. The faces
      // keep their orientations here, whereas JoinPieces may turn some over.
      if (bodies_[i]->GetDimension() >= kSurfaceDimension) cells.push_back(MakeCompound(CellsOf(imprints[i])));
    }
    return recorder.Finish(MakeBody(Factory(), MakeCompound(cells)));
  }
  Pieces kept;
  for (const ZOLPieceToKeep& description : pieces_) {
    const Pieces fitting = PiecesThatFit(description, imprints);
    // One description that no piece fits makes the whole result null, even if others found theirs.
    if (fitting.empty()) return nullptr;
    kept.insert(kept.end(), fitting.begin(), fitting.end());
  }
  return recorder.Finish(JoinPieces(Factory(), std::move(kept)));
}

ZOLBody_var ZOLIQBLDisconnectOneCellOnly::Compute() {
  if (!face_ || !face_->BelongsTo(body_)) throw ModelerError<ZOLTopOpInError>("TopOpInCut_ERR_NoFace");
  // The recorder writes to a journal of its own, because the entries for the face have to be
  // ranked before they reach the caller's. Without a caller's journal, neither is needed.
  const ZOLNTXJournalList_var plain = Journal() ? ZOLNew<ZOLNTXJournalList>() : nullptr;
  JournalRecorder recorder(plain, {.changed = {body_}, .used = wires_});
  const Imprint imprint = ImprintBodies({body_}, ShapesOf(wires_), {.recorder = recorder}).front();
  const ZOLBody_var result = recorder.Finish(MakeBody(Factory(), MakeCompound(CellsOf(imprint))));
  // Comes after Finish, when the recorder has done its work on the plain journal.
  if (plain) ReportRanked(*plain, face_, *Journal());
  return result;
}

ZOLVar<ZOLIQBLTopWireMultiTrim> ZOLQBLCreateWireMultiTrim(const ZOLGeoFactory_var& factory, const ZOLTopData& data,
                                                          const ZOLListPtrZOLBody& wires) {
  if (wires.IsEmpty() || wires.Contains(nullptr)) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopWireMultiTrim>({"WireMultiTrim", factory, data}, wires);
}

ZOLVar<ZOLIQBLTopTrimMultiShellByWires> ZOLQBLCreateTrimMultiShellByWires(const ZOLGeoFactory_var& factory,
                                                                          const ZOLTopData& data,
                                                                          const ZOLListPtrZOLBody& cutters,
                                                                          const ZOLListPtrZOLBody& bodies) {
  // Having no cutters is accepted, since the bodies also cut each other.
  if (bodies.IsEmpty() || bodies.Contains(nullptr) || cutters.Contains(nullptr)) return nullptr;
  return ZOLCreateOperator<ZOLIQBLTopTrimMultiShellByWires>({"TrimMultiShellByWires", factory, data}, cutters, bodies);
}

ZOLVar<ZOLIQBLDisconnectOneCellOnly> ZOLQBLCreateDisconnectOneCellOnly(const ZOLGeoFactory_var& factory,
                                                                       const ZOLTopData& data, const ZOLBody_var& body,
                                                                       const ZOLCell_var& face,
                                                                       const ZOLListPtrZOLBody& wires) {
  // The face is not checked here: Compute throws when it is null or belongs to another body.
  if (!body || wires.Contains(nullptr)) return nullptr;
  return ZOLCreateOperator<ZOLIQBLDisconnectOneCellOnly>({"DisconnectOneCellOnly", factory, data}, body, face, wires);
}
