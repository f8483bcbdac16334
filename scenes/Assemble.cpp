/*
 * Lists scenes that join curves or faces into one shape. Each entry pairs a function that writes
 * the inputs into a document and returns the assembled feature with the answer expected of it. The
 * sizes are areas, except in the entry marked with kCurveDimension, where the size is a length.
 */
#include "shape/features/Assemble.h"

#include "Scene.h"
#include "shape/Reference.h"

namespace scenes {
namespace {

const Register kScenes{
    {"AssembleCurves",
     [](ZOLDocument& document) {
       // Both lines end at (30, 0, 0), so the second has to be followed backwards for the result
       // to end at (30, 40, 0).
       return document.Add(
           model::Assemble{{Line(document, {0, 0, 0}, {30, 0, 0}), Line(document, {30, 40, 0}, {30, 0, 0})}});
     },
     {.dimension = kCurveDimension, .size = 70, .start = {{0, 0, 0}}, .end = {{30, 40, 0}}}},
    {"AssembleAcrossAGap",
     [](ZOLDocument& document) {
       // The gap of 0.05 is below the merging distance of 0.1. It adds no area: 100 + 9.95 * 10 =
       // 199.5.
       return document.Add(
           model::Assemble{.elements = {Rectangle(document, 0, 0, 10, 10), Rectangle(document, 10.05, 0, 20, 10)},
                           .mergingDistance = 0.1,
                           .connexityCheck = true});
     },
     {.size = 199.5}},
    {"AssembleSimplified",
     [](ZOLDocument& document) {
       return document.Add(
           model::Assemble{.elements = {Rectangle(document, 0, 0, 10, 10), Rectangle(document, 10, 0, 20, 10)},
                           .simplify = true,
                           .domainDuplication = true});
     },
     {.size = 200, .center = {{10, 5, 0}}}},
    {"AssembleWithoutAFace",
     [](ZOLDocument& document) {
       // Without the top of 200, the box keeps 2000 of its 2200. The sides, 1800 at a mean height
       // of 15, and the bottom at 0 put the centre at 13.5.
       const auto skin = document.Add(model::Shell{{document.Add(model::Box{{0, 0, 0}, {10, 20, 30}})}});
       const auto top = document.Add(model::Reference{.owner = skin, .near = {5, 10, 30}});
       return document.Add(model::Assemble{.elements = {skin}, .removedSubElements = {top}});
     },
     {.size = 2000, .center = {{5, 10, 13.5}}}},
    {"AssembleFederated",
     [](ZOLDocument& document) {
       // Kept in a variable because the federated element must be the same feature as the
       // assembled one.
       const auto half = Tube(document, 10, 40, 0, 180);
       return document.Add(model::Assemble{.elements = {half, Tube(document, 10, 40, 180, 360)},
                                           .tangencyCheck = true,
                                           .federationMode = ZOLFederationMode::kTangentContinuous,
                                           .federatedElements = {half}});
     },
     {.size = 800 * kPi, .center = {{0, 0, 20}}}},
};

}  // namespace
}  // namespace scenes
