/*
 * Extrudes small profiles and compares the dimension, size and centre of the result, or the error
 * key, with values worked out by hand. The fixture's Extrusion supplies default inputs and lets a
 * callback change them before the feature is added; Volume, Undirected and Between are built on
 * it. Sizes are lengths, areas or volumes according to the dimension of the result. Tests that pin
 * a build flag to a level record where the behaviour changed, so their level numbers must stay as
 * they are.
 */
#include "modeler/SurfaceQueries.h"
#include "shape/Sketch.h"
#include "shape/features/Extrude.h"
#include "shape/features/Inverse.h"
#include "shape/features/Revol.h"
#include "support/Support.h"

namespace {

using model::UpTo;
constexpr std::string_view kFlag = "ModifRKNExtrudeBuild";
constexpr ZOLProfileContext kVolume = ZOLProfileContext::kVolume;

class ExtrudeTest : public ModelTest {
 protected:
  /// By 10 along z, with a change.
  ZOLISpecObject_var Extrusion(const model::Feature& profile, const std::function<void(model::Extrude&)>& change = {}) {
    // The defaults are set first, so a change only has to name what differs. The ring of radius 5
    // gives a tube of area 2 * pi * 5 * 10 = 100 * pi.
    model::Extrude inputs{.profile = profile, .direction = Along({0, 0, 1}), .firstLength = 10};
    if (change) change(inputs);
    return document.Add(inputs);
  }
  ZOLISpecObject_var Volume(const model::Feature& profile) {
    return Extrusion(profile, [](auto& in) { in.context = kVolume; });
  }
  // The direction is present but undefined, which is not the same case as a null direction: the
  // two give different results for the same profile.
  ZOLISpecObject_var Undirected(const model::Feature& profile) {
    return Extrusion(profile, [&](auto& in) { in.direction = document.Add(model::Direction{.defined = false}); });
  }
  // Extrudes the ring from -1 to 2 unless a limit replaces the length on its side. A null feature
  // leaves that side to its length.
  ZOLISpecObject_var Between(const model::Feature& first, const model::Feature& second,
                             ZOLProfileContext context = {}) {
    return Extrusion(ring, [&](auto& in) {
      in.firstLength = 2;
      in.secondLength = 1;
      if (first) in.firstLimit = UpTo(first);
      if (second) in.secondLimit = UpTo(second);
      in.context = context;
    });
  }

  model::Feature Along(const ZOLMathVector& vector) { return document.Add(model::Direction{vector}); }
  model::Feature Level(double z) { return document.Add(model::Plane{{0, 0, z}}); }
  model::Feature Loop(model::Points points) { return document.Add(model::Segments{std::move(points), true}); }
  /// A square of side 10 that overshoots a corner and crosses itself there.
  model::Feature Snagged() { return Loop({{0, 0, 0}, {10.01, 0, 0}, {10, -0.01, 0}, {10, 10, 0}, {0, 10, 0}}); }

  static std::vector<std::string_view> KeysOf(const ZOLISpecObject_var& feature) {
    // The report is read only after the build, which has to succeed for the keys to mean anything.
    Built(feature);
    std::vector<std::string_view> keys;
    for (const ZOLReportInput& input : feature->GetStoredReport()->inputs) keys.push_back(input.key);
    return keys;
  }

  model::Feature ring = document.Add(model::Arc{.radius = 5});
  model::Feature segment = Line(document, {0, 0, 0}, {0, 4, 0});
};

TEST_F(ExtrudeTest, SweepsPointsCurvesAndSurfaces) {
  EXPECT_TRUE(
      Gives(Extrusion(PointAt(document, 1, 2)), {.dimension = kCurveDimension, .size = 10, .end = {{1, 2, 10}}}));
  // The rectangle is a face, so both ends count along with the walls: 2 * 6 + 10 * 10 = 112.
  EXPECT_TRUE(Gives(Extrusion(Rectangle(document, 0, 0, 2, 3)), {.size = 112}));
  EXPECT_TRUE(
      Gives(Extrusion(ring, [](auto& in) { in.inverted = true; }), {.size = 100 * kPi, .center = {{0, 0, -5}}}));
  // The inner circle becomes a hole: (25 - 9) * pi * 10 = 160 * pi.
  const auto washer = document.Add(model::Group{{document.Add(model::Arc{.radius = 3}), ring}});
  EXPECT_TRUE(Gives(Volume(washer), {.dimension = kVolumeDimension, .size = 160 * kPi}));
}

TEST_F(ExtrudeTest, FacesAlongTangentCrossDirection) {
  // At (0, 5) the ring runs along -x, and -x cross z is +y, pointing outwards. The second tube
  // checks that a limit doesn't turn the face round.
  for (const auto& tube : {Extrusion(ring), Between(Level(4), {})}) {
    EXPECT_TRUE(IsNear(*ZOLRKNGetNormale(Built(tube), ZOLMathPoint{0, 5, 1}), ZOLMathVector{0, 1, 0}));
  }
  EXPECT_TRUE(IsNear(*ZOLRKNGetNormale(Built(Extrusion(segment))), ZOLMathVector{1, 0, 0}));
}

TEST_F(ExtrudeTest, StopsAtItsLimits) {
  // The ring's tube meets the sphere sqrt(169 - 25) = 12 above and below its centre, at 18 and 42.
  // One limit stops at the nearer crossing; given as both limits, the sphere bounds the stretch
  // between the two.
  const auto ball = document.Add(model::Shell{{document.Add(model::Ball{{0, 0, 30}, 13})}});
  const struct {
    model::Feature first, second;
    double low, high;
  } cases[] = {{{}, Level(-6), -6, 2},
               {Level(4), Level(-6), -6, 4},
               {Level(9), Level(4), 4, 9},
               {Level(-7), {}, -7, -1},
               {ball, {}, -1, 18},
               {ball, ball, 18, 42},
               {Rectangle(document, -6, -6, 6, 6, 8), {}, -1, 8}};
  for (const auto& [first, second, low, high] : cases) {
    EXPECT_TRUE(Gives(Between(first, second), {.size = 10 * kPi * (high - low), .center = {{0, 0, (low + high) / 2}}}))
        << low << " to " << high;
  }
  // A volume goes on by its lengths.
  const auto upToPoint = Write("ExtrudeUpToPoint");
  upToPoint->Edit<model::Extrude>().context = kVolume;
  EXPECT_TRUE(Gives(upToPoint, {.dimension = kVolumeDimension, .size = 225 * kPi}));
  // The lengths are added beyond the limits: the top is 7 + 2 = 9 and the bottom -3 - 1 = -4,
  // which makes a height of 13 centred on 2.5. The surfaces above stop exactly at their limits.
  EXPECT_TRUE(Gives(Between(PointAt(document, 3, 4, 7), Level(-3), kVolume),
                    {.dimension = kVolumeDimension, .size = 25 * kPi * 13, .center = {{0, 0, 2.5}}}));
}

TEST_F(ExtrudeTest, RefusesLimitsThatDoNotCutRightThrough) {
  // The rectangle covers only half of the ring, the first plane runs parallel to the sweep, and
  // the second, z = -x, passes through the profile itself.
  for (const auto& limit : {Rectangle(document, 0, -6, 6, 6, 8), document.Add(model::Plane{{0, 0, 0}, {1, 0, 0}}),
                            document.Add(model::Plane{{0, 0, 0}, {1, 0, 1}})}) {
    EXPECT_TRUE(FailsWith(Between(limit, {}), "TopOpInPrism_ERR_LimitNotReached"));
  }
  // A curve is refused with another key, as a kind of limit that isn't accepted, although a point
  // is.
  EXPECT_TRUE(FailsWith(Between(segment, {}), "RKNMODELINTERNAL_ERR_1100"));
}

// A limit is a length or an angle, or goes up to an element: a type of neither is refused, by either feature.
TEST_F(ExtrudeTest, ALimitOfAnUnknownTypeIsRefused) {
  const auto extrusion = Write("ExtrudeSegment");
  extrusion->Edit<model::Extrude>().firstLimit.type = static_cast<ZOLProfileLimitType>(0);
  EXPECT_TRUE(FailsWith(extrusion, "RKNMODELINTERNAL_ERR_1100"));
  const auto revolution = Write("RevolSegment");
  revolution->Edit<model::Revol>().secondLimit.type = static_cast<ZOLProfileLimitType>(99);
  EXPECT_TRUE(FailsWith(revolution, "RKNMODELINTERNAL_ERR_1100"));
}

TEST_F(ExtrudeTest, RefusesProfilesThatEncloseNothing) {
  // Its normal is x, so a sweep along z stays in the plane of the circle and encloses no volume,
  // although the profile is closed.
  const auto upright = document.Add(model::Arc{.radius = 5, .normal = {1, 0, 0}});
  const auto open = document.Add(model::Arc{.center = {20, 0, 0}, .radius = 5, .end = 90});
  const std::pair<model::Feature, std::string_view> cases[] = {
      {open, "RKNMODELINPUT_ERR_8102"},
      {PointAt(document, 0, 0), "RKNMODELINPUT_ERR_8102"},
      {document.Add(model::Box{{0, 0, 0}, {1, 1, 1}}), "RKNMODELINPUT_ERR_8102"},
      {Loop({{0, 0, 0}, {9, 9, 0}, {9, 0, 0}, {0, 5, 0}}), "RKNMODELINPUT_ERR_8102"},
      {upright, "RKNMODELINPUT_ERR_8103"},
      {document.Add(model::Group{{ring, open}}), "RKNMODELINPUT_ERR_8101"},
      {Level(0), "RKNMODELINPUT_ERR_8100"}};
  for (const auto& [profile, key] : cases) EXPECT_TRUE(FailsWith(Volume(profile), key)) << profile->GetName();
  // The second length of -10 cancels the first of 10, leaving nothing to sweep. This applies to a
  // surface as well.
  EXPECT_TRUE(FailsWith(Extrusion(ring, [](auto& in) { in.secondLength = -10; }), "RKNMODELINTERNAL_ERR_900"));
}

TEST_F(ExtrudeTest, SweepsACurveInItsOwnPlaneUnlessItFoldsBack) {
  const auto upright = [&](double start, double end) {
    return Extrusion(document.Add(model::Arc{.radius = 5, .normal = {0, -1, 0}, .start = start, .end = end}));
  };
  // From 60 to 120 degrees x only decreases, so no part of the sweep covers another. The area is
  // the arc's width times the length: 5 * (0.5 + 0.5) * 10 = 50. The arc from 90 to 200 turns back
  // at 180.
  EXPECT_TRUE(Gives(upright(60, 120), {.size = 50}));
  for (const auto& folded : {upright(0, 360), upright(90, 200), Extrusion(Loop({{0, 0, 0}, {4, 0, 1}, {2, 0, 3}}))}) {
    EXPECT_TRUE(FailsWith(folded, "TopOpInPrism_ERR_FoldsBack"));
  }
  // Seen along z, a profile that leans out of the upright is no segment any more: within the resolution of one (here
  // 0.0009 and 0.00095 off it) it still folds back, beyond it it is swept. The walls of the leaning triangle stand on
  // its shadow, whose sides are sqrt(16.01), sqrt(4.01) and 2.
  const auto leaning = [&](double lean) {
    // The circle's shadow is an ellipse whose half width is about 5 * lean: 0.0009 for 1.8e-4, and
    // about 0.5 for 0.1.
    return Extrusion(document.Add(model::Arc{.radius = 5, .normal = {0, -1, lean}}));
  };
  EXPECT_TRUE(FailsWith(leaning(1.8e-4), "TopOpInPrism_ERR_FoldsBack"));
  EXPECT_TRUE(Builds(leaning(0.1)));
  // The corner is 0.0019 off the opposite side, but a line drawn midway passes within 0.00095 of
  // all three corners.
  EXPECT_TRUE(FailsWith(Extrusion(Loop({{0, 0, 0}, {4, 0.0019, 1}, {2, 0, 3}})), "TopOpInPrism_ERR_FoldsBack"));
  EXPECT_TRUE(Gives(Extrusion(Loop({{0, 0, 0}, {4, 0.1, 1}, {2, 0, 3}})),
                    {.size = 10 * (std::sqrt(16.01) + std::sqrt(4.01) + 2)}));
}

// The answer of the check is kept with the profile, for the direction that it was found for.
TEST_F(ExtrudeTest, ChecksTheProfileAgainstEachNewDirection) {
  // Held separately so that the test can edit the direction while the profile, which carries the
  // kept answer, stays the same.
  const model::Feature direction = Along({1, 0, 0});
  const auto extrusion = Extrusion(Line(document, {0, 0, 0}, {10, 0, 0}), [&](auto& in) { in.direction = direction; });
  EXPECT_TRUE(FailsWith(extrusion, "TopOpInPrism_ERR_AlongDirection"));
  direction->Edit<model::Direction>().vector = {0, 0, 1};
  EXPECT_TRUE(Gives(extrusion, {.size = 100}));
  // Parallel to the first direction but of another length. The good answer found for z must not be
  // reused here.
  direction->Edit<model::Direction>().vector = {2, 0, 0};
  EXPECT_TRUE(FailsWith(extrusion, "TopOpInPrism_ERR_AlongDirection"));
}

TEST_F(ExtrudeTest, TakesItsDirectionFromASketch) {
  const auto sketch = document.Add(model::Sketch{{segment}});
  const Answer upwards{.size = 40, .center = {{0, 2, 5}}};
  // An undefined direction is taken from the sketch at level 5 but not at level 4.
  EXPECT_TRUE(FailsWith(AtLevel(Undirected(sketch), kFlag, 4), "RKNMODELINTERNAL_ERR_1100"));
  EXPECT_TRUE(Gives(AtLevel(Undirected(sketch), kFlag, 5), upwards));
  // A null direction isn't taken from the sketch's normal: the segment is swept along x, which
  // puts the centre at x = 5.
  EXPECT_TRUE(Gives(Extrusion(sketch, [](auto& in) { in.direction = nullptr; }), {.size = 40, .center = {{5, 2, 0}}}));

  const auto inverse = document.CreateFeature("Local", model::Inverse::kLocalLateType);
  inverse->AddInputs(model::Inverse{sketch});
  EXPECT_TRUE(FailsWith(AtLevel(Undirected(inverse), kFlag, 9), "RKNMODELINTERNAL_ERR_1100"));
  // Wrapping the sketch in an inverse doesn't turn the direction round: the sweep still goes
  // towards +z.
  EXPECT_TRUE(Gives(Undirected(inverse), upwards));

  // A tube has no single normal to offer, so a sketch on it can't supply the direction.
  const auto onTube = document.Add(model::Sketch{.curves = {segment}, .support = Tube(document, 5, 5)});
  EXPECT_TRUE(FailsWith(Undirected(onTube), "RKNMODELINPUT_ERR_8010"));
}

TEST_F(ExtrudeTest, TakesItsDirectionFromAFlatCurve) {
  const Answer upwards{.size = 100 * kPi, .center = {{0, 0, 5}}};
  // With a null direction the ring is swept along its own normal. An undefined one needs the
  // automatic flag as well, and a mode that isn't kNone.
  EXPECT_TRUE(Gives(Extrusion(ring, [](auto& in) { in.direction = nullptr; }), upwards));
  const auto feature = Undirected(ring);
  EXPECT_TRUE(FailsWith(feature, "RKNMODELINPUT_ERR_8000"));
  feature->Edit<model::Extrude>().automatic = true;
  EXPECT_TRUE(Gives(feature, upwards));
  feature->Edit<model::Extrude>().automaticMode = ZOLAutomaticDirectionMode::kNone;
  EXPECT_TRUE(FailsWith(feature, "RKNMODELINPUT_ERR_8000"));
}

TEST_F(ExtrudeTest, OnlyTheOldestLevelsAcceptAnUnreadableDirection) {
  // Makes a new extrusion for each call, so the failed build and the accepted one share no
  // feature.
  const auto unreadable = [&] {
    const auto direction = document.Add(model::Direction{.readable = false});
    return AtLevel(Extrusion(segment, [&](auto& in) { in.direction = direction; }), kFlag, 0);
  };
  EXPECT_TRUE(FailsWith(unreadable(), "RKNMODELINPUT_ERR_8000"));
  // Both flags have to be at level 0. The unreadable direction then gives the same sweep along x
  // as a null one gives for the sketch.
  EXPECT_TRUE(Gives(AtLevel(unreadable(), "ModifRKNExtrudeBuild2", 0), {.size = 40, .center = {{5, 2, 0}}}));
}

TEST_F(ExtrudeTest, HealsAProfileThatOvershootsACorner) {
  ZOLGetHostSettings().diagnosisMode = true;
  // Each call to Snagged makes its own loop, so no check result kept with one profile can reach
  // another feature.
  const auto surface = Extrusion(Snagged()), volume = Volume(Snagged());
  EXPECT_TRUE(Gives(surface, {.size = 400}));
  EXPECT_TRUE(NoneOf(CheckJournal(surface, Journal::kComplete)));
  EXPECT_TRUE(Gives(volume, {.dimension = kVolumeDimension, .size = 1000}));
  for (const auto& healed : {surface, volume}) EXPECT_TRUE(Warns(healed, "RKNMODELINTERNAL_ERR_4700"));
  // Without healing the two contexts fail with different keys: the surface in the prism operator,
  // the volume as a bad profile.
  EXPECT_TRUE(FailsWith(AtLevel(Extrusion(Snagged()), kFlag, 0), "TopOpInPrism_ERR_SelfIntersection"));
  EXPECT_TRUE(FailsWith(AtLevel(Volume(Snagged()), kFlag, 5), "RKNMODELINPUT_ERR_8101"));

  // A healed prism used to lose its limits.
  const auto limited = [&] { return Extrusion(Snagged(), [&](auto& in) { in.firstLimit = UpTo(Level(3)); }); };
  // Up to z = 3 the walls measure 40 * 3 = 120. Level 11 falls back on the length of 10 and gives
  // 400.
  EXPECT_TRUE(Gives(limited(), {.size = 120}));
  EXPECT_TRUE(Gives(AtLevel(limited(), kFlag, 11), {.size = 400}));
}

TEST_F(ExtrudeTest, KeysTheInputsOfAVolumeByLevel) {
  using Keys = std::vector<std::string_view>;
  const auto limited = [&](int level) { return AtLevel(Between(Level(4), Level(-4), kVolume), kFlag, level); };
  // At level 9 both limits have keys of their own, at level 8 they are listed without one, and at
  // level 6 only the profile is listed.
  EXPECT_EQ(KeysOf(limited(9)), (Keys{MfKeyExtrudedFrom, MfKeyTop, MfKeyBottom}));
  EXPECT_EQ(KeysOf(limited(8)), (Keys{MfKeyExtrudedFrom, MfKeyNone, MfKeyNone}));
  EXPECT_EQ(KeysOf(limited(6)), Keys{MfKeyExtrudedFrom});
  // For a profile that is already a face, the key changes between levels 3 and 4; the ring still
  // has its key at level 6.
  EXPECT_EQ(KeysOf(AtLevel(Volume(Rectangle(document, 0, 0, 1, 1)), kFlag, 4)), Keys{MfKeyNone});
  EXPECT_EQ(KeysOf(AtLevel(Volume(Rectangle(document, 0, 0, 1, 1)), kFlag, 3)), Keys{MfKeyExtrudedFrom});
  EXPECT_EQ(KeysOf(Between(Level(4), {})), (Keys{kNoCopy, kNoCopy}));
}

TEST_F(ExtrudeTest, NamesTheWallOfAVolumeByItsCurveAndItsCapsByNumber) {
  ZOLGetHostSettings().activeReport = false;
  const auto feature = Volume(ring);
  const ZOLBody_var body = Built(feature);
  const ZOLNTXJournalList& journal = *feature->GetStoredReport()->journal;
  for (const ZOLCell_var& edge : body->GetAllCells(kCurveDimension))
    EXPECT_TRUE(journal.SearchReportsAbout(edge).IsEmpty());
  for (const ZOLCell_var& face : body->GetAllCells(kSurfaceDimension)) {
    // The cast to a plane gives null for the curved wall, which leaves the flat caps. A cap has no
    // origin in the journal, while the wall must lead back to the ring's edge.
    const bool isCap = static_cast<bool>(ZOLPlane_var(face->GetCellGeometry()));
    EXPECT_EQ(journal.FindFirsts(face), isCap ? ZOLListPtrZOLCell() : ring->GetBody()->GetAllCells(kCurveDimension));
  }
}

TEST_F(ExtrudeTest, JudgesTheCreationsOfAVolumeByTheCellThatEachMakes) {
  const ZOLCell_var edge = Built(ring)->GetAllCells(kCurveDimension).First();
  const ZOLCell_var face = BodyOf(model::Box{{0, 0, 0}, {1, 1, 1}})->GetAllCells(kSurfaceDimension).First();
  const auto feature = Volume(ring);
  std::vector<ZOLNTXJournalItem_var> items;
  ZOLOperatorWatch watch;
  // Adds two creations to the journal of the running build, just before the prism operator starts.
  // The items are kept so that their state can be read once the build is over.
  watch.beforeRun = [&](const ZOLIQBLOperatorBase& op) {
    if (op.GetName() != "TopPrism") return;
    ZOLNTXJournalList& journal = *feature->GetProcReport()->journal;
    // The face comes second on purpose: the first item would stay active if any face among the
    // made cells were enough.
    for (const ZOLListPtrZOLCell& made : {ZOLListPtrZOLCell{edge, face}, ZOLListPtrZOLCell{}}) {
      journal.Report(ZOLNTXJournal::Type::kCreation, {edge}, made);
      items.push_back(journal.GetAllItems().Last());
    }
  };
  Built(feature);
  // Also proves that the hook ran exactly once, and guards the two indexed reads below.
  ASSERT_EQ(items.size(), 2);
  EXPECT_FALSE(items[0]->IsActive());  // It makes an edge first.
  EXPECT_TRUE(items[1]->IsActive());   // It makes nothing to judge it by.
}

TEST_F(ExtrudeTest, ReportsTheCircleOfACylinderDeletedFromLevelEight) {
  for (const int level : {7, 8}) {
    const auto cylinder = AtLevel(Write("Cylinder"), kFlag, level);
    Built(cylinder);
    const auto isDeletion = [](const auto& item) { return item->GetType() == ZOLNTXJournal::Type::kDeletion; };
    EXPECT_EQ(std::ranges::any_of(cylinder->GetStoredReport()->journal->GetAllItems(), isDeletion), level == 8);
  }
}

TEST_F(ExtrudeTest, ACylinderNeedsADirectionAndALength) {
  const auto cylinder = Write("Cylinder");
  // A zero vector isn't refused: the result is a curve of length 12 instead of a volume.
  cylinder->Edit<model::Cylinder>().direction = Along({});
  EXPECT_TRUE(Gives(cylinder, {.dimension = kCurveDimension, .size = 12, .end = {{11, 2, 3}}}));
  cylinder->Edit<model::Cylinder>().firstLength = -2;
  EXPECT_TRUE(FailsWith(cylinder, "RKNMODELINTERNAL_ERR_900"));
  cylinder->Edit<model::Cylinder>().firstLength = 0;
  cylinder->Edit<model::Cylinder>().secondLength = 0;
  EXPECT_TRUE(FailsWith(cylinder, "RKNMODELINTERNAL_ERR_900"));
  // Both lengths are still 0 from the step above, yet the key is that of the direction, so the
  // direction is checked before the lengths.
  cylinder->Edit<model::Cylinder>().direction = document.Add(model::Direction{.defined = false});
  EXPECT_TRUE(FailsWith(cylinder, "RKNMODELINTERNAL_ERR_1100"));
}

}  // namespace
