/*
 * Transforms the points of each cloud into a new cloud and finds an image again by its original's
 * position, so the clouds must keep their order between Run and ReadImage.
 */
#include "modeler/Cloud.h"

#include "modeler/GeoFactory.h"
#include "modeler/kernel/adapters/Convert.h"

void ZOLTransfoManager::Run() {
  images_.RemoveAll();
  for (const ZOLCldBody_var& cloud : clouds_) {
    std::vector<ZOLMathPoint> points = cloud->GetPoints();
    for (ZOLMathPoint& point : points) {
      point = transformation_ * point;
      kernel::Length(point.AsVector().Norm(), "coordinate");
    }
    images_.Append(factory_->Create<ZOLCldBody>(std::move(points)));
  }
}

ZOLCldBody_var ZOLTransfoManager::ReadImage(const ZOLCldBody_var& cloud) const {
  const int position = clouds_.Locate(cloud);
  // Positions count from one; a cloud appended after Run lies beyond the images and gives null.
  return position >= 1 && position <= images_.Size() ? images_[position] : nullptr;
}
