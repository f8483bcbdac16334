/*
 * Keeps the list of scenes and compares a built feature with its scene's answer. Register objects
 * fill one shared list during start-up, and All and Named read it afterwards. CheckAnswer measures
 * the body, with CheckPoints for the positions; CheckJournal traces the result's cells back to
 * those that InputCells gathers. Both checks return their findings as sentences, an empty list
 * meaning none.
 */
#include "Scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "modeler/Measure.h"

namespace scenes {
namespace {

std::vector<Scene>& Registered() {
  // A local static is built at its first use, so a Register in any file can add to it whatever
  // order the files are initialised in.
  static std::vector<Scene> scenes;
  return scenes;
}

std::string Text(const ZOLMathPoint& point) {
  return "(" + BuildFromNum(point.x) + ", " + BuildFromNum(point.y) + ", " + BuildFromNum(point.z) + ")";
}

void CheckPoints(const ZOLBody_var& body, const Answer& answer, const ZOLMathTransformation& placement,
                 std::vector<std::string>& problems) {
  // A typical length of the result: an area of 400 gives 20. The floor of 10 in the next step
  // keeps small results from demanding positions finer than 10 * tolerance.
  const double extent =
      answer.dimension > kPointDimension ? std::pow(answer.size, 1.0 / static_cast<int>(answer.dimension)) : 1;
  const double reach = answer.tolerance * std::max(extent, 10.0);
  const auto expect = [&](const char* what, const ZOLMathPoint& found, const ZOLMathPoint& expected) {
    // Answers are given before placement, so the expected point is moved, not the found one.
    if (found.DistanceTo(placement * expected) <= reach) return;
    problems.push_back(what + (" is at " + Text(found)) + ", not at " + Text(placement * expected) + ".");
  };
  if (answer.center) expect("The centre", ZOLMeasure::Center(body), *answer.center);
  const ZOLWire_var wire(body->GetDomain(1));
  if (answer.start) expect("The start", wire->GetExtremities().first->GetCellPoint(), *answer.start);
  if (answer.end) expect("The end", wire->GetExtremities().last->GetCellPoint(), *answer.end);
  for (const ZOLMathPoint& point : answer.through) {
    const double distance = ZOLMeasure::Distance(body, placement * point);
    // Written as a negation so that a distance that is not a number is reported too.
    if (!(distance <= reach)) problems.push_back("It misses " + Text(point) + " by " + BuildFromNum(distance) + ".");
  }
}

/// The cells of the inputs, and of theirs: a reference brings in its owner.
std::unordered_set<ZOLCell_var> InputCells(const ZOLISpecObject_var& feature) {
  std::unordered_set<ZOLCell_var> cells;
  // Serves as a queue: the inputs of each entry are appended while the loop runs, and Size is read
  // anew each time. Removing duplicates keeps a shared input from being walked again; the index
  // relies on visited entries keeping their places.
  ZOLListValZOLISpecObject_var inputs = feature->GetInputFeatures();
  for (int i = 1; i <= inputs.Size(); ++i) {
    if (const ZOLBody_var body = inputs[i]->GetBody()) {
      for (const ZOLCell_var& cell : body->GetAllCells()) cells.insert(cell);
    }
    inputs.AppendAll(inputs[i]->GetInputFeatures());
    inputs.RemoveDuplicates();
  }
  return cells;
}

bool IsDeletedAndModified(const ZOLNTXJournalList& journal, const ZOLCell_var& cell) {
  using Type = ZOLNTXJournal::Type;
  bool isDeleted = false, isModified = false;
  for (const auto& item : journal.SearchReportsAbout(cell)) {
    // Only reports that start from the cell count. The flags gather over all of them, since the
    // deletion and the change can stand in separate ones.
    if (!item->GetFirstObjs().Contains(cell)) continue;
    isDeleted |= item->GetType() == Type::kDeletion;
    isModified |= item->GetType() == Type::kModification || item->GetType() == Type::kSubdivision;
  }
  return isDeleted && isModified;
}

}  // namespace

Register::Register(std::initializer_list<Scene> scenes) {
  std::vector<Scene>& all = Registered();
  all.insert(all.end(), scenes);
  // Sorting the whole list after each insertion makes its order independent of which file came
  // first. It also moves scenes about, so a reference to a single scene holds only once no further
  // Register is built. A name should occur once, as Named returns the first match.
  std::sort(all.begin(), all.end(), [](const Scene& a, const Scene& b) { return a.name < b.name; });
}

const std::vector<Scene>& All() { return Registered(); }

const Scene& Named(std::string_view name) {
  for (const Scene& scene : All()) {
    if (scene.name == name) return scene;
  }
  throw std::invalid_argument("There is no scene " + std::string(name) + ".");
}

void LoadPlugIn() {
  constexpr char kPlugIn[] = "libZOLRynOperators.so";
  try {
    ZOLLoadLibrary(kPlugIn);
  } catch (const ZOLError& error) {
    std::fprintf(stderr, "%s\n", error.GetNLSMessage().c_str());
    std::exit(EXIT_FAILURE);
  }
  // Another library under its name would load, and every scene would then fail as if the builds were at fault.
  if (std::ranges::none_of(ZOLFillDictionary::GetEntries(),
                           [](const ZOLMetaClass& entry) { return !entry.creatorName.empty(); })) {
    std::fprintf(stderr, "The library %s registers no feature: it is not the plug-in.\n", kPlugIn);
    std::exit(EXIT_FAILURE);
  }
}

std::vector<std::string> CheckAnswer(const ZOLISpecObject_var& feature, const Answer& answer) {
  const ZOLBody_var body = feature->GetBody();
  if (!body) return {"There is no body."};
  // Without a body of the right dimension the measures below have nothing to be compared with, so
  // these two findings end the check; the later ones are gathered.
  if (body->GetDimension() != answer.dimension) return {"The dimension is " + BuildFromNum(body->GetDimension()) + "."};

  std::vector<std::string> problems;
  if (body->GetNbDomains() != answer.domains) problems.push_back(BuildFromNum(body->GetNbDomains()) + " domains.");
  if (!ZOLMeasure::IsValid(body)) problems.emplace_back("The shape is not valid.");
  const double size = ZOLMeasure::Size(body);
  // Relative to the expected size: 400 pi may be off by about 0.0013 at the default tolerance.
  if (!(std::abs(size - answer.size) <= answer.tolerance * answer.size)) {
    problems.push_back("The size is " + std::to_string(size) + ", not " + std::to_string(answer.size) + ".");
  }
  CheckPoints(body, answer, feature->GetContainer().GetPlacement(), problems);
  return problems;
}

std::vector<std::string> CheckJournal(const ZOLISpecObject_var& feature, Journal expected) {
  const ZOLProcReport_var& report = feature->GetStoredReport();
  // The two sides agree when a report is absent or present as expected, and differ when one is
  // missing or unwanted.
  if (!report != (expected == Journal::kNone)) return {report ? "There is a report." : "There is no report."};
  if (expected != Journal::kComplete) return {};

  std::vector<std::string> problems;
  const std::unordered_set<ZOLCell_var> inputCells = InputCells(feature);
  const auto isInput = [&](const ZOLCell_var& cell) { return inputCells.contains(cell); };
  // Only kComplete gets here, and the body is used without a test, so the feature must have one.
  for (const ZOLCell_var& cell : feature->GetBody()->GetAllCells()) {
    const ZOLListPtrZOLCell firsts = report->journal->FindFirsts(cell);
    // One input among the firsts is enough; a cell taken over unchanged is an input's own and
    // needs no entry.
    if (isInput(cell) || std::any_of(firsts.begin(), firsts.end(), isInput)) continue;
    problems.push_back("A cell of dimension " + BuildFromNum(cell->GetDimension()) + " leads back to no input.");
  }
  for (const ZOLCell_var& cell : inputCells) {
    if (IsDeletedAndModified(*report->journal, cell)) problems.emplace_back("A cell is both deleted and modified.");
  }
  return problems;
}

}  // namespace scenes
