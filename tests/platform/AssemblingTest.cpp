// Joins, boundaries, prisms and planes: what is easy to get wrong there, and costly to find through a feature.
#include "modeler/Assemble.h"
#include "modeler/BasicBodyFactory.h"
#include "modeler/Boundary.h"
#include "modeler/Close.h"
#include "modeler/Domains.h"
#include "modeler/Journal.h"
#include "modeler/Prism.h"
#include "modeler/Propagation.h"
#include "modeler/SurfaceQueries.h"
#include "modeler/TopoServices.h"
#include "support/Support.h"

namespace {

class Assembling : public ModelTest {
 protected:
  ZOLBody_var Join(const model::Features& parts, double distance = 0) {
    ZOLListPtrZOLBody bodies;
    for (const model::Feature& part : parts) bodies.Append(Built(part));
    const auto join = ZOLQBLCreateTopAssemble(factory, ZOLTopData(), bodies);
    join->SetMergingDistance(distance);
    return ResultOf(join);
  }

  ZOLBody_var BoundaryOf(const ZOLBody_var& body, const ZOLIQBLTopBoundary::Request& request = {}) {
    return ResultOf(ZOLQBLCreateTopBoundary(factory, ZOLTopData(), body, request));
  }

  static ZOLBody_var ResultOf(const ZOLVar<ZOLIQBLOperatorBase>& op) {
    op->Run();
    EXPECT_TRUE(ZOLMeasure::IsValid(op->GetResult()));
    return op->GetResult();
  }

  /// The id of the input error that is raised, or 0.
  template <class Call>
  static int RefusalOf(const Call& call) {
    try {
      call();
      return 0;
    } catch (const ZOLTopOpInError& error) {
      return error.GetId();
    }
  }

  /// A tube, and a face joined to it along its seam, where the tube has a crease.
  ZOLBody_var FinOnACrease() {
    // It sets out along x and comes back along -y: the seam of the tube that it sweeps is a right-angled crease.
    const auto drop = document.Add(model::Bezier{{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 0}}});
    // In the plane of the side that sets out along x, going on beyond the seam.
    const auto fin = document.Add(model::Polygon{{{0, 0, 0}, {0, 0, 10}, {-10, 0, 10}, {-10, 0, 0}}});
    return Join({document.Add(model::Prism{drop, {0, 0, 10}}), fin});
  }

  model::Feature Wall(double x, double z) {
    return document.Add(model::Polygon{{{10, 0, 0}, {x, 0, z}, {x, 10, z}, {10, 10, 0}}});
  }
};

TEST_F(Assembling, BridgesGapsUpToTheMergingDistanceAndLeavesItsOperandsAlone) {
  const model::Features squares{Rectangle(document, 0, 0, 10, 10), Rectangle(document, 10.05, 0, 20, 10)};
  const model::Features legs{Line(document, {0, 0, 0}, {10, 0, 0}), Line(document, {20, 0, 0}, {10.05, 0, 0})};
  for (const model::Features& parts : {squares, legs}) {
    EXPECT_EQ(Join(parts, 0.1)->GetNbDomains(), 1);
    const ZOLBody_var apart = Join(parts, 0.01);
    EXPECT_EQ(apart->GetNbDomains(), 2);
    EXPECT_EQ(apart->GetDomain(1)->GetCell(1), parts[1]->GetBody()->GetDomain(1)->GetCell(1));
  }
}

TEST_F(Assembling, RunsAndFacesLikeTheFirstOperand) {
  const ZOLBody_var wire = Join({Line(document, {10, 0, 0}, {20, 0, 0}), Line(document, {30, 0, 0}, {20, 0, 0}),
                                 Line(document, {10, 0, 0}, {0, 0, 0})});
  EXPECT_TRUE(IsNear(ZOLWire_var(wire->GetDomain(1))->GetExtremities().first->GetCellPoint(), {0, 0, 0}));

  const ZOLBody_var shell = Join({Rectangle(document, 10, 0, 0, 10), Rectangle(document, 10, 0, 20, 10)});
  EXPECT_TRUE(IsNear(*ZOLRKNGetNormale(shell, ZOLMathPoint{15, 5, 0}), {0, 0, -1}));
}

TEST_F(Assembling, KeepsAnEdgeThatIsShorterThanTheMergingDistance) {
  const ZOLBody_var wire = Join({Line(document, {0, 0, 0}, {10, 0, 0}), Line(document, {10.05, 0, 0}, {20, 0, 0}),
                                 Line(document, {10, 0, 0}, {10.05, 0, 0})},
                                0.1);
  EXPECT_EQ(wire->GetAllCells(kPointDimension).Size(), 4);
  EXPECT_TRUE(ZOLAnalyzeBody(wire).IsManifold());
}

// A small square that fits within the distance joins as any other. A row of a thousand, each border of which would be
// tried against every border of its neighbours within the distance, is refused at once, naming one of the squares.
TEST_F(Assembling, RefusesOnlyManySurfacesNoWiderThanTheMergingDistanceNearOneAnother) {
  model::Features parts{Rectangle(document, 0, 0, 10, 10), Rectangle(document, 10.05, 0, 11.05, 1)};
  for (const double distance : {0.1, 1.5}) EXPECT_EQ(Join(parts, distance)->GetNbDomains(), 1) << distance;

  for (int i = 0; i < 1000; ++i) parts.Append(Rectangle(document, 0.2 * i, 20, 0.2 * i + 0.1, 20.1));
  try {
    Join(parts, 1.5);
    ADD_FAILURE() << "The row of small squares was joined.";
  } catch (const ZOLTopOpInError& error) {
    EXPECT_EQ(error.GetId(), ZOLIQBLHybAssemble::kWithinDistanceId);
    ASSERT_EQ(error.GetDiagnosisList().size(), 1U);
    const ZOLListPtrZOLBody& culprits = error.GetDiagnosisList().front().GetLocation().bodies;
    ASSERT_EQ(culprits.Size(), 1);
    EXPECT_NEAR(ZOLMeasure::Size(culprits[1]), 0.01, 1e-9);
    EXPECT_NEAR(ZOLMeasure::Center(culprits[1]).y, 20.05, 1e-9);
  }
}

TEST_F(Assembling, ThreeSquaresOnOneEdgeAreNotManifold) {
  const auto join = ZOLQBLCreateTopAssemble(
      factory, ZOLTopData(), {Built(Rectangle(document, 0, 0, 10, 10)), Built(Wall(20, 0)), Built(Wall(10, 10))});
  join->Run();
  EXPECT_EQ(join->GetResult()->GetNbDomains(), 1);
  EXPECT_EQ(ZOLAnalyzeBody(join->GetResult()).nonManifoldCells.Size(), 1);
}

// An edge keeps whether its faces meet smoothly: the answer must be that of the faces and senses of each body asked.
TEST_F(Assembling, ATangentFloodCrossesAnEdgeAsEachBodyUsesIt) {
  const ZOLBody_var join = Join({Rectangle(document, 0, 0, 10, 10), Wall(20, 0), Wall(10, 10)});
  const ZOLOrientedCells faces = ZOLGetCellUses(*join, kSurfaceDimension);
  ASSERT_EQ(faces.Size(), 3);
  const ZOLOrientedCell& square = faces[1];
  const ZOLOrientedCell& flat = faces[2];
  const ZOLOrientedCell& upright = faces[3];
  const ZOLOrientedCell turned{flat.cell, Reversed(flat.orientation)};
  // The first pair is asked again last: what the others kept on the edge must not have changed its answer.
  const struct {
    ZOLOrientedCells faces;
    int reached;
  } cases[] = {{{square, flat}, 2}, {{square, upright}, 1}, {{square, turned}, 1}, {{square, flat}, 2}};
  for (const auto& [uses, reached] : cases) {
    const ZOLBody_var body = ZOLCreateBodyOnCells(factory, uses);
    EXPECT_EQ(ZOLFloodFaces(body, {square.cell}, ZOLCrossing::kTangent).Size(), reached);
    EXPECT_EQ(ZOLFloodFaces(body, {square.cell}, ZOLCrossing::kAny).Size(), 2);
  }
  EXPECT_EQ(ZOLFloodFaces(join, {square.cell}, ZOLCrossing::kTangent).Size(), 2);
}

// A seam can be a crease. A face joined to the tube there meets one of the seam's two sides smoothly, and a flood
// crosses between them in the same way for a body and its reverse, whichever the edge was asked about first.
TEST_F(Assembling, ATangentFloodCrossesASeamThatMeetsAThirdFace) {
  const ZOLBody_var join = FinOnACrease();
  ZOLCell_var tube, flat;
  for (const ZOLCell_var& face : join->GetAllCells(kSurfaceDimension))
    (ZOLPlane_var(face->GetCellGeometry()) ? flat : tube) = face;
  ASSERT_TRUE(tube && flat);
  ASSERT_EQ(ZOLAnalyzeBody(join).nonManifoldCells.Size(), 1);

  const auto normalOf = [&](const ZOLOrientedCell& face, const ZOLMathPoint& near) {
    return *ZOLRKNGetNormale(ZOLCreateBodyOnCells(factory, {face}), near);
  };
  std::vector<std::pair<ZOLOrientation, ZOLOrientation>> senses;
  for (const ZOLOrientation tubeSense : {kPositive, kNegative}) {
    for (const ZOLOrientation flatSense : {kPositive, kNegative}) senses.emplace_back(tubeSense, flatSense);
  }
  for (const bool isReversedOrder : {false, true}) {
    if (isReversedOrder) std::reverse(senses.begin(), senses.end());
    for (const auto& [tubeSense, flatSense] : senses) {
      const ZOLOrientedCell tubeUse{tube, tubeSense}, flatUse{flat, flatSense};
      const bool isSmooth = Dot(normalOf(tubeUse, {0.3, 0, 5}), normalOf(flatUse, {-5, 0, 5})) > 0;
      const ZOLBody_var body = ZOLCreateBodyOnCells(factory, {tubeUse, flatUse});
      for (const ZOLCell_var& seed : {tube, flat}) {
        EXPECT_EQ(ZOLFloodFaces(body, {seed}, ZOLCrossing::kTangent).Size(), isSmooth ? 2 : 1)
            << "tube " << tubeSense << ", fin " << flatSense << (isReversedOrder ? ", asked in reverse" : "");
      }
    }
  }
}

// The seam is three sides of faces, as an edge of three faces is: neither concave nor convex, from either face.
TEST_F(Assembling, AFloodRefusesToTellTheSideOfASeamThatMeetsAThirdFace) {
  const ZOLBody_var join = FinOnACrease();
  for (const ZOLCell_var& seed : join->GetAllCells(kSurfaceDimension)) {
    for (const ZOLCrossing crossing : {ZOLCrossing::kTangentOrConcave, ZOLCrossing::kTangentOrConvex}) {
      EXPECT_THROW(ZOLFloodFaces(join, {seed}, crossing), ZOLNotSupportedError);
    }
  }
}

// A shell keeps what its faces cross to from one flood to the next, made face by face as the floods first reach them.
TEST_F(Assembling, FloodsOverOneShellReachTheSameFacesWhateverCameBefore) {
  const auto slope = [&](double x) {
    return document.Add(model::Polygon{{{x, 0, x - 10}, {x + 10, 0, x}, {x + 10, 10, x}, {x, 10, x - 10}}});
  };
  const ZOLBody_var join =
      Join({Rectangle(document, 0, 0, 10, 10), Rectangle(document, 0, 10, 10, 20), slope(10), slope(20)});
  ASSERT_EQ(join->GetNbDomains(), 1);
  const auto faceAt = [&](const ZOLMathPoint& center) {
    for (const ZOLOrientedCell& face : ZOLGetCellUses(*join, kSurfaceDimension)) {
      if (ZOLMeasure::Center(ZOLCreateBodyOnCells(factory, {face})).DistanceTo(center) < 1e-6) return face.cell;
    }
    return ZOLCell_var();
  };
  const ZOLCell_var flat = faceAt({5, 5, 0}), beside = faceAt({5, 15, 0});
  const ZOLCell_var low = faceAt({15, 5, 5}), high = faceAt({25, 5, 15});
  ASSERT_TRUE(flat && beside && low && high);
  const struct {
    ZOLListPtrZOLCell seeds;
    ZOLCrossing crossing;
    ZOLListPtrZOLCell reached;
  } cases[] = {
      {{high}, ZOLCrossing::kTangent, {low, high}},
      {{flat}, ZOLCrossing::kTangent, {flat, beside}},
      {{beside}, ZOLCrossing::kAny, {flat, beside, low, high}},
      {{low, beside}, ZOLCrossing::kTangent, {flat, beside, low, high}},
      {{flat}, ZOLCrossing::kTangent, {flat, beside}},
  };
  for (const auto& [seeds, crossing, reached] : cases) {
    ZOLListPtrZOLCell found = ZOLCellsOf(ZOLFloodFaces(join, seeds, crossing));
    EXPECT_EQ(found.Size(), reached.Size());
    for (const ZOLCell_var& face : reached) EXPECT_TRUE(found.Contains(face));
  }
}

TEST_F(Assembling, RefusesElementsThatLieOnOneAnother) {
  const model::Features overlapping[] = {
      {Rectangle(document, 0, 0, 10, 10), Rectangle(document, 9, 9, 20, 20)},
      {Tube(document, 10, 40, 0, 180), Tube(document, 10, 40, 90, 270)},
      {Line(document, {0, 0, 0}, {10, 0, 0}), Line(document, {10, 0, 0}, {5, 0, 0})},
  };
  for (const model::Features& parts : overlapping) {
    EXPECT_EQ(RefusalOf([&] { Join(parts); }), ZOLIQBLHybAssemble::kOverlapId);
  }
  EXPECT_EQ(BoundaryOf(Join({Tube(document, 10, 40, 0, 180), Tube(document, 10, 40, 180, 360)}))->GetNbDomains(), 2);
}

// Copies of a tile lie on it and on each other; another tile overlaps a neighbour of the first by half. A join that
// leaves out what lies on an earlier operand keeps the first of each, and one that refuses names the first pair.
TEST_F(Assembling, FindsEachOverlapOnceAndRefusesTheFirst) {
  constexpr int kCopies = 30;
  model::Features parts{Rectangle(document, 0, 0, 10, 10), Rectangle(document, 10, 0, 20, 10)};
  for (int i = 0; i < kCopies; ++i) parts.Append(Rectangle(document, 0, 0, 10, 10));
  parts.Append(Rectangle(document, 15, 0, 25, 10));
  for (int x = 30; x < 100; x += 10) parts.Append(Rectangle(document, x, 0, x + 10, 10));
  ZOLListPtrZOLBody bodies;
  for (const model::Feature& part : parts) bodies.Append(Built(part));

  const auto kept = ZOLQBLCreateTopAssemble(factory, ZOLTopData(), bodies);
  kept->SetSuppressMode(true);
  const ZOLBody_var joined = ResultOf(kept);
  EXPECT_NEAR(ZOLMeasure::Size(joined), 900, 1e-9);
  EXPECT_NEAR(ZOLMeasure::Size(kept->GetSuppressedBody()), 100 * (kCopies + 1), 1e-9);
  EXPECT_EQ(kept->GetSuppressedBody()->GetAllCells(kSurfaceDimension).Size(), kCopies + 1);

  try {
    ZOLQBLCreateTopAssemble(factory, ZOLTopData(), bodies)->Run();
    ADD_FAILURE() << "The overlaps were not refused.";
  } catch (const ZOLTopOpInError& error) {
    ASSERT_EQ(error.GetDiagnosisList().size(), 1U);
    const ZOLListPtrZOLBody& culprits = error.GetDiagnosisList().front().GetLocation().bodies;
    ASSERT_EQ(culprits.Size(), 2);
    for (const ZOLBody_var& culprit : culprits) EXPECT_TRUE(IsNear(ZOLMeasure::Center(culprit), {5, 5, 0}));
  }
}

TEST_F(Assembling, SeamsAndPolesAreNoBoundary) {
  const ZOLBody_var circles = BoundaryOf(Built(Tube(document, 10, 40)));
  EXPECT_EQ(circles->GetNbDomains(), 2);
  EXPECT_NEAR(ZOLMeasure::Size(circles), 40 * kPi, 1e-6);

  for (const auto& solid : {document.Add(model::Box{{0, 0, 0}, {1, 2, 3}}), document.Add(model::Ball{})}) {
    EXPECT_EQ(RefusalOf([&] { BoundaryOf(BodyOf(model::Shell{{solid}})); }), ZOLIQBLTopBoundary::kNoBoundaryId);
  }
}

TEST_F(Assembling, ABoundaryPropagatesFromItsSeed) {
  const ZOLBody_var strip = Join({Rectangle(document, 0, 0, 10, 10), Rectangle(document, 10, 0, 30, 10)});
  const auto from = [&](const ZOLMathPoint& near, ZOLBoundaryPropagation propagation) {
    for (const ZOLCell_var& edge : strip->GetAllCells(kCurveDimension)) {
      const auto [first, last] = ZOLEdge_var(edge)->GetVertices();
      if (!IsNear(Midpoint(first->GetCellPoint(), last->GetCellPoint()), near)) continue;
      return ZOLMeasure::Size(BoundaryOf(strip, {.seed = edge, .propagation = propagation}));
    }
    return 0.0;
  };
  EXPECT_NEAR(from({20, 0, 0}, ZOLBoundaryPropagation::kTangentContinuous), 30, 1e-9);
  EXPECT_NEAR(from({20, 0, 0}, ZOLBoundaryPropagation::kPointContinuous), 80, 1e-9);
  EXPECT_THROW(from({10, 5, 0}, ZOLBoundaryPropagation::kPointContinuous), ZOLTopOpIntError);
}

// A surface's border is found once and kept: a face that joins the surface must still be seen.
TEST_F(Assembling, TheBorderOfAGrowingSurfaceFollowsItsFaces) {
  const ZOLListPtrZOLCell faces =
      Join({Rectangle(document, 0, 0, 10, 10), Rectangle(document, 10, 0, 30, 10)})->GetAllCells(kSurfaceDimension);
  ASSERT_EQ(faces.Size(), 2);
  const ZOLBody_var body = factory->CreateBody();
  const ZOLDomain_var shell = body->CreateDomain(kSurfaceDimension);
  shell->AddCell(faces[1]);
  ASSERT_NEAR(ZOLMeasure::Size(BoundaryOf(body)), 40, 1e-9);
  shell->AddCell(faces[2]);
  EXPECT_NEAR(ZOLMeasure::Size(BoundaryOf(body)), 80, 1e-9);
}

TEST_F(Assembling, ClosingCapsFlatOpeningsAndLeavesHolesInThem) {
  const auto closed = [&](const model::Features& parts) {
    return ResultOf(ZOLQBLCreateCloseOperator(factory, ZOLTopData(), BodyOf(model::Group{parts})));
  };
  EXPECT_NEAR(ZOLMeasure::Size(closed({Tube(document, 5, 40), Tube(document, 10, 40)})), 3000 * kPi, 1e-5);
  EXPECT_THROW(closed({Tube(document, 10, 40, 0, 180)}), ZOLTopOpInError);
  EXPECT_THROW(closed({Rectangle(document, 0, 0, 10, 10)}), ZOLTopOpInError);
}

TEST_F(Assembling, APrismOfAShellIsOneLumpWithItsCapsMarked) {
  const ZOLBody_var strip = Join({Rectangle(document, 0, 0, 10, 10), Rectangle(document, 10, 0, 30, 10)});
  const auto journal = ZOLNew<ZOLNTXJournalList>();
  const ZOLBody_var block = ResultOf(ZOLQBLCreateTopPrism(factory, ZOLTopData({}, journal), strip, {0, 0, 1}, 5, -2));
  EXPECT_EQ(block->GetNbDomains(), 1);
  EXPECT_NEAR(ZOLMeasure::Size(block), 2100, 1e-6);
  for (const ZOLCell_var& vertex : block->GetAllCells(kPointDimension)) {
    const bool isAtStart = ZOLVertex_var(vertex)->GetCellPoint().z > 0;
    EXPECT_EQ(journal->SearchReportsAbout(vertex).First()->GetAssociatedInfo(),
              isAtStart ? kStartCapInfo : kEndCapInfo);
  }
}

// More cells of each type than a profile mostly has, and each vertex met twice along the closed wire. A step that is
// lost leaves a cell to be matched by position: a face to the edges about it, an edge or vertex without its cap number.
TEST_F(Assembling, APrismTracesEachCellOfAManySidedProfileToOneOfItsCells) {
  constexpr int kSides = 20;
  model::Points corners;
  for (int i = 0; i < kSides; ++i)
    corners.push_back({std::cos(2 * kPi * i / kSides), std::sin(2 * kPi * i / kSides), 0});
  const ZOLBody_var polygon = BodyOf(model::Segments{corners, /*closed=*/true});
  const auto journal = ZOLNew<ZOLNTXJournalList>();
  const ZOLBody_var wall = ResultOf(ZOLQBLCreateTopPrism(factory, ZOLTopData({}, journal), polygon, {0, 0, 1}, 0, 3));
  std::map<ZOLDimension, std::set<ZOLCell*>> origins;
  for (const ZOLCell_var& cell : wall->GetAllCells()) {
    const ZOLList<ZOLNTXJournalItem_var> reports = journal->SearchReportsAbout(cell);
    ASSERT_EQ(reports.Size(), 1);
    const ZOLNTXJournalCells firsts = reports.First()->GetFirstObjs();
    ASSERT_EQ(firsts.Size(), 1);
    ASSERT_TRUE(firsts.First()->BelongsTo(polygon));
    const bool isCap = reports.First()->GetAssociatedInfo().has_value();
    EXPECT_EQ(firsts.First()->GetDimension(), isCap ? cell->GetDimension() : cell->GetDimension() - 1);
    origins[firsts.First()->GetDimension()].insert(firsts.First().get());
  }
  EXPECT_EQ(origins[kCurveDimension].size(), kSides);
  EXPECT_EQ(origins[kPointDimension].size(), kSides);
}

TEST_F(Assembling, ATangentSegmentFollowsItsSupportAndRunsLikeItsCurve) {
  const ZOLBody_var arc = BodyOf(model::Arc{.center = {0, 0, 5}, .radius = 10, .start = 90, .end = 120});
  const basic::TangentSegment before{BodyOf(model::Point{{0, 10, 5}}), arc, Built(Tube(document, 10, 40)), 2.5 * kPi};
  const ZOLBody_var segment = ZOLIBasicBodyFactory_var(factory)->CreateBasicBody(ZOLTopData(), before);
  const auto [first, last] = ZOLWire_var(segment->GetDomain(1))->GetExtremities();
  EXPECT_TRUE(IsNear(first->GetCellPoint(), {std::sqrt(50), std::sqrt(50), 5}, 1e-4));
  EXPECT_TRUE(IsNear(last->GetCellPoint(), {0, 10, 5}));
}

TEST_F(Assembling, AReferenceNormalTurnsOnePlaneOfOneTransaction) {
  const ZOLIBasicBodyFactory_var basics(factory);
  const auto nextNormal = [&] { return *ZOLRKNGetNormale(basics->CreatePlane(ZOLTopData(), {0, 0, 2}, 6)); };
  basics->SetReferenceNormal({1, 0, -1});
  EXPECT_TRUE(IsNear(nextNormal(), {0, 0, -1}));
  EXPECT_TRUE(IsNear(basics->GetReferenceNormal(), {0, 0, -1}));
  EXPECT_TRUE(IsNear(nextNormal(), {0, 0, 1}));

  basics->SetReferenceNormal({0, 0, -1});
  Built(PointAt(document, 0, 0));
  EXPECT_TRUE(IsNear(nextNormal(), {0, 0, 1}));
  EXPECT_NEAR(ZOLMeasure::Distance(basics->CreatePlane(ZOLTopData(), {0, 0, 2}, 6), {}), 3, 1e-9);
}

}  // namespace
