// The host's services for extractions. Every body that they make is a new one on the support's own cells.
#pragma once

#include <optional>
#include <set>

#include "feature/Feature.h"
#include "modeler/Propagation.h"
#include "shape/ExtractFlags.h"

/// A body with a domain for each connected run of the cells. Wires end where more than two edges meet.
ZOLBody_var ZOLRKNCreateTopoBody(const ZOLGeoFactory_var& factory, const ZOLOrientedCells& cells);

/// Gives the feature, without a report, a body of its own on the cells of the element.
void ZOLRKNCopyScope(const ZOLISpecObject_var& element, const ZOLISpecObject_var& feature);

namespace ZOLRynUtilitiesExtract {

/// The dimension of the body, but 0 for one without cells.
ZOLDimension BodyDim(const ZOLBody_var& body);

/// The first domain of the body that holds the cell; none when either is absent.
ZOLDomain_var ZOLRKNExtractGetSupportDomain(const ZOLBody_var& body, const ZOLCell_var& cell);

/// Whether the wire of the body that holds the edge has no kink.
bool WireInitContinu(const ZOLBody_var& body, const ZOLCell_var& edge);

/// The first face of the support that an edge of the element bounds, if any.
std::optional<ZOLOrientedCell> GetReferenceFace(const ZOLBody_var& support, const ZOLBody_var& element);

/// Whether the body is made of edges between faces of the element's owner, and runs against the support's face.
bool IsItAnInternalEdgeToInvert(const ZOLISpecObject_var& element, const ZOLBody_var& body,
                                const ZOLISpecObject_var& support);
/// The same cells, turned round.
ZOLBody_var InvertNopropag(const ZOLBody_var& body);

struct Propagation {
  ZOLBody_var support;
  ZOLListPtrZOLCell seeds;  ///< Edges start from the first alone.
  ZOLEdgeContinuity continuity;
  bool hasThresholds = false;                      ///< The user has given a distance or an angle.
  std::optional<ZOLOrientedCell> referenceFace{};  ///< Edges run as they do in it, else as in the support.
  ZOLOrientation orientation = kPositive;          ///< Negative turns the result round.
};

/// The constraints of a multi-extract, as the one in hand sees them.
struct Constraints {
  ZOLISpecObject_var feature;
  int index;
  std::set<int>& marks;  ///< Of the complementary constraints whose cells are left out of a complement already.

  bool IsMarked() const { return marks.contains(index); }
};

/// The faces that continue the seeds in point or in tangency, or all the others. Journals them from level 1 of
/// ExtractFacePropagate.
ZOLBody_var ExtrapolFace(const Propagation& propagation, bool complementary, const ZOLTopData& data);
/// The same for a constraint, without a journal. The complement of one that is marked is empty.
ZOLBody_var ExtrapolFaceMultipleExtract(const Propagation& propagation, bool complementary,
                                        const Constraints& constraints);

/// The run of free edges. Always journals.
ZOLBody_var ExtractPCurve(const Propagation& propagation, const ZOLTopData& data);
/// The run of edges between faces. Journals when it has thresholds, from level 1 of ExtractTolerant.
ZOLBody_var ExtractEdgeInterne(const Propagation& propagation, const ZOLTopData& data);
/// The run of edges that bound no face. Journals like the one before.
ZOLBody_var ExtrapolEdgeNoSupport(const Propagation& propagation, const ZOLTopData& data);

/// The support's cells of that dimension other than `cells`; an empty body when there are none.
ZOLBody_var CalculComplementaire(ZOLDimension dimension, const ZOLListPtrZOLCell& cells, const ZOLBody_var& support,
                                 ZOLOrientation orientation);
/// `cells`, and those of the other complementary constraints on the same support, which it marks.
ZOLListPtrZOLCell MultiExtractPropagationForComplementary(const Constraints& constraints, const ZOLBody_var& support,
                                                          ZOLListPtrZOLCell cells);

/// All the faces of a shell or a volume.
ZOLBody_var ExtrapolationVolume(const ZOLBody_var& body);
/// All of a support; of a volume, its skin.
ZOLBody_var ExtrapolationWorkOnSupport(const ZOLBody_var& support);

/// What the dialog is to explain to the user.
enum class ErrorCode { kPropagationGivenUp = 2, kUnusableElement = 3 };
/// A feature holds each code once.
void AddErrorCode(const ZOLISpecObject_var& feature, ErrorCode code);
bool HasErrorCode(const ZOLISpecObject_var& feature, ErrorCode code);

/// Leaves the feature with diagnosis data that show no place where a propagation has stopped.
void SetExtractDiagnoses(const ZOLISpecObject_var& feature);

}  // namespace ZOLRynUtilitiesExtract
