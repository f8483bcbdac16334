#include <map>

#include "modeler/DynTransformation.h"
#include "modeler/Journal.h"
#include "modeler/TopoServices.h"
#include "support/Support.h"

namespace {

using TopologyTest = ModelTest;

TEST_F(TopologyTest, ASeamCountsTwiceAndPolesAreHidden) {
  const ZOLBody_var ball = BodyOf(model::Ball{.radius = 10});
  const ZOLListPtrZOLCell edges = ball->GetAllCells(kCurveDimension);
  ASSERT_EQ(edges.Size(), 1);
  EXPECT_EQ(edges.First()->GetNbBoundedCells(ball), 2);
  EXPECT_EQ(edges.First()->CreateBoundedCellIterator(ball).Size(), 1);
}

TEST_F(TopologyTest, EdgesAreChainedInTheSenseOfTheFirst) {
  const auto chain = document.Add(model::Chain{
      {Line(document, {10, 0}, {20, 0}), Line(document, {30, 0}, {20, 0}), Line(document, {10, 0}, {0, 0})}});
  EXPECT_TRUE(Gives(chain, {.dimension = kCurveDimension, .size = 30, .start = {{0, 0}}, .end = {{30, 0}}}));

  const ZOLListPtrZOLCell edges =
      BodyOf(model::Segments{{{0, 0}, {1, 0}, {2, 1}, {3, 3}}})->GetAllCells(kCurveDimension);
  const ZOLWire_var wire(ZOLCreateBodyOnCells(factory, {{edges[2], kNegative}, {edges[1]}, {edges[3]}})->GetDomain(1));
  EXPECT_TRUE(IsNear(wire->GetExtremities().first->GetCellPoint(), {3, 3}));
  EXPECT_TRUE(IsNear(wire->GetExtremities().last->GetCellPoint(), {0, 0}));
  EXPECT_EQ(ZOLCreateBodyOnCells(factory, {{edges[1]}, {edges[3]}})->GetNbDomains(), 2);
}

// Bodies that group a cell alone share its domain while one of them holds it; a body is never given it twice.
TEST_F(TopologyTest, BodiesOfACellAloneShareItsDomain) {
  const ZOLListPtrZOLCell edges =
      BodyOf(model::Segments{{{0, 0}, {1, 0}, {2, 1}, {3, 3}}})->GetAllCells(kCurveDimension);
  factory->BeginTransaction(nullptr);  // Once it ends, the bodies made in it live only as long as they are held here.
  const ZOLBody_var first = ZOLCreateBodyOnCells(factory, {{edges[1]}});
  const ZOLBody_var again = ZOLCreateBodyOnCells(factory, {{edges[3]}, {edges[1]}, {edges[1]}});
  const ZOLBody_var twice = ZOLCreateBodyOnCells(factory, {{edges[1]}});
  ZOLAddDomainsOnCells(*twice, {{edges[1]}});
  ZOLBody_var reversed = ZOLCreateBodyOnCells(factory, {{edges[1], kNegative}});
  factory->EndTransaction();
  const ZOLDomain_var shared = first->GetDomain(1);
  ASSERT_EQ(again->GetNbDomains(), 2);
  EXPECT_EQ(again->GetDomain(2), shared);
  ASSERT_EQ(twice->GetNbDomains(), 2);
  EXPECT_EQ(twice->GetDomain(1), shared);
  EXPECT_NE(twice->GetDomain(2), shared);
  EXPECT_EQ(twice->GetDomain(2)->GetNbCells(), 1);
  EXPECT_NE(reversed->GetDomain(1), shared);
  EXPECT_EQ(reversed->GetDomain(1)->GetOrientedCells().First().orientation, kNegative);

  // The last domain made of the cell alone dies with its body; the next body of the cell makes another.
  reversed = nullptr;
  const ZOLBody_var anew = ZOLCreateBodyOnCells(factory, {{edges[1], kNegative}});
  ASSERT_EQ(anew->GetDomain(1)->GetNbCells(), 1);
  EXPECT_EQ(anew->GetDomain(1)->GetOrientedCells().First().orientation, kNegative);
}

TEST_F(TopologyTest, FlatFacesTakeTheirNormalFromTheOutline) {
  const auto hole = document.Add(model::Arc{.radius = 1});
  const auto outline = document.Add(model::Arc{.radius = 3, .normal = {0, 0, -1}});
  const auto face = document.Add(model::Face{outline, {hole}});
  EXPECT_TRUE(Gives(face, {.size = 8 * kPi}));
  EXPECT_TRUE(IsNear(ZOLPlane_var(face)->GetMathPlane().GetNormal(), {0, 0, -1}));
}

// The kernel makes a face inside an outline that runs back over itself or crosses itself, and its check then finds
// the face malformed.
TEST_F(TopologyTest, AFlatFaceWhoseBordersTouchIsRefused) {
  const auto there = document.Add(model::Polygon{{{0, 0}, {10, 0}, {0, 0}, {0, 10}}});
  const auto crossed = document.Add(model::Polygon{{{0, 0}, {10, 10}, {10, 0}, {0, 10}}});
  for (const auto& face : {there, crossed}) {
    EXPECT_TRUE(FailsWith(face, "TopOpInt_ERR_Failed", {"flat face", "touch or cross"})) << face->GetName();
  }
}

TEST_F(TopologyTest, AnInfinitePlaneStaysOneUnderAnAffinity) {
  const auto op = ZOLQBLCreateDynTransformation(factory, ZOLTopData(), BodyOf(model::Plane{{0, 0, 4}}));
  op->SetTransformation({{{{0.1, 0, 0}, {0, 0.2, 0}, {0, 0, -1}}}, {}});
  op->Run();
  const ZOLCell_var face = op->GetResult()->GetDomain(1)->GetCell(1);
  EXPECT_TRUE(face->IsInfinite());
  EXPECT_NEAR(ZOLPlane_var(face->GetCellGeometry())->GetMathPlane().HeightOf({0, 0, -5}), 1, 1e-9);
}

// A moved copy keeps the structure of its operand: its journal leads each cell of the operand, in the operand's order,
// to the one cell of the image at the same place, bounded by the images of the cell's own boundary.
TEST_F(TopologyTest, AMovedCopyJournalsEachCellIntoItsImage) {
  const auto arc = document.Add(model::Arc{.radius = 10});
  const auto segments = document.Add(model::Segments{{{0, 0}, {1, 0}, {2, 1}}});
  model::Points zigzag;  // More cells and shapes than are searched along a list.
  for (int i = 0; i < 40; ++i) zigzag.push_back({static_cast<double>(i), static_cast<double>(i % 2)});
  const ZOLBody_var operands[] = {
      BodyOf(model::Prism{arc, {0, 0, 30}}),
      BodyOf(model::Box{{0, 0, 0}, {1, 2, 3}}),
      BodyOf(model::Ball{.radius = 2}),
      BodyOf(model::Group{{document.Add(model::Face{arc}), segments}}),
      BodyOf(model::Segments{.points = zigzag, .closed = false}),
  };
  const ZOLMathTransformation mirror = ZOLMathScaling(ZOLMathPlane({20, 0, 0}, {1, 0, 0}), -1);
  for (const ZOLBody_var& operand : operands) {
    const auto journal = ZOLNew<ZOLNTXJournalList>();
    const auto op = ZOLQBLCreateDynTransformation(factory, ZOLTopData().WithJournal(journal), operand);
    op->SetTransformation(mirror);
    ASSERT_EQ(op->Run(), 0);
    const ZOLBody_var image = op->GetResult();
    const ZOLListPtrZOLCell cells = operand->GetAllCells(kAnyDimension);
    const ZOLList<ZOLNTXJournalItem_var> items = journal->GetAllItems();
    ASSERT_EQ(items.Size(), cells.Size());
    ASSERT_EQ(image->GetAllCells(kAnyDimension).Size(), cells.Size());

    std::map<const ZOLCell*, ZOLCell_var> imageOf;
    for (int i = 1; i <= cells.Size(); ++i) {
      const ZOLNTXJournalItem_var& item = items[i];
      ASSERT_EQ(item->GetType(), ZOLNTXJournal::Type::kModification) << i;
      ASSERT_EQ(item->GetFirstObjs(), ZOLListPtrZOLCell{cells[i]}) << i;
      ASSERT_EQ(item->GetLastObjs().Size(), 1) << i;
      const ZOLCell_var& moved = item->GetLastObjs().First();
      EXPECT_TRUE(moved->BelongsTo(image)) << i;
      EXPECT_EQ(moved->GetDimension(), cells[i]->GetDimension()) << i;
      EXPECT_TRUE(imageOf.emplace(cells[i].get(), moved).second) << i;
    }
    for (const ZOLCell_var& cell : cells) {
      ZOLListPtrZOLCell boundary;
      for (const ZOLCell_var& bounding : cell->CreateBoundaryIterator()) boundary.Append(imageOf.at(bounding.get()));
      const ZOLCell_var& moved = imageOf.at(cell.get());
      EXPECT_EQ(moved->CreateBoundaryIterator(), boundary);
      if (cell->GetDimension() == kPointDimension) {
        EXPECT_TRUE(IsNear(ZOLVertex_var(moved)->GetCellPoint(), mirror * ZOLVertex_var(cell)->GetCellPoint()));
      }
    }
  }
}

// A copy, and a copy of it, list their cells and the cells that each bounds as a walk of their own shapes finds them,
// whatever the shape: a domain made anew of the same cells is walked.
TEST_F(TopologyTest, ACopyListsItsCellsAsItsShapeHasThem) {
  const auto arc = document.Add(model::Arc{.radius = 10});
  const ZOLBody_var operands[] = {
      BodyOf(model::Prism{arc, {0, 0, 30}}),
      BodyOf(model::Box{{0, 0, 0}, {1, 2, 3}}),
      BodyOf(model::Ball{.radius = 2}),
      BodyOf(model::Group{{document.Add(model::Face{arc}), document.Add(model::Segments{{{0, 0}, {1, 0}}})}}),
      BodyOf(model::Segments{{{0, 0}, {1, 0}, {2, 1}}}),
  };
  const ZOLMathTransformation moves[] = {
      ZOLMathScaling(ZOLMathPlane({20, 0, 0}, {1, 0, 0}), -1),
      {{{{1, 0, 0}, {0, 2, 0}, {0, 0, 0.5}}}, {3, 0, 0}},  // An affinity, which the kernel copies by another algorithm.
  };
  const auto walked = [&](const ZOLBody_var& body) {
    const ZOLBody_var anew = factory->CreateBody();
    for (const ZOLDomain_var& domain : body->GetDomains()) {
      const ZOLDomain_var copy = anew->CreateDomain(domain->GetDimension());
      for (const auto& [cell, orientation] : domain->GetOrientedCells()) copy->AddCell(cell, orientation);
    }
    return anew;
  };
  for (const ZOLMathTransformation& move : moves) {
    for (ZOLBody_var body : operands) {
      for (int copies = 1; copies <= 2; ++copies) {
        const auto op =
            ZOLQBLCreateDynTransformation(factory, ZOLTopData().WithJournal(ZOLNew<ZOLNTXJournalList>()), body);
        op->SetTransformation(move);
        ASSERT_EQ(op->Run(), 0);
        body = op->GetResult();
        const ZOLBody_var expected = walked(body);
        for (const ZOLDimension dimension : {kPointDimension, kCurveDimension, kSurfaceDimension, kVolumeDimension}) {
          EXPECT_EQ(body->GetAllCells(dimension), expected->GetAllCells(dimension)) << copies << " " << dimension;
        }
        for (const ZOLCell_var& cell : expected->GetAllCells()) {
          EXPECT_EQ(cell->CreateBoundedCellIterator(body), cell->CreateBoundedCellIterator(expected)) << copies;
          EXPECT_EQ(cell->GetNbBoundedCells(body), cell->GetNbBoundedCells(expected)) << copies;
        }
      }
    }
  }
}

// A copy lists its cells from its operand's, without walking its own shape, so that none of its cells holds the cells
// of its boundary yet: the copy holds them once its operation and journal are gone.
TEST_F(TopologyTest, ACopyKeepsTheCellsThatItListsOnceItsJournalIsGone) {
  const ZOLBody_var operand = BodyOf(model::Box{{0, 0, 0}, {1, 2, 3}});
  const ZOLListPtrZOLCell cells = operand->GetAllCells(kAnyDimension);
  ZOLBody_var image;
  {
    const auto op =
        ZOLQBLCreateDynTransformation(factory, ZOLTopData().WithJournal(ZOLNew<ZOLNTXJournalList>()), operand);
    op->SetTransformation(ZOLMathScaling(ZOLMathPlane({20, 0, 0}, {1, 0, 0}), -1));
    ASSERT_EQ(op->Run(), 0);
    image = op->GetResult();
  }
  const ZOLListPtrZOLCell moved = image->GetAllCells(kAnyDimension);
  ASSERT_EQ(moved.Size(), cells.Size());
  for (int i = 1; i <= cells.Size(); ++i) {
    EXPECT_EQ(moved[i]->GetDimension(), cells[i]->GetDimension()) << i;
    EXPECT_TRUE(moved[i]->BelongsTo(image)) << i;
  }
}

// Bodies made again and again of the same faces, as a shell cut again and again keeps most of them, list their cells
// and the cells that each bounds as a walk of their faces finds them, whatever the order and grouping of the domains.
TEST_F(TopologyTest, FacesIndexedAgainListTheirCellsAsAWalkFindsThem) {
  const auto arc = document.Add(model::Arc{.radius = 10});
  for (const ZOLBody_var& solid : {BodyOf(model::Prism{arc, {0, 0, 30}}), BodyOf(model::Box{{0, 0, 0}, {1, 2, 3}})}) {
    const ZOLListPtrZOLCell faces = solid->GetAllCells(kSurfaceDimension);
    const auto bodyOf = [&](bool isReversed, bool isOneShell) {
      const ZOLBody_var body = factory->CreateBody();
      ZOLDomain_var shell;
      for (int i = 0; i < faces.Size(); ++i) {
        if (!shell || !isOneShell) shell = body->CreateDomain(kSurfaceDimension);
        shell->AddCell(faces[isReversed ? faces.Size() - i : i + 1]);
      }
      return body;
    };
    for (int round = 0; round < 3; ++round) {
      for (const bool isReversed : {false, true}) {
        for (const bool isOneShell : {false, true}) {
          const ZOLBody_var body = bodyOf(isReversed, isOneShell);
          const ZOLListPtrZOLCell all = body->GetAllCells();
          for (const ZOLDimension dimension : {kPointDimension, kCurveDimension, kSurfaceDimension}) {
            ZOLListPtrZOLCell walked;
            for (const ZOLCell_var& face : body->GetAllCells(kSurfaceDimension)) {
              walked.AppendAll(face->GetAllCells(dimension));
            }
            walked.RemoveDuplicates();
            EXPECT_EQ(body->GetAllCells(dimension), walked) << round << isReversed << isOneShell << dimension;
          }
          // The cells that one bounds are added in the order of the body's cells.
          for (const ZOLCell_var& cell : all) {
            ZOLListPtrZOLCell bounded;
            int uses = 0;
            for (const ZOLCell_var& other : all) {
              if (other->GetDimension() != cell->GetDimension() + 1) continue;
              for (const ZOLCell_var& bounding : other->CreateBoundaryIterator()) {
                if (bounding != cell) continue;
                ++uses;
                bounded.Append(other);
              }
            }
            bounded.RemoveDuplicates();
            EXPECT_EQ(cell->CreateBoundedCellIterator(body), bounded) << round << isReversed << isOneShell;
            EXPECT_EQ(cell->GetNbBoundedCells(body), uses) << round << isReversed << isOneShell;
          }
        }
      }
    }
  }
}

// The factory finds a shape's cell by the shape, among cells that come and go in any order.
TEST_F(TopologyTest, EachShapeKeepsItsOneCellAsOtherCellsComeAndGo) {
  const ZOLBody_var segment = BodyOf(model::Segments{{{0, 0}, {1, 0}}});
  std::vector<ZOLBody_var> copies;
  factory->BeginTransaction(nullptr);  // Once it ends, the copies live only as long as they are held here.
  for (int i = 0; i < 300; ++i) {
    const auto op = ZOLQBLCreateDynTransformation(factory, ZOLTopData(), segment);
    op->SetTransformation(ZOLMathTransformation(ZOLMathVector(0, 0, i + 1)));
    op->Run();
    copies.push_back(op->GetResult());
  }
  const auto verticesOf = [](const ZOLBody_var& body) {
    return ZOLEdge_var(body->GetAllCells(kCurveDimension).First())->GetVertices(kPositive);
  };
  std::vector<ZOLExtremities> vertices;
  for (const ZOLBody_var& copy : copies) vertices.push_back(verticesOf(copy));
  factory->EndTransaction();
  for (int i = 0; i < 300; i += 3) {  // Their cells die, out of order.
    copies[(i * 7) % 300] = nullptr;
    vertices[(i * 7) % 300] = {};
  }
  for (int i = 0; i < 300; ++i) {
    if (!copies[i]) continue;
    const auto [first, last] = verticesOf(copies[i]);
    EXPECT_TRUE(first == vertices[i].first && last == vertices[i].last) << i;
  }
}

// A domain keeps its cells and its shape for its callers, and must let go of them as it grows.
TEST_F(TopologyTest, ADomainThatGrowsShowsItsNewCells) {
  const ZOLListPtrZOLCell edges = BodyOf(model::Segments{{{0, 0}, {1, 0}, {2, 1}}})->GetAllCells(kCurveDimension);
  const ZOLBody_var body = factory->CreateBody();
  const ZOLDomain_var wire = body->CreateDomain(kCurveDimension);
  wire->AddCell(edges[1]);
  ASSERT_EQ(wire->GetAllCells(kPointDimension).Size(), 2);
  ASSERT_NEAR(ZOLMeasure::Size(body), 1, 1e-9);
  wire->AddCell(edges[2]);
  EXPECT_EQ(wire->GetAllCells(kCurveDimension), edges);
  EXPECT_EQ(wire->GetAllCells(kPointDimension).Size(), 3);
  EXPECT_NEAR(ZOLMeasure::Size(body), 1 + std::sqrt(2), 1e-9);
}

TEST(ListTest, RemovingDuplicatesKeepsTheFirstOfEachInOrder) {
  ZOLList<std::string> few{"b", "a", "b", "c", "a", "c"};
  few.RemoveDuplicates();
  EXPECT_EQ(few, (ZOLList<std::string>{"b", "a", "c"}));

  // A long list takes another way.
  ZOLList<std::string> many, expected;
  for (int i = 0; i < 60; ++i) many.Append(std::to_string((59 - i) % 25));
  for (int i = 59; i >= 35; --i) expected.Append(std::to_string(i % 25));
  many.RemoveDuplicates();
  EXPECT_EQ(many, expected);
}

TEST(FactoryTest, CountsMisuse) {
  ZOLDocument document;
  const ZOLGeoFactory_var& factory = document.GetFactory();
  const auto point = PointAt(document, 0, 0);
  point->Update();
  factory->Remove(point->GetBody());
  EXPECT_TRUE(point->GetBody());

  const ZOLBody_var copy = ZOLMfTopoServices::CopyBody(point->GetBody());
  factory->Remove(copy);
  EXPECT_TRUE(copy->IsNull());
  factory->Remove(copy);
  copy->GetDomains();
  EXPECT_EQ(factory->GetCensus().faults.size(), 3U);
}

TEST_F(TopologyTest, JournalSearchesPassThroughChildListsAndSkipWhatIsGone) {
  const ZOLListPtrZOLCell c = BodyOf(model::Box{{0, 0, 0}, {1, 1, 1}})->GetAllCells(kCurveDimension);
  const auto journal = ZOLNew<ZOLNTXJournalList>();
  journal->Report(ZOLNTXJournal::Type::kSubdivision, {c[1]}, {c[2], c[3]});
  journal->ReportKeeping(c[5]);
  EXPECT_TRUE((journal->FindLasts(c[1]) == ZOLListPtrZOLCell{c[2], c[3]}));

  const auto child = journal->CreateChild();
  child->ReportUnspecModify({c[2]}, {c[4]});
  child->ReportDeletion({c[3]});
  EXPECT_TRUE(journal->FindLasts(c[1]) == ZOLListPtrZOLCell{c[4]});
  EXPECT_TRUE(journal->FindFirsts(c[4]) == ZOLListPtrZOLCell{c[1]});
  EXPECT_TRUE(journal->FindLasts(c[5]).IsEmpty());
}

TEST_F(TopologyTest, AJournalItemForgetsCellsOnEitherSideAndKeepsTheOthersInOrder) {
  const ZOLListPtrZOLCell c = BodyOf(model::Box{{0, 0, 0}, {1, 1, 1}})->GetAllCells(kCurveDimension);
  const auto journal = ZOLNew<ZOLNTXJournalList>();
  // A cell a side, and more; absent cells are left out.
  journal->Report(ZOLNTXJournal::Type::kModification, {c[1], nullptr}, {c[2]});
  journal->Report(ZOLNTXJournal::Type::kSubdivision, {c[3], c[4], c[5]}, {c[6], nullptr, c[7], c[8]});
  const ZOLList<ZOLNTXJournalItem_var> items = journal->GetAllItems();
  const ZOLNTXJournalItem_var &small = items[1], &large = items[2];
  EXPECT_TRUE(small->GetFirstObjs() == ZOLListPtrZOLCell{c[1]});
  EXPECT_TRUE(large->GetLastObjs() == (ZOLListPtrZOLCell{c[6], c[7], c[8]}));

  large->ForgetObjects({c[4], c[6]});
  EXPECT_TRUE(large->GetFirstObjs() == (ZOLListPtrZOLCell{c[3], c[5]}));
  EXPECT_TRUE(large->GetLastObjs() == (ZOLListPtrZOLCell{c[7], c[8]}));
  large->ForgetConstructionObjects();
  EXPECT_TRUE(large->GetFirstObjs().IsEmpty());
  EXPECT_EQ(large->GetConstructedObject(), c[7]);
  EXPECT_TRUE(large->IsActive());

  small->ForgetObjects({c[2]});
  EXPECT_TRUE(small->GetFirstObjs() == ZOLListPtrZOLCell{c[1]});
  EXPECT_EQ(small->GetConstructedObject(), nullptr);
  EXPECT_FALSE(small->IsActive());
  EXPECT_TRUE(journal->FindLasts(c[3]).IsEmpty());
  EXPECT_TRUE(journal->FindFirsts(c[8]).IsEmpty());
}

}  // namespace
