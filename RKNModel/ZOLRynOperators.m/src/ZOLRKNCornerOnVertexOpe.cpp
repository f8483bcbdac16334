/*
 * Rounds one vertex of a wire through an operator made in the constructor, behind an interface of
 * raw pointers and status codes. That operator may be null, so the members that use it test it
 * first and otherwise do nothing. Inputs and options are set before Run; the direction, centre and
 * signature are read after it, from the corner that the operator then holds. Splitting a wire at a
 * vertex and choosing the nearest solution work on their arguments alone and do not touch this
 * state.
 */
#include "ZOLRKNCornerOnVertexOpe.h"

#include "common/Temporaries.h"
#include "corner/Nearest.h"

namespace {

ZOLBody* PointerTo(const ZOLBody_var& body) { return body ? &*body : nullptr; }

// The operator takes its data by value, so a null pointer becomes default data.
ZOLTopData ValueOf(const ZOLTopData* data) { return data ? *data : ZOLTopData(); }

// The product rejects sides of opposite sign: 1 and -1 give -1. A side of 0 is accepted with any
// other, as 0 and 1 give 0.
bool ContinuesBothSides(const ZOLIQBLTopCorner& corner) {
  const int first = corner.GetSolutionOrientation(1).side, second = corner.GetSolutionOrientation(2).side;
  return rkn::corner::RunsWith(first, corner.GetSolutionChoice()) && first * second >= 0;
}

}  // namespace

// Members are initialised in the order of their declaration, and operator_ is made from the other
// two, so factory_ and data_ must be declared before it.
ZOLRKNCornerOnVertexOpe::ZOLRKNCornerOnVertexOpe(ZOLGeoFactory* factory, ZOLTopData* data)
    : factory_(factory), data_(data), operator_(ZOLRKNCreateCornerOnVertexOperator(factory_, ValueOf(data_))) {}

ZOLRKNCornerOnVertexOpe::ZOLRKNCornerOnVertexOpe(const ZOLRKNCornerOnVertexOpe&) = default;
ZOLRKNCornerOnVertexOpe& ZOLRKNCornerOnVertexOpe::operator=(const ZOLRKNCornerOnVertexOpe&) = default;
ZOLRKNCornerOnVertexOpe::~ZOLRKNCornerOnVertexOpe() = default;

void ZOLRKNCornerOnVertexOpe::SetInputs(ZOLWire* wire, ZOLVertex* vertex, double radius) {
  if (operator_) operator_->SetInputs(wire, vertex, radius);
}

// Takes the first domain of the body as the wire. A null or empty body returns early and passes no
// inputs to the operator.
void ZOLRKNCornerOnVertexOpe::SetInputs(ZOLBody* body, ZOLVertex* vertex, double radius) {
  if (!operator_ || !body || body->GetNbDomains() == 0) return;
  operator_->SetInputs(ZOLWire_var(body->GetDomain(1)), vertex, radius);
}

void ZOLRKNCornerOnVertexOpe::SetSupport(ZOLBody* support) {
  if (operator_) operator_->SetSupport(support);
}

void ZOLRKNCornerOnVertexOpe::SetCornerType(ZOLRKNCornerType type) {
  if (operator_) operator_->SetCornerType(type);
}

void ZOLRKNCornerOnVertexOpe::SetTrimMode(ZOLRKNCornerTrimMode mode) {
  if (operator_) operator_->SetTrimMode(mode);
}

void ZOLRKNCornerOnVertexOpe::SetDirection(ZOLMathDirection* direction) {
  // A null direction is handed on as an absent value, not skipped.
  if (operator_) operator_->SetDirection(direction ? std::optional(*direction) : std::nullopt);
}

void ZOLRKNCornerOnVertexOpe::SetNTX3DCorner() {
  if (operator_) operator_->SetNTX3DCorner();
}

// The result is nulled first, so it is null whenever no corner was made, also where S_OK is
// returned because there is no operator. Callers must test the result as well as the status.
long ZOLRKNCornerOnVertexOpe::Run(ZOLBody*& result, const unsigned char& option) {
  result = nullptr;
  if (!operator_) return S_OK;
  operator_->SetRunOption(option);
  const long status = operator_->Run();
  if (status >= 0) {
    result = PointerTo(operator_->GetResult());
  } else if (const ZOLErrorPtr error = ZOLError::ZOLGetLastError(status)) {
    // The error is thrown and caught by reference so that its position can be set on the raised
    // object; the bare throw then passes on that same object with its own type.
    try {
      error->Throw();
    } catch (ZOLError& raised) {
      raised.SetSourcePosition(ZOLSourcePosition::Here());
      throw;
    }
  }
  return S_OK;
}

// Without an operator neither argument is written, so isKnown needs a value before the call.
// Without a corner isKnown becomes false and the direction is left as it was.
void ZOLRKNCornerOnVertexOpe::GetDirection(ZOLMathDirection& direction, unsigned char& isKnown) {
  if (!operator_) return;
  isKnown = operator_->GetCorner().has_value();
  if (isKnown) direction = operator_->GetCorner()->direction;
}

void ZOLRKNCornerOnVertexOpe::GetCornerCenter(ZOLMathPoint& center) {
  if (operator_ && operator_->GetCorner()) center = operator_->GetCorner()->center;
}

void ZOLRKNCornerOnVertexOpe::GetCornerSignature(ZOLRKNCornerSigning& signature) {
  if (operator_ && operator_->GetCorner()) signature = operator_->GetCorner()->signature;
}

// Uses a splitter of its own, made from the arguments. If none can be made, first and second keep
// their values and S_OK is returned all the same.
long ZOLRKNCornerOnVertexOpe::GetBodiesFromSplit(ZOLGeoFactory* factory, ZOLTopData* data, ZOLVertex* vertex,
                                                 ZOLWire* wire, ZOLBody*& first, ZOLBody*& second) {
  if (const auto splitter = ZOLRKNCreateCornerOnVertexOperator(factory, ValueOf(data))) {
    const auto sides = splitter->GetBodiesFromSplit(factory, ValueOf(data), vertex, wire);
    first = PointerTo(sides[0]);
    second = PointerTo(sides[1]);
  }
  return S_OK;
}

// Leaves the corner standing on the nearest solution, ready to be read by the caller. If no
// solution qualifies, the corner is left rewound and the answer is E_FAIL.
long ZOLRKNCornerOnVertexOpe::GetNearestFromVertex(ZOLGeoFactory* factory, ZOLTopData* data, ZOLIQBLTopCorner* corner,
                                                   ZOLRKN3DCornerOpe* corner3D, ZOLWire* wire, ZOLVertex* vertex) {
  if (!factory || !data || !corner || !wire) return E_FAIL;
  rkn::Temporaries temporaries;
  int nearest = 0, position = 0;
  double least = 0;
  // One ruler measures every solution; it is made at the first, as without solutions nothing needs one.
  ZOLVar<ZOLIQBLLengthFromBodyOnWire> ruler;
  for (corner->RewindSolutions(); corner->NextSolution();) {
    ++position;
    ZOLBody_var measured = temporaries.Add(corner->GetSolutionBody());
    if (corner3D) measured = temporaries.Add(corner3D->Create3DCorner(measured).corner);
    if (!ruler) ruler = rkn::corner::RulerOn(factory, *data, wire, vertex);
    // A solution that cannot be measured is passed over like one that does not continue the wire.
    const std::optional<double> reach =
        ContinuesBothSides(*corner) ? rkn::corner::ReachOf(measured, *ruler, wire, vertex) : std::nullopt;
    // While nearest is 0 there is nothing to compare with, so the initial 0 in least does not
    // count. On a tie the later solution wins: reaches of 5, 3 and 3 choose position 3.
    if (!reach || (nearest > 0 && *reach > least)) continue;
    least = *reach;
    nearest = position;
  }
  corner->RewindSolutions();
  // Solutions are reached by stepping forward from the start. Positions count from 1, so position
  // 3 takes three steps.
  for (int i = 0; i < nearest; ++i) corner->NextSolution();
  return nearest > 0 ? S_OK : E_FAIL;
}
