/*
 * Writes small model sources into a temporary folder, builds them and checks the scene objects
 * that come out. `Build` takes a source the whole way: text to file, file to binary model, model
 * to asset, asset to a live object, so a test covers writing and loading together. Parts and
 * palettes have to be written before the source that names them is built. Where a count of
 * triangles depends on how a form is divided, a test compares two builds instead of fixing a
 * number. Mistakes are expected as exceptions whose text names the source and the reason.
 */
#include <fstream>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"
#include "model/build_model.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace vantoro {
namespace {

class ModelSourceTest : public EngineTest {
protected:
    // Overwrites a file of the same name. The stream is a temporary that closes at the end of its
    // statement, so the text is on disk before the path is handed back.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return folder / name;
    }
    // The text always goes to main.model.json, which is why the error tests look for that name.
    // The cast to a reference throws `std::bad_cast` if the asset is not a `Template`, so a wrong
    // kind of asset fails the test and is not used.
    SceneObject& Build(const std::string& text) {
        const auto asset = DecodeAsset("main.glb", BuildModel(Write("main.model.json", text)));
        return dynamic_cast<const Template&>(*asset).Instantiate();
    }
    static MeshPtr MeshOf(const SceneObject* object) { return object->GetComponent<MeshRenderer>()->mesh; }
};

TEST_F(ModelSourceTest, SolidsAreClosedFaceOutwardAndHaveTheirSize) {
    const float pi = glm::pi<float>();
    // Each case gives a shape, its volume and its largest x, y and z. A box of 2 by 2 by 4 rounded
    // by 1 is a capsule: a sphere of 4/3 pi and a cylinder of 2 pi make 10/3 pi. The cylinder that
    // narrows from 2 to 1 over a height of 3 holds pi * 3 / 3 * (4 + 2 + 1) = 7 pi. The row puts
    // boxes at x 0, 2 and 4, so it ends at 4.5.
    const std::tuple<const char*, float, Vec3> cases[] = {
        {R"("box": [1, 2, 3])", 6, {0.5f, 1, 1.5f}},
        {R"("box": [2, 2, 4], "round": 1)", pi * 10 / 3, {1, 1, 2}},
        {R"("box": 1, "at": [-2, 0, 0], "mirror": true)", 2, {2.5f, 0.5f, 0.5f}},
        {R"("box": 1, "at": [0, 0, 2], "ring": 4)", 4, {2.5f, 0.5f, 2.5f}},
        {R"("box": 1, "at": [0, 0, 2], "row": [3, [2, 0, 0]])", 3, {4.5f, 0.5f, 2.5f}},
        {R"("prism": [2, 1, 3])", 3, {1, 0.5f, 1.5f}},
        {R"("sphere": [1, 2, 3], "faceted": true)", 8 * pi, {1, 2, 3}},
        {R"("cylinder": [2, 3], "top": 1)", 7 * pi, {2, 1.5f, 2}},
        {R"("cone": [1, 3], "turn": [90, 0, 0])", pi, {1, 1, 1.5f}},
        {R"("capsule": [1, 4])", pi * 10 / 3, {1, 2, 1}},
        {R"("torus": [2, 1])", 4 * pi * pi, {3, 1, 3}},
    };
    for (const auto& [shape, expectedVolume, expectedCorner] : cases) {
        SCOPED_TRACE(shape);
        const auto mesh = MeshOf(&Build(fmt::format(R"({{"shapes": [{{{}, "segments": 40}}]}})", shape)));
        const auto& surface = mesh->surfaces.at(0);
        float volume = 0;
        Vec3 corner(0);
        for (std::size_t i = 0; i < surface.indices.size(); i += 3) {
            const auto at = [&](std::size_t n) { return surface.vertices[surface.indices[i + n]].position; };
            // Sums the signed tetrahedra between the origin and each triangle. The sum is the
            // volume only if the surface is closed, and it is subtracted because faces wind
            // clockwise seen from outside: a solid turned inside out would come out negative, and
            // a missing face would shift the total.
            volume -= glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
            corner = glm::max(glm::max(corner, at(0)), glm::max(at(1), at(2)));
        }
        // Flat facets enclose a little less than the round form, so the volume may be off by 3
        // percent. A circle of 40 sides loses about 0.4 percent of its area.
        EXPECT_NEAR(volume, expectedVolume, expectedVolume * 0.03f);
        EXPECT_THAT(corner, IsNear(expectedCorner));
    }
}

TEST_F(ModelSourceTest, CopiesOfAPartShareAMeshUnlessRecoloured) {
    Write("colors.json", R"({"leaf": "#336699"})");
    Write("tree.model.json",
          R"({"shapes": [{"box": 1, "color": "leaf"}, {"blob": 1}], "children": [{"name": "Top"}]})");
    const auto trees = Build(R"({ // a comment
        "palette": "colors.json",
        "children": [{"use": "tree.model.json", "at": [0, 0, 5],
                      "copies": [[1, 0, 0], {"orbit": [0, 90, 0]}, {"recolor": {"leaf": "#FF0000"}}]}]
    })")
                           .Children();
    ASSERT_THAT(trees, SizeIs(3));
    // Three numbers as a copy replace the entry's `at`, so z is 0 here and not 5. The orbit turns
    // the place about the origin instead: 90 degrees about y take (0, 0, 5) to (5, 0, 0).
    EXPECT_THAT(trees[0]->Find("Top")->Position(), IsNear({1, 0, 0}));
    EXPECT_THAT(trees[1]->Position(), IsNear({5, 0, 0}));
    EXPECT_EQ(MeshOf(trees[0]), MeshOf(trees[1]));
    // The box has 6 faces of 2 triangles with 3 indices each, 36 in all. The blob, whose flags
    // differ, is a surface of its own.
    EXPECT_THAT(MeshOf(trees[0])->surfaces,
                ElementsAre(FieldsAre(_, SizeIs(36), true, false, _), FieldsAre(_, _, false, true, _)));
    // The palette's red 0x33 is 51 / 255 = 0.2, kept without gamma conversion. The third copy maps
    // `leaf` to a red of 0xFF, which gives 1, so it cannot share the mesh of the others.
    EXPECT_NEAR(MeshOf(trees[0])->surfaces[0].vertices[0].color.r, 0.2f, 0.002f);
    EXPECT_NEAR(MeshOf(trees[2])->surfaces[0].vertices[0].color.r, 1, 0.002f);
}

TEST_F(ModelSourceTest, EachCopyOfAPartRefersToItsOwnNodes) {
    Write("seat.model.json", R"({"behaviours": [{"type": "Seat", "points": [{"node": "Point"}]}],
                                 "children": [{"name": "Point"}]})");
    const auto source = Write("main.model.json", R"({"children": [{"use": "seat.model.json", "ring": 2}]})");
    // Counted depth first from the root at 0, the two seats are nodes 1 and 3 and their points 2
    // and 4. Were the name looked up in the whole model, both copies would refer to the same
    // point.
    EXPECT_THAT(BuildModel(source), AllOf(HasSubstr(R"([{"node":2}])"), HasSubstr(R"([{"node":4}])")));
}

TEST_F(ModelSourceTest, AnEntryGoesIntoANodeThatThePartBrought) {
    Write("figure.model.json", R"({"children": [{"name": "Body", "children": [{"name": "Head"}]}]})");
    // One entry gives the bare name of the node and the other a path to it. Both reach the same
    // node, so it ends up with the mesh of the first, the collider of the second and the added
    // child.
    auto& figure = Build(R"({"use": "figure.model.json", "children": [
        {"into": "Head", "shapes": [{"box": 1}], "children": [{"name": "Hat"}]},
        {"into": "Body/Head", "colliders": [{"type": "SphereCollider"}]}
    ]})");
    const auto* head = figure.Find("Body/Head");
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->GetComponent<MeshRenderer>());
    EXPECT_TRUE(head->GetComponent<SphereCollider>());
    EXPECT_TRUE(head->Find("Hat"));
    EXPECT_THAT(figure.Children(), SizeIs(1)) << "nothing was added beside the body";
    EXPECT_THAT([&] { Build(R"({"use": "figure.model.json", "children": [{"into": "Tail", "shapes": []}]})"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("into Tail: no node is named Tail")));
}

TEST_F(ModelSourceTest, DetailScalesTheSegmentsAndALightModelLeavesOutFineShapes) {
    Write("ball.model.json",
          R"({"shapes": [{"sphere": 1, "segments": 16}, {"box": 0.1, "at": [2, 0, 0], "fine": true}]})");
    // Returns the number of triangles and the largest x. The fine box sits at x 2 and reaches
    // 2.05, the sphere only 1, so the reach tells whether the box was built.
    const auto measure = [&](const std::string& source) {
        const auto& surface = MeshOf(&Build(source))->surfaces.at(0);
        float reach = 0;
        for (const auto& vertex : surface.vertices) reach = std::max(reach, vertex.position.x);
        return std::pair(surface.indices.size() / 3, reach);
    };
    const auto [full, fullReach] = measure(R"({"use": "ball.model.json"})");
    const auto [half, halfReach] = measure(R"({"use": "ball.model.json", "detail": 0.5})");
    const auto [coarse, coarseReach] = measure(R"({"use": "ball.model.json", "detail": 0.01})");
    EXPECT_NEAR(fullReach, 2.05f, 0.001f);
    EXPECT_NEAR(halfReach, 1, 0.001f) << "the fine box is left out";
    // Halving the segments halves them both around and from pole to pole, which leaves about a
    // quarter of the triangles; the lost box widens the gap.
    EXPECT_GT(full, 3 * half);
    EXPECT_EQ(half, measure(R"({"shapes": [{"sphere": 1, "segments": 8}]})").first);
    // 16 segments at a detail of 0.01 would be 0.16, which is raised to 4.
    EXPECT_EQ(coarse, measure(R"({"shapes": [{"sphere": 1, "segments": 4}]})").first) << "never below four sides";
}

TEST_F(ModelSourceTest, LevelsOfDetailAreTheSourceAgainAtLowerDetails) {
    Write("ball.model.json", R"({"shapes": [{"sphere": 1, "segments": 16}], "children": [
                                 {"name": "Dot", "shapes": [{"box": 0.1, "fine": true}]},
                                 {"name": "Cap", "shapes": [{"sphere": 1, "segments": 16}]}]})");
    const auto triangles = [](const MeshPtr& mesh) { return mesh->surfaces.at(0).indices.size() / 3; };
    const auto& ball = Build(R"({"use": "ball.model.json", "children": [{"into": "Cap", "shapes": [{"sphere": 2}]}],
                                 "levels": [{"detail": 0.5, "beyond": 20, "keep": ["Cap"]},
                                            {"detail": 0.25, "beyond": 30}]})");
    const auto& levels = ball.GetComponent<MeshRenderer>()->levels;
    ASSERT_TRUE(levels);
    ASSERT_THAT(*levels, SizeIs(2));
    EXPECT_EQ((*levels)[0].beyond, 20);
    EXPECT_EQ((*levels)[1].beyond, 30);
    // The number of triangles of a plain sphere, as the measure for the levels: 16 segments at
    // details 0.5 and 0.25 must match spheres of 8 and 4.
    const auto sphere = [&](int segments) {
        return triangles(MeshOf(&Build(fmt::format(R"({{"shapes": [{{"sphere": 1, "segments": {}}}]}})", segments))));
    };
    EXPECT_EQ(triangles(MeshOf(&ball)), sphere(16));
    EXPECT_EQ(triangles((*levels)[0].mesh), sphere(8));
    EXPECT_EQ(triangles((*levels)[1].mesh), sphere(4));
    const auto& dot = *ball.Find("Dot")->GetComponent<MeshRenderer>();
    EXPECT_TRUE(dot.mesh) << "the fine box is there up close";
    ASSERT_TRUE(dot.levels);
    EXPECT_FALSE((*dot.levels)[0].mesh) << "and shows nothing where it is left out";
    const auto& cap = *ball.Find("Cap")->GetComponent<MeshRenderer>();
    // Compares pointers: the kept node uses the very same mesh again, not an equal one. The second
    // level does not list it under `keep`, so there it does get coarser.
    EXPECT_EQ((*cap.levels)[0].mesh, cap.mesh) << "a kept node keeps its detail, what went into it too";
    EXPECT_LT(triangles((*cap.levels)[1].mesh), triangles(cap.mesh));
    EXPECT_FALSE(MeshOf(&Build(R"({"use": "ball.model.json"})"))->surfaces.empty());
    EXPECT_FALSE(Build(R"({"use": "ball.model.json"})").GetComponent<MeshRenderer>()->levels) << "none unless asked";

    // Details must fall from one level to the next, starting below the model's own 1, and
    // distances must grow, so 0.6 after 0.5 and 20 after 20 are both refused. `levels` is a key of
    // the root alone; on a child it counts as unknown.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"levels": [{"detail": 1, "beyond": 20}]})", "lower detail"},
        {R"({"levels": [{"detail": 0.5, "beyond": 20}, {"detail": 0.6, "beyond": 30}]})", "lower detail"},
        {R"({"levels": [{"detail": 0.5, "beyond": 20}, {"detail": 0.4, "beyond": 20}]})", "farther"},
        {R"({"levels": [{"detail": 0.5}]})", "beyond"},
        {R"({"levels": [{"detail": 0.5, "beyond": 20, "keep": ["Tail"]}]})", "no node is named Tail"},
        {R"({"levels": [{"detail": 0.5, "beyond": 20, "far": 1}]})", "unknown key \"far\""},
        {R"({"children": [{"name": "Leaf", "levels": []}]})", "Leaf: unknown key \"levels\""},
    };
    for (const auto& [text, reason] : mistakes) {
        SCOPED_TRACE(text);
        EXPECT_THAT([&] { Build(text); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("main.model.json: "), HasSubstr(reason))));
    }
}

TEST_F(ModelSourceTest, WhatLiesInsideAnOpaqueSolidOfTheSameNodeIsLeftOut) {
    const auto triangles = [](const SceneObject& object) {
        std::size_t count = 0;
        for (const auto& surface : MeshOf(&object)->surfaces) count += surface.indices.size() / 3;
        return count;
    };
    const auto alone = [&](const std::string& shapes) { return triangles(Build(R"({"shapes": [)" + shapes + "]}")); };
    // The box's farthest corner from the sphere's centre is (0.3, 0.4, 0.2), at about 0.54, so the
    // whole box lies well within the radius of 1.
    const std::string ball = R"({"sphere": 1, "segments": 16})", inside = R"({"box": 0.4, "at": [0.1, 0.2, 0]})";
    const std::size_t sphere = alone(ball), box = alone(inside);

    EXPECT_EQ(alone(ball + ", " + inside), sphere);
    // Mirroring doubles the group, and the box has to be found inside the sphere after both have
    // been moved and turned. Two spheres and no box remain.
    EXPECT_EQ(
        alone(R"({"at": [3, 0, 0], "turn": [0, 40, 0], "mirror": true, "shapes": [)" + ball + ", " + inside + "]}"),
        2 * sphere)
        << "both copies of a moved group";
    EXPECT_EQ(alone(R"({"sphere": 1, "segments": 16, "opacity": 0.5}, )" + inside), sphere + box)
        << "a see-through sphere hides nothing";
    for (const auto* solid : {R"({"box": 2, "round": 0.2})", R"({"capsule": [0.8, 3]})", R"({"cylinder": [0.8, 1]})",
                              R"({"cone": [3, 4], "at": [0, -1, 0]})"}) {
        SCOPED_TRACE(solid);
        EXPECT_EQ(alone(std::string(solid) + ", " + inside), alone(solid)) << "every closed convex form hides";
    }
    EXPECT_EQ(alone(R"({"torus": [0.3, 0.6]}, )" + inside), alone(R"({"torus": [0.3, 0.6]})") + box)
        << "a torus is not convex, and what it rings may show through its hole";

    // A box that pokes out keeps its faces outside, and one in a sphere of another node all of them.
    const auto& poking = Build(R"({"shapes": [{"sphere": 1, "segments": 16}, {"box": 0.4, "at": [1, 0, 0]}]})");
    // The box is centred on the sphere's surface at x 1 and is 0.4 wide, so its outer face stays
    // at 1.2 while triangles within the sphere go.
    float reach = 0;
    for (const auto& vertex : MeshOf(&poking)->surfaces.at(0).vertices) reach = std::max(reach, vertex.position.x);
    EXPECT_NEAR(reach, 1.2f, 0.001f);
    EXPECT_LT(triangles(poking), sphere + box);
    EXPECT_EQ(triangles(Build(R"({"shapes": [)" + inside + R"(], "children": [{"name": "Ball", "shapes": [)" + ball +
                              "]}]}")),
              box);
}

TEST_F(ModelSourceTest, MistakesNameTheSource) {
    // Each message must name main.model.json as well as the reason, even when the trouble is a
    // missing part. A source that uses itself has to be refused by name, since following it would
    // never end.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "parse error"},
        {R"({"children": [{"name": "Lamp", "colour": 1}]})", "Lamp: unknown key \"colour\""},
        {R"({"shapes": [{"box": 1, "color": "mauve"}]})", "no such colour: mauve"},
        {R"({"shapes": [{"box": [1, 2]}]})", "not three numbers"},
        {R"({"shapes": [{"at": 1}]})", "one form"},
        {R"({"shapes": [{"sphere": 0}]})", "zero"},
        {R"({"use": "absent.model.json"})", "absent.model.json: cannot be read"},
        {R"({"use": "main.model.json"})", "uses itself"},
        {R"({"behaviours": [{"type": "Door", "mat": {"node": "Mat"}}]})", "no node is named Mat"},
        {R"({"clips": {"Hop": {"main": {"at": [0, 1], "times": [1, 0]}}}})", "clip Hop: main: times"},
    };
    for (const auto& [text, reason] : cases) {
        EXPECT_THAT([&] { Build(text); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("main.model.json: "), HasSubstr(reason))));
    }
}

}  // namespace
}  // namespace vantoro
