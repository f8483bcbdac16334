// Cutting a swept surface or volume by a limit, and keeping one side of it.
#pragma once

#include "modeler/Configuration.h"
#include "modeler/Topology.h"

namespace rkn::sweep {

enum class Keep { kNearest, kFarthest };

struct ShellLimit {
  ZOLBody_var body;       ///< A surface, or a curve on the shell.
  ZOLBody_var reference;  ///< Chooses the side. Where both sides touch it, it must be a curve that lies on one of them.
  Keep keep = Keep::kNearest;
  bool reducesPlane = false;   ///< An infinite plane only cuts along the curve that is nearest to its origin.
  bool choosesDomain = false;  ///< Of a side that is in several pieces only one is kept.
};

/// Records the flag that RelimitSweptShell reads, for builds that may come to need it.
void AddShellRelimitationModification(const ZOLTopData& data);

/// A new body, for the caller to own. Only the cut that is kept writes into the caller's journal.
ZOLBody_var RelimitSweptShell(const ZOLTopData& data, const ZOLBody_var& shell, const ShellLimit& limit,
                              double layDownTolerance);

}  // namespace rkn::sweep
