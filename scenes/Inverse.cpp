/*
 * Checks a reversed curve by its length and its swapped ends, and a solid passed through with a
 * positive orientation by its size alone.
 */
#include "shape/features/Inverse.h"

#include "ExtractModels.h"

namespace scenes {
namespace {

using namespace extraction;

const Register kScenes{
    {"InverseOfCurve", [](ZOLDocument& document) { return document.Add(model::Inverse{Hook(document)}); },
     WireFromTo(17 + kQuarterOf5, {22, 5}, {0, 0})},
    {"InverseAsPlainCopyOfSolid",
     [](ZOLDocument& document) {
       return document.Add(model::Inverse{SolidBox(document), kPositive});
     },
     {.size = 2200}},
};

}  // namespace
}  // namespace scenes
