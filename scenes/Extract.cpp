/*
 * Registers scenes that take faces, edges, vertices or solids out of a larger shape, singly or
 * several at once. The builders get their shapes from the shared models and pick cells by a nearby
 * point; how far an extract spreads from its cell depends on the propagation. The answers follow
 * from the models' dimensions, so changing a model there changes the numbers here.
 */
#include "shape/features/Extract.h"

#include "ExtractModels.h"

namespace scenes {
namespace {

using namespace extraction;
using enum ZOLExtractPropagation;

const Register kScenes{
    {"ExtractFaceAlone",
     [](ZOLDocument& document) {
       return document.Add(model::Extract{FaceOf(BoxShell(document), {5, 0, 15})});
     },
     {.size = 300, .center = {{5, 0, 15}}}},
    {"ExtractTangentFaces",
     [](ZOLDocument& document) {
       // Tangency leads round the eight walls and stops at the sharp edges to bottom and top, so
       // the area is the outline's length times the height of 30.
       return document.Add(model::Extract{FaceOf(RoundedBlock(document), {5, 0, 15}), kTangent});
     },
     {.size = 30 * kRoundedLength, .center = {{5, 10, 15}}}},
    {"ExtractFederatedComplement",
     [](ZOLDocument& document) {
       // The skin of the box measures 2 * (200 + 300 + 600) = 2200, and the complement leaves out
       // the picked face of 10 * 30.
       return document.Add(
           model::Extract{.element = FaceOf(BoxShell(document), {5, 0, 15}), .complementary = true, .federated = true});
     },
     {.size = 1900}},
    {"ExtractAlongWire",
     [](ZOLDocument& document) {
       // The run passes from the line into the tangent arc and ends at (15, 5), where the last
       // line turns off by 90 degrees, so its 7 are not in the length.
       return document.Add(model::Extract{.element = EdgeOf(Hook(document), {5, 0}),
                                          .propagation = kTangent,
                                          .distanceThreshold = 0.01,
                                          .angularThreshold = 1});
     },
     WireFromTo(10 + kQuarterOf5, {0, 0}, {15, 5})},
    {"ExtractFreeEdges",
     [](ZOLDocument& document) {
       // The seams between the walls also meet this edge at its vertices, but they are not free,
       // so the run stays on the upper border and the centre at z = 30.
       return document.Add(model::Extract{EdgeOf(Band(document), {5, 0, 30}), kPoint});
     },
     {.dimension = kCurveDimension, .size = kRoundedLength, .center = {{5, 10, 30}}}},
    {"ExtractInnerEdges",
     [](ZOLDocument& document) {
       // The edge and the supporting face must refer to the same block, so it is built once and
       // shared.
       const auto block = RoundedBlock(document);
       return document.Add(model::Extract{EdgeOf(block, {5, 0, 30}), kTangent, FaceOf(block, {5, 10, 30})});
     },
     {.dimension = kCurveDimension, .size = kRoundedLength, .center = {{5, 10, 30}}}},
    {"ExtractPocket",
     [](ZOLDocument& document) {
       // The pocket is its floor of 100 and four walls of 50 each. The centre is at z = (100 * -5
       // + 200 * -2.5) / 300 = -10 / 3.
       return document.Add(model::Extract{FaceOf(Stamped(document, -5), {15, 15, -5}), kDepression});
     },
     {.size = 300, .center = {{15, 15, -10.0 / 3}}}},
    {"ExtractSkinOfSolid",
     [](ZOLDocument& document) { return document.Add(model::Extract{SolidBox(document)}); },
     {.size = 2200}},
    {"ExtractWholeCurve", [](ZOLDocument& document) { return document.Add(model::Extract{Hook(document)}); },
     Wire(17 + kQuarterOf5)},
    {"ExtractWiresOfList",
     [](ZOLDocument& document) {
       // The list names the whole hook as well as two of its edges; the expected length counts the
       // overlap once.
       const auto hook = Hook(document);
       return document.Add(model::Extract{}, model::ExtractList{{EdgeOf(hook, {5, 0}), hook, EdgeOf(hook, {20, 5})}});
     },
     Wire(17 + kQuarterOf5)},

    {"MultiExtractFacesOfOneOwner",
     [](ZOLDocument& document) {
       // Areas of 200 and 300 put the common centre at y = 200 * 10 / 500 = 4 and z = 300 * 15 /
       // 500 = 9.
       const auto box = BoxShell(document);
       return document.Add(model::MultiExtract{{{FaceOf(box, {5, 10, 0})}, {FaceOf(box, {5, 0, 15})}}});
     },
     {.size = 500, .center = {{5, 4, 9}}}},
    {"MultiExtractCommonComplement",
     [](ZOLDocument& document) {
       // With two complements the result is what lies in both: 2200 - 200 - 300 = 1700, not the
       // sum of 2000 and 1900.
       const auto box = BoxShell(document);
       return document.Add(model::MultiExtract{{{.element = FaceOf(box, {5, 10, 0}), .complementary = true},
                                                {.element = FaceOf(box, {5, 0, 15}), .complementary = true}}});
     },
     {.size = 1700}},
    {"MultiExtractEdgesOfTwoOwners",
     [](ZOLDocument& document) {
       // The tail starts where the hook's tangent run ends, so the two extracts join into one wire
       // of 10 + 4 and the quarter circle, although the tail is listed first.
       const auto tail = Line(document, {15, 5}, {15, 9});
       return document.Add(model::MultiExtract{
           {{EdgeOf(tail, {15, 7})},
            {.element = EdgeOf(Hook(document), {5, 0}), .propagation = kTangent, .federated = true}}});
     },
     WireFromTo(14 + kQuarterOf5, {0, 0}, {15, 9})},
    {"MultiExtractVertices",
     [](ZOLDocument& document) {
       // The two corners stay separate domains, the size is their number, and the centre is midway
       // between them.
       const auto box = BoxShell(document);
       return document.Add(model::MultiExtract{{{VertexOf(box, {0, 0, 0})}, {VertexOf(box, {10, 20, 30}), kPoint}}});
     },
     {.dimension = kPointDimension, .domains = 2, .size = 2, .center = {{5, 10, 15}}}},
    {"MultiExtractOtherVolumeCells",
     [](ZOLDocument& document) {
       // The complement of the box's cell within the group is this cube. The answer is the area of
       // its skin, 6 * 4 = 24, where its volume would be 8.
       const auto cube = document.Add(model::Box{{20, 0, 0}, {22, 2, 2}});
       const auto solids = document.Add(model::Group{{SolidBox(document), cube}});
       const auto cell = document.Add(model::Reference{solids, kVolumeDimension, {5, 10, 15}});
       return document.Add(model::MultiExtract{{{.element = cell, .complementary = true}}, /*resultType=*/true});
     },
     {.size = 24, .center = {{21, 1, 1}}}},
};

}  // namespace
}  // namespace scenes
