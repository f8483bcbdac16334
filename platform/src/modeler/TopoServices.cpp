/*
 * Converts and copies bodies, and makes bodies that stand for an axis system. Such a body holds
 * three infinite planes, but what marks it as an axis system is the frame kept in its kernel data,
 * not the planes. That data is dropped when a domain is added, so the frame is set last.
 */
#include "modeler/TopoServices.h"

#include "modeler/kernel/adapters/Infinite.h"
#include "modeler/kernel/topology/CellData.h"
#include "modeler/kernel/topology/JournalRecorder.h"

using namespace kernel;

ZOLBody_var ZOLRKNConvertLumpToShell(const ZOLBody_var& body) {
  if (!body) return nullptr;
  const ZOLBody_var skins = body->GetFactory()->CreateBody();
  for (const ZOLDomain_var& domain : body->GetDomains()) {
    if (domain->GetDimension() != kVolumeDimension) {
      // A domain that is no solid is shared with the result, not copied.
      skins->AddDomain(domain);
      continue;
    }
    ZOLOrientedCells faces;
    for (const TopoDS_Shape& face : SubShapes(ShapeOf(*domain), TopAbs_FACE)) {
      faces.Append(OrientedCellOf(body->GetFactory(), face));
    }
    ZOLAddDomainsOnCells(*skins, faces);
  }
  return skins;
}

namespace ZOLMfTopoServices {

ZOLBody_var CopyBody(const ZOLBody_var& body) {
  if (!body) return nullptr;
  const ZOLBody_var copy = body->GetFactory()->CreateBody();
  for (const ZOLDomain_var& domain : body->GetDomains()) copy->AddDomain(domain);
  // Has to follow the loop: AddDomain resets the kernel data, and a frame set earlier would be
  // lost with it.
  copy->GetKernel().axisSystem = body->GetKernel().axisSystem;
  return copy;
}

ZOLBody_var CreateAxisSystemBody(const ZOLGeoFactory_var& factory, const ZOLMathAxis& axis) {
  const ZOLMathDirection directions[] = {axis.GetFirstDirection(), axis.GetSecondDirection(), axis.GetThirdDirection()};
  const ZOLBody_var body = factory->CreateBody();
  for (int i = 0; i < 3; ++i) {
    // The directions pair up cyclically: first and second, second and third, then third and first,
    // since (2 + 1) % 3 is 0.
    const ZOLBody_var plane = MakeInfinitePlane(factory, {axis.GetOrigin(), directions[i], directions[(i + 1) % 3]});
    body->AddDomain(plane->GetDomain(1));
    factory->Remove(plane);
  }
  body->GetKernel().axisSystem = axis;
  return body;
}

std::optional<ZOLMathAxis> GetAxisSystemFrame(const ZOLBody_var& body) {
  return body ? body->GetKernel().axisSystem : std::nullopt;
}

bool IsAxisSystem(const ZOLBody_var& body) { return GetAxisSystemFrame(body).has_value(); }

ZOLBody_var DuplicateBodyAxisSystem(const ZOLBody_var& body, const ZOLMathTransformation& transformation,
                                    const ZOLTopData& data) {
  const std::optional<ZOLMathAxis> frame = GetAxisSystemFrame(body);
  if (!frame) return nullptr;
  ZOLMathAxis moved = transformation * *frame;
  // An affinity shears the frame: keep its first direction, its first plane and its hand.
  const ZOLMathAxis square(moved.GetOrigin(), moved.GetFirstDirection(), moved.GetSecondDirection());
  // A mirror in the plane of the first two directions leaves those as they are and reverses the
  // third. The dot product is then -1, and the third direction of `square` is reversed to match.
  const double hand = Dot(square.GetThirdDirection(), moved.GetThirdDirection()) < 0 ? -1 : 1;
  moved = {moved.GetOrigin(), square.GetFirstDirection(), square.GetSecondDirection(),
           hand * square.GetThirdDirection()};

  const ZOLBody_var image = CreateAxisSystemBody(body->GetFactory(), moved);
  JournalRecorder recorder(data.GetJournal(), {.changed = {body}});
  recorder.RecordCopy(ShapeOf(*body), ShapeOf(*image));
  return recorder.Finish(image);
}

}  // namespace ZOLMfTopoServices
