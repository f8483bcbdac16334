#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <unordered_map>

#include "Trial.h"
#include "modeler/Copies.h"
#include "shape/Approximation.h"
#include "shape/Context.h"
#include "shape/Relimitation.h"
#include "shape/features/Split.h"
#include "support/Support.h"

namespace {

constexpr std::string_view kFlag = "ModifRKNSplit";

class SplitTest : public ModelTest {
 protected:
  static model::Split& Inputs(const model::Feature& split) { return split->Edit<model::Split>(); }
  static Answer Length(double length) { return {.dimension = kCurveDimension, .size = length}; }
  static Answer Volume(double volume) { return {.dimension = kVolumeDimension, .size = volume}; }
  model::Feature Across(double x) { return Line(document, {x, -5}, {x, 15}); }
  model::Feature Level(double z) { return document.Add("Level", model::Plane{{0, 0, z}}); }

  model::Feature rod = document.Add("Rod", model::Segment{{0, 0}, {100, 0}});
  model::Feature circle = document.Add(model::Arc{.radius = 10});
  model::Feature square = Rectangle(document, 0, 0, 10, 10);
  model::Feature block = document.Add("Block", model::Box{{0, 0, 0}, {10, 20, 30}});
  model::Feature point = PointAt(document, 30, 0);
};

TEST_F(SplitTest, KeepsWhatIsChosen) {
  struct Case {
    const char* what;
    model::Split inputs;
    Answer answer;
  };
  const auto top = PointAt(document, 0, 10), left = PointAt(document, -10, 0), keep = PointAt(document, 90, 0);
  const std::vector<Case> cases = {
      {"inverted", {rod, {{point, -1}}}, Length(70)},
      {"newer operator", {.element = rod, .cutters = {{point}}, .newSplit = true}, Length(30)},
      {"newer operator, inverted", {.element = rod, .cutters = {{point, -1}}, .newSplit = true}, Length(70)},
      {"point beside the wire", {rod, {{PointAt(document, 30, 7)}}}, Length(30)},
      {"point to keep", {.element = rod, .cutters = {{point}}, .keep = {PointAt(document, 90, 0)}}, Length(70)},
      {"point to keep, twice", {.element = rod, .cutters = {{point}}, .keep = {keep, keep}}, Length(70)},
      {"point to remove", {.element = rod, .cutters = {{point}}, .remove = {PointAt(document, 90, 0)}}, Length(30)},
      {"two cutters", {rod, {{Across(30), -1}, {Across(80)}}}, Length(50)},
      {"second cutter on what is gone", {rod, {{Across(30)}, {Across(80)}}}, Length(30)},
      {"on a support", {rod, {{Across(30)}, {Across(80), -1}}, Level(0)}, Length(80)},
      {"closed wire", {circle, {{top}, {left}}}, Length(5 * kPi)},
      {"tube", {Tube(document, 10, 40), {{Level(15), -1}}}, {.size = 300 * kPi}},
      {"surface by a volume", {square, {{document.Add(model::Ball{.radius = 4}), -1}}}, {.size = 4 * kPi}},
      {"skin of a volume", {block, {{Level(12)}}}, {.size = 1280}},
      {"skin that is missed",
       {.element = block, .cutters = {{Level(50)}}, .keepIfNoIntersection = true},
       {.size = 2200}},
      {"volume that later cutters miss",
       {.element = block,
        .cutters = {{Level(12)}, {Level(50)}, {Level(60)}},
        .staysVolume = true,
        .keepIfNoIntersection = true},
       Volume(3600)},
  };
  for (const auto& [what, inputs, answer] : cases) EXPECT_TRUE(Gives(document.Add(inputs), answer)) << what;
  EXPECT_NEAR(ZOLMeasure::Size(rod->GetBody()), 100, 1e-9);
}

TEST_F(SplitTest, NamesWhatIsWrong) {
  struct Case {
    model::Split inputs;
    const char* key;
    std::vector<std::string> mentions{};
  };
  const std::vector<Case> cases = {
      {{rod}, "RKNMODELINTERNAL_ERR_1100"},
      {{point, {{rod}}}, "RKNMODELINPUT_ERR_6200"},
      {{.element = block, .cutters = {{rod}}, .staysVolume = true}, "RKNMODELINPUT_ERR_6201"},
      {{rod, {{point}}, square}, "RKNMODELINPUT_ERR_6300"},
      {{square, {{point}}}, "RKNMODELINPUT_ERR_6301"},
      {{Level(0), {{rod}}}, "RKNMODELINPUT_ERR_6301"},
      {{rod, {{Level(5)}}}, "RKNMODELINTERNAL_ERR_2600", {"Level", "Rod"}},
      {{.element = block, .cutters = {{Level(12)}, {Level(50)}}, .staysVolume = true},
       "RKNMODELINTERNAL_ERR_2600",
       {"Level", "Block"}},
  };
  for (const auto& [inputs, key, mentions] : cases) EXPECT_TRUE(FailsWith(document.Add(inputs), key, mentions));
}

TEST_F(SplitTest, OlderLevelsKeepTheirResults) {
  const auto at = [&](int level, const model::Split& inputs) { return AtLevel(document.Add(inputs), kFlag, level); };
  EXPECT_TRUE(FailsWith(at(4, {square, {{point}}}), "RKNMODELINPUT_ERR_6200"));
  EXPECT_TRUE(
      FailsWith(at(7, {.element = block, .cutters = {{Level(50)}}, .staysVolume = true}), "RKNMODELINTERNAL_ERR_900"));

  // Until a first cutter only tells the circle where to open, it keeps the first quarter, which the second misses.
  const model::Split byRays{circle, {{Line(document, {0, 0}, {0, 20})}, {Line(document, {0, 0}, {0, -20})}}};
  EXPECT_TRUE(Gives(at(5, byRays), Length(5 * kPi)));
  EXPECT_TRUE(Gives(at(6, byRays), Length(10 * kPi)));
  EXPECT_TRUE(Gives(AtLevel(document.Add(byRays), "ModifRKNSplitBuild", 0), Length(5 * kPi)));

  // The first cutter's orientation, which keeps x > 2, was once ignored when there were pieces to choose.
  const model::Split byPiece{
      .element = square, .cutters = {{Across(2), -1}, {Across(7)}}, .keep = {PointAt(document, 5, 5)}};
  EXPECT_TRUE(Gives(at(6, byPiece), {.size = 70}));
  EXPECT_TRUE(Gives(at(7, byPiece), {.size = 50}));
}

TEST_F(SplitTest, SomeLevelsOnlyChangeAnOption) {
  const auto optionsAt = [&](int level, const model::Split& inputs, std::string_view name) {
    return OptionsOf(AtLevel(document.Add(inputs), kFlag, level), name).at(0);
  };
  const model::Split byPiece{.element = rod, .cutters = {{point}}, .keep = {PointAt(document, 90, 0)}};
  EXPECT_FALSE(optionsAt(1, byPiece, "TopSplitWireWithKeepRemove").contains("SetKeepRemoveMode"));
  EXPECT_EQ(optionsAt(2, byPiece, "TopSplitWireWithKeepRemove").at("SetKeepRemoveMode"), 1);

  model::Split ofVolume{.element = block, .cutters = {{Level(12)}}, .staysVolume = true};
  EXPECT_EQ(optionsAt(9, ofVolume, "DynSplit").at("SetCutterMode"), 2);
  EXPECT_EQ(optionsAt(10, ofVolume, "DynSplit").at("SetCutterMode"), 0);
  ofVolume.newSplit = true;
  EXPECT_EQ(optionsAt(10, ofVolume, "DynSplit").at("SetCutterMode"), 2);
}

TEST_F(SplitTest, AVolumeCutThatCannotBeMadeLeavesWhatTheLastCutLeft) {
  const model::Split inSteps{.element = block, .cutters = {{Level(12)}, {Level(20)}}, .staysVolume = true};
  model::Split byPiece = inSteps;
  byPiece.keep = {PointAt(document, 5, 10, 25)};
  {
    const MissingOperator missing("DynBooleanTrim");
    EXPECT_TRUE(Gives(document.Add(byPiece), Volume(3600)));
  }
  int made = 0;
  ZOLOperatorWatch watch;
  watch.mayCreate = [&](std::string_view name) { return name != "DynSplit" || ++made == 1; };
  EXPECT_TRUE(Gives(document.Add(inSteps), Volume(3600)));

  // Nothing cut at the first step leaves no result, which ends the split without a solution.
  made = 1;
  const auto split = document.Add(model::Split{.element = block, .cutters = {{Level(12)}}, .staysVolume = true});
  EXPECT_TRUE(FailsWith(split, "RKNMODELINTERNAL_ERR_900"));
  EXPECT_EQ(ZOLVar<ZOLIBuild>(split)->Build(), S_OK);
  EXPECT_TRUE(IsAKindOf<ZOLRynErrNoSolution>(*split->GetUpdateError()));
}

// Each repeat of a cutter made a whole cut that gave back what it was given, and a thousand of them took over ten
// seconds. A shell cut again is given back whole; a volume cut again is left uncut, which is refused unless the split
// keeps what a cutter misses, and then the first repeat alone is tried.
TEST_F(SplitTest, ACutterGivenAgainAfterItselfCutsNoMore) {
  const auto level = Level(12);
  const auto ofShell = Write("SplitSurface");
  auto& cutters = Inputs(ofShell).cutters;
  cutters.resize(1000, cutters.front());
  const auto ofVolume = [&](bool keepsMissed) {
    return document.Add(model::Split{.element = block,
                                     .cutters = std::vector<model::SplitCutter>(1000, {level}),
                                     .staysVolume = true,
                                     .keepIfNoIntersection = keepsMissed});
  };
  std::map<std::string, int> cuts;
  ZOLOperatorWatch watch;
  watch.mayCreate = [&](std::string_view name) {
    ++cuts[std::string(name)];
    return true;
  };
  EXPECT_TRUE(Gives(ofShell, Named("SplitSurface").answer));
  EXPECT_EQ(cuts["TopSplitShell"], 1);
  // Nor does a repeat leave a trace: the journal is that of the cutter given once.
  const auto once = Write("SplitSurface");
  EXPECT_TRUE(Gives(once, Named("SplitSurface").answer));
  EXPECT_EQ(scenes::JournalText(ofShell), scenes::JournalText(once));
  EXPECT_TRUE(Gives(ofVolume(true), Volume(3600)));
  EXPECT_EQ(cuts["DynSplit"], 2);
  EXPECT_TRUE(FailsWith(ofVolume(false), "RKNMODELINTERNAL_ERR_2600", {"Level", "Block"}));
}

/// The result and the journal, each cell named by where it lies rather than by its place in a list: two cuts that make
/// the same cells may list a wire's edges from another start.
std::string CellsAndJournal(const model::Feature& split) {
  std::unordered_map<ZOLCell_var, std::string> names;
  std::function<std::string(const ZOLCell_var&)> name = [&](const ZOLCell_var& cell) {
    if (const auto found = names.find(cell); found != names.end()) return found->second;
    std::vector<std::string> parts;
    if (cell->GetDimension() == kPointDimension) {
      const ZOLMathPoint point = ZOLVertex_var(cell)->GetCellPoint();
      char text[80];
      std::snprintf(text, sizeof text, "(%.6f %.6f %.6f)", point.x, point.y, point.z);
      parts.emplace_back(text);
    }
    for (const ZOLCell_var& inner : cell->CreateBoundaryIterator()) parts.push_back(name(inner));
    std::ranges::sort(parts);
    std::string text = std::to_string(static_cast<int>(cell->GetDimension())) + "{";
    for (const std::string& part : parts) text += part + " ";
    return names.emplace(cell, text + "}").first->second;
  };
  std::vector<std::string> lines;
  for (const ZOLCell_var& cell : split->GetBody()->GetAllCells()) lines.push_back(name(cell));
  for (const ZOLDomain_var& domain : split->GetBody()->GetDomains()) {
    std::vector<std::string> uses;
    for (const ZOLOrientedCell& use : domain->GetOrientedCells())
      uses.push_back(name(use.cell) + (use.orientation > 0 ? "+" : "-"));
    std::ranges::sort(uses);
    lines.push_back("domain");
    for (const std::string& use : uses) lines.back() += " " + use;
  }
  for (const auto& item : split->GetStoredReport()->journal->GetAllItems()) {
    lines.push_back(std::to_string(static_cast<int>(item->GetType())));
    for (const ZOLNTXJournalCells side : {item->GetFirstObjs(), item->GetLastObjs()}) {
      std::vector<std::string> cells;
      for (const ZOLCell_var& cell : side) cells.push_back(name(cell));
      std::ranges::sort(cells);
      lines.back() += " |";
      for (const std::string& cell : cells) lines.back() += " " + cell;
    }
  }
  std::ranges::sort(lines);
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

/// What `split` makes, built once with the cut's stand-in for a long hole and once handed to the fuse whole: the first,
/// once it is known to have used a stand-in and to give what the second gives.
model::Feature WithStandIns(const std::function<model::Feature()>& split) {
  int standIns = 0;
  ZOLOperatorWatch watch;
  watch.mayShortcut = [&](std::string_view) { return ++standIns > 0; };
  const model::Feature shortcut = split();
  EXPECT_TRUE(Builds(shortcut));
  EXPECT_GT(standIns, 0);
  watch.mayShortcut = [](std::string_view) { return false; };
  const model::Feature whole = split();
  EXPECT_TRUE(Builds(whole));
  if (shortcut->GetBody() && whole->GetBody()) {
    EXPECT_EQ(CellsAndJournal(shortcut), CellsAndJournal(whole));
  }
  return shortcut;
}

TEST_F(SplitTest, AHoleOfManyEdgesIsCutAsWhenTheFuseIsHandedItWhole) {
  // Rows of touching circles, each cut in turn out of a plane: their holes merge into one of many edges, of which each
  // further circle comes near a few only, and the fuse is handed a stand-in for the rest of it.
  constexpr int kColumns = 16, kRows = 3;
  std::vector<model::SplitCutter> cutters;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      cutters.push_back({document.Add(model::Arc{.center = {20.0 * column, 20.0 * row}, .radius = 10}), -1});
    }
  }
  const model::Feature shortcut = WithStandIns([&] { return document.Add(model::Split{Level(0), cutters}); });
  ASSERT_TRUE(shortcut->GetBody());
  // The plane, and each square between four circles as a piece of its own.
  EXPECT_EQ(shortcut->GetBody()->GetNbDomains(), 1 + (kColumns - 1) * (kRows - 1));
}

TEST_F(SplitTest, ACutterAlongTheBorderOfAFaceWithFarHolesTellsItsSide) {
  // The holes lie far from the last cutter, which runs along the plate's lower border: the fuse is handed the plate
  // without them, leaves it as it was, and the side that the border shows still decides what is kept.
  const auto along = [&](int orientation) {
    std::vector<model::SplitCutter> cutters;
    for (const double x : {10, 30, 60, 90}) {
      cutters.push_back({document.Add(model::Arc{.center = {x, 10, 0}, .radius = 3}), -1});
    }
    cutters.push_back({Line(document, {-5, 0}, {105, 0}), orientation});
    return document.Add(model::Split{Rectangle(document, 0, 0, 100, 20), std::move(cutters)});
  };
  EXPECT_TRUE(Gives(along(1), {.size = 2000 - 36 * kPi}));
  EXPECT_TRUE(FailsWith(along(-1), "RKNMODELINTERNAL_ERR_900"));
}

TEST_F(SplitTest, AHoleOfManyEdgesIsCutAsWhenTheFuseIsHandedItWholeWhereverItIsMet) {
  // Overlapping circles, each cut in turn: a ring closed by its last circle, which meets the hole at both its ends, on
  // a plane seen from below; two chains that a circle joins into one hole; a row along a strip barely wider than the
  // circles; a spiral on a tilted plane.
  struct Case {
    const char* what;
    model::Feature element;
    ZOLMathVector normal;
    std::vector<ZOLMathPoint> centers;
  };
  const ZOLMathVector up{0, 0, 1}, down{0, 0, -1}, tilted{0, -0.6, 0.8};
  std::vector<Case> cases = {{"ring", document.Add(model::Plane{{}, down}), down, {}},
                             {"bridge", Level(0), up, {}},
                             {"strip", Rectangle(document, -30, 27, 430, 49), up, {}},
                             {"spiral", document.Add(model::Plane{{}, tilted}), tilted, {}}};
  constexpr int kRing = 40;
  for (int i = 0; i < kRing; ++i) {
    const double radius = 20 * kRing / (2 * kPi), angle = 2 * kPi * i / kRing;
    cases[0].centers.push_back({radius * std::cos(angle), radius * std::sin(angle), 0});
  }
  for (const double start : {0.0, 342.0}) {
    for (int i = 0; i < 18; ++i) cases[1].centers.push_back({start + 18 * i, 0, 0});
  }
  cases[1].centers.push_back({324, 0, 0});
  for (int i = 0; i < 24; ++i) cases[2].centers.push_back({18.0 * i, 38, 0});
  for (double angle = 0; cases[3].centers.size() < 60;) {
    const double radius = 30 + 3.5 * angle;
    cases[3].centers.push_back(
        {radius * std::cos(angle), 0.8 * radius * std::sin(angle), 0.6 * radius * std::sin(angle)});
    angle += 18 / radius;
  }
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    std::vector<model::SplitCutter> cutters;
    for (const ZOLMathPoint& center : each.centers) {
      cutters.push_back({document.Add(model::Arc{.center = center, .radius = 10, .normal = each.normal}), -1});
    }
    WithStandIns([&] { return document.Add(model::Split{each.element, cutters}); });
  }
}

TEST_F(SplitTest, CutsByACurveWithinItsLayDownTolerance) {
  const model::Split inputs{square, {{Line(document, {4, -5, 0.01}, {4, 15, 0.01})}}};
  EXPECT_TRUE(FailsWith(document.Add(inputs), "RKNMODELINTERNAL_ERR_2600"));
  EXPECT_TRUE(Gives(document.Add(inputs, model::LayDownTolerance{0.05}), {.size = 40, .tolerance = kFitted}));
}

// The kernel's fuse takes the section of two faces beside an edge as that edge from up to 1.7 times as far as it takes
// two shapes in general. A cutter just beyond the resolution of the border that the last cut left still cuts.
TEST_F(SplitTest, ACutterJustBeyondTheResolutionOfABorderCuts) {
  // A ball of radius 10 moved from the origin, and the planes across its axis n at these heights above its centre,
  // through points computed along n: the first keeps what lies above, the second what lies below.
  const ZOLMathPoint center{37.3, -12.1, 25.7};
  const ZOLMathVector n{0.6 * std::cos(0.7), 0.6 * std::sin(0.7), 0.8};
  const auto across = [&](double height, double side) {
    const ZOLMathPoint origin{center.x + height * n.x, center.y + height * n.y, center.z + height * n.z};
    return document.Add(model::Plane{origin, {side * n.x, side * n.y, side * n.z}});
  };
  const auto band = [&](double gap, bool staysVolume) {
    return model::Split{.element = document.Add(model::Ball{center, 10}),
                        .cutters = {{across(0, 1)}, {across(gap, -1)}},
                        .staysVolume = staysVolume};
  };
  const auto inBlock = [&](double depth) {
    return model::Split{
        .element = block, .cutters = {{document.Add(model::Plane{{0, 0, 30 - depth}}), -1}}, .staysVolume = true};
  };
  // Of the sphere, a zone of 2 pi R h; of the ball, a slice of pi (R^2 h - h^3 / 3).
  EXPECT_TRUE(Gives(document.Add(band(1.1e-3, false)), {.size = 2 * kPi * 10 * 1.1e-3, .tolerance = 1e-6}));
  EXPECT_TRUE(Gives(document.Add(band(1.1e-3, true)), Volume(kPi * (100 * 1.1e-3 - std::pow(1.1e-3, 3) / 3))));
  EXPECT_TRUE(Gives(document.Add(inBlock(1.2e-3)), Volume(200 * (30 - 1.2e-3))));
  // Within the resolution of the border the second plane only touches what the first left, which lies on its other
  // side: nothing is kept.
  EXPECT_TRUE(FailsWith(document.Add(band(0.9e-3, false)), "RKNMODELINTERNAL_ERR_900"));
  EXPECT_TRUE(FailsWith(document.Add(band(0.9e-3, true)), "RKNMODELINTERNAL_ERR_2600"));
}

TEST_F(SplitTest, WithoutSolutionItTellsItsCompanionsAndRaisesNothing) {
  const auto split = Write("SplitSurfaceByShortCurve");
  const auto intersection = PointAt(document, 0, 0), otherSide = PointAt(document, 1, 0);
  Inputs(split).extrapolation = ZOLSplitExtrapolation::kNone;
  Inputs(split).cutters[0].intersection = intersection;
  Inputs(split).otherSide = otherSide;
  EXPECT_TRUE(FailsWith(split, "RKNMODELINTERNAL_ERR_900"));
  EXPECT_TRUE(otherSide->GetBody());

  EXPECT_EQ(ZOLVar<ZOLIBuild>(split)->Build(), S_OK);
  EXPECT_TRUE(IsAKindOf<ZOLRynErrNoSolution>(*split->GetUpdateError()));
  EXPECT_FALSE(IsAKindOf<ZOLRynErrNoSolution>(*intersection->GetUpdateError()));
  EXPECT_EQ(intersection->GetUpdateError()->GetNLSMessage(), split->GetUpdateError()->GetNLSMessage());
}

TEST_F(SplitTest, UpdatesTheCompanionsThatItShould) {
  ZOLGetHostSettings().splitBothSides = false;
  const auto ofPoint = PointAt(document, 0, 0), ofCurve = PointAt(document, 1, 0), otherSide = PointAt(document, 2, 0);
  const auto split = document.Add(
      model::Split{.element = rod, .cutters = {{point, 1, ofPoint}, {Across(10), 1, ofCurve}}, .otherSide = otherSide});
  ASSERT_TRUE(Builds(split));
  EXPECT_TRUE(ofCurve->GetBody() && !ofPoint->GetBody() && !otherSide->GetBody());
  split->SetInactive(true);
  ASSERT_TRUE(Builds(split));
  EXPECT_TRUE(ofPoint->GetBody() && otherSide->GetBody());
}

/// Answers a copy of some body, whatever it is given.
struct FixedApproximation : ZOLIRKNApprox, ZOLIRKNApproxBuild, ZOLIRKNBuildDiagnosis {
  ZOLBody_var answer;

  ZOLApproxType GetApproxType() const override { return ZOLApproxType::kByDeviation; }
  ZOLRynBuildDiagnosisData_var GetDefaultDiagnosisData() const override { return nullptr; }
  ZOLBody_var ComputeApprox(const ZOLTopData&, const ZOLGeoFactory_var&, const ZOLBody_var& body) override {
    const auto data = ZOLNew<ZOLRynBuildDiagnosisDataRKNApprox>();
    data->inputBody = body;
    data->outputBody = ZOLRynUtilitiesBody::DuplicateBody(answer);
    SetDiagnosisData(data);
    return data->outputBody;
  }
};

TEST_F(SplitTest, StoresItsApproximation) {
  const auto approximation = ZOLNew<FixedApproximation>();
  approximation->answer = Built(Line(document, {0, 0}, {29, 0}));
  const auto split = document.Add(model::Split{rod, {{point}}}, model::Approximated{approximation});
  EXPECT_TRUE(Gives(split, Length(29)));
  EXPECT_EQ(split->GetStoredReport()->inputs.First().key, kNoCopy);
  EXPECT_NEAR(ZOLMeasure::Size(ZOLVar<ZOLRynBuildDiagnosisDataSplitTrim>(split->GetDiagnosisData())->inputBody), 30,
              1e-9);
}

}  // namespace
