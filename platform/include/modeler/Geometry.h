// The objects of a geometry factory, and the points, curves and surfaces on which cells lie.
#pragma once

#include <memory>

#include "math/Frames.h"
#include "modeler/Fwd.h"

/// Anything that belongs to a geometry factory.
class ZOLGeometry : public ZOLBaseUnknown {
 public:
  explicit ZOLGeometry(ZOLGeoFactory_var factory) : factory_(std::move(factory)) {}
  ~ZOLGeometry() override;

  const ZOLGeoFactory_var& GetFactory() const { return factory_; }
  bool IsNull() const override { return removed_; }

  /// The feature whose result this is, if any.
  const ZOLBaseUnknown* GetHolder() const { return holder_; }
  void SetHolder(const ZOLBaseUnknown* feature) { holder_ = feature; }

 protected:
  /// Counts a fault when the object has been removed.
  void CheckNotRemoved() const;

 private:
  friend class ZOLGeoFactory;
  ZOLGeoFactory_var factory_;
  const ZOLBaseUnknown* holder_ = nullptr;
  bool adopted_ = false;
  bool removed_ = false;
};

class ZOLPoint : public ZOLGeometry {
 public:
  ZOLPoint(ZOLGeoFactory_var factory, const ZOLMathPoint& point) : ZOLGeometry(std::move(factory)), point_(point) {}
  const ZOLMathPoint& GetMathPoint() const { return point_; }

 private:
  ZOLMathPoint point_;
};

struct ZOLCrvLimits {
  double low = 0, high = 0;
};

class ZOLCurve : public ZOLGeometry {
 public:
  struct Kernel;
  ZOLCurve(ZOLGeoFactory_var factory, std::shared_ptr<const Kernel> kernel)
      : ZOLGeometry(std::move(factory)), kernel_(std::move(kernel)) {}

  ZOLCrvLimits GetLimits() const;
  ZOLMathPoint EvalPoint(double parameter) const;
  ZOLMathVector EvalFirstDerivative(double parameter) const;

  const Kernel& GetKernel() const { return *kernel_; }

 private:
  std::shared_ptr<const Kernel> kernel_;
};

/// Any straight curve, however it is represented.
class ZOLLine : public ZOLCurve {
 public:
  ZOLLine(ZOLGeoFactory_var factory, std::shared_ptr<const Kernel> kernel, const ZOLMathLine& line)
      : ZOLCurve(std::move(factory), std::move(kernel)), line_(line) {}

  const ZOLMathLine& GetMathLine() const { return line_; }
  const ZOLMathPoint& GetOrigin() const { return line_.GetOrigin(); }
  const ZOLMathDirection& GetDirection() const { return line_.GetDirection(); }

 private:
  ZOLMathLine line_;
};

struct ZOLSurParam {
  double u = 0, v = 0;
};

struct ZOLSurLimits {
  ZOLSurParam low, high;

  ZOLSurParam Middle() const { return {(low.u + high.u) / 2, (low.v + high.v) / 2}; }
};

class ZOLSurface : public ZOLGeometry {
 public:
  struct Kernel;
  ZOLSurface(ZOLGeoFactory_var factory, std::shared_ptr<const Kernel> kernel)
      : ZOLGeometry(std::move(factory)), kernel_(std::move(kernel)) {}

  /// Always finite: for the surface of a face, the face's own box of parameters.
  ZOLSurLimits GetLimits() const;
  ZOLMathPoint EvalPoint(const ZOLSurParam& parameter) const;
  ZOLMathDirection EvalNormal(const ZOLSurParam& parameter) const;

  const Kernel& GetKernel() const { return *kernel_; }

 private:
  std::shared_ptr<const Kernel> kernel_;
};

/// Any flat surface, however it is represented. The plane's normal is the surface's.
class ZOLPlane : public ZOLSurface {
 public:
  ZOLPlane(ZOLGeoFactory_var factory, std::shared_ptr<const Kernel> kernel, const ZOLMathPlane& plane,
           bool isDirection = false)
      : ZOLSurface(std::move(factory), std::move(kernel)), plane_(plane), isDirection_(isDirection) {}

  const ZOLMathPlane& GetMathPlane() const { return plane_; }
  /// Made by CreateDirectionGeometry. A sweep given it as its reference takes its normal alone: a direction has no
  /// place, so no guide is held to the plane.
  bool IsDirection() const { return isDirection_; }

 private:
  ZOLMathPlane plane_;
  bool isDirection_;
};

/// u is the longitude and v the latitude; the normal points outwards.
class ZOLSphere : public ZOLSurface {
 public:
  using ZOLSurface::ZOLSurface;
};
