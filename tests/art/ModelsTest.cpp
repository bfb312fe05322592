// Every model is real geometry: parts with triangles, finite positions, unit normals on the
// front side of each face, and poses that stay finite in every state an animal can be in.
#include <gtest/gtest.h>

#include <cmath>

#include "art/GameArt.h"
#include "art/ModelBuilders.h"
#include "platform/render/ModelLibrary.h"
#include "platform/render/Pose.h"
#include "support/LogCapture.h"

namespace {

using engine::render::Model;
using engine::render::ModelLibrary;
using engine::render::PoseState;

// Returns a new library by value, so every test looks names up in an instance of its own.
ModelLibrary GameModels() {
    engine::render::ArtCatalog art;
    art::RegisterGameArt(art);
    return ModelLibrary(art);
}

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(Models, EveryNamedModelIsFiniteFrontFacingGeometry) {
    ModelLibrary library = GameModels();
    for (const char* name :
         {"Lion",       "Lioness",  "Cub",       "Deer",     "Zebra", "Ibex",       "Elephant",
          "Rhino",      "Rabbit",   "Crocodile", "Hunter",   "Tower", "TowerChunk", "Bullet",
          "Box",        "MazeWall", "Ball",      "Hole",     "Door",  "Coin",       "Pickup",
          "AcaciaTree", "Bush",     "Rock",      "GrassTuft"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(library.Has(name));
        const Model& model = library.Find(name);
        ASSERT_FALSE(model.parts.empty());
        EXPECT_GT(model.height, 0.0f);
        for (const auto& part : model.parts) {
            ASSERT_FALSE(part.mesh.empty());
            // The indices are read three at a time below, so a leftover one or two would run past
            // the end.
            ASSERT_EQ(part.mesh.indices.size() % 3, 0u);
            for (const auto& v : part.mesh.vertices) {
                ASSERT_TRUE(Finite(v.position) && Finite(v.normal));
                ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f);
            }
            // Winding and normal agree, which is what back-face culling relies on.
            for (size_t i = 0; i < part.mesh.indices.size(); i += 3) {
                const auto& a = part.mesh.vertices[part.mesh.indices[i]];
                const auto& b = part.mesh.vertices[part.mesh.indices[i + 1]];
                const auto& c = part.mesh.vertices[part.mesh.indices[i + 2]];
                // For corners (0,0,0), (1,0,0) and (0,1,0) the cross product is (0,0,1), which
                // agrees with a normal of (0,0,1); swapping the last two corners flips it to -1
                // and fails. Being strict, the test also rejects a triangle with no area. Only the
                // first corner's normal is compared.
                ASSERT_GT(glm::dot(glm::cross(b.position - a.position, c.position - a.position),
                                   a.normal),
                          0.0f);
            }
            // The subtraction gives the part's index, which works because the loop holds a
            // reference into the vector and not a copy. With parents strictly earlier, one forward
            // pass can place every part, and part 0 passes only with a negative parent.
            ASSERT_LT(part.parent, static_cast<int>(&part - model.parts.data()))
                << "a part comes after its parent";
        }
    }
}

TEST(Models, PosesStayFiniteInEveryStateAndDeathLaysTheBodyDown) {
    ModelLibrary library = GameModels();
    // The last three fields are -1 except in the row that uses them: attack, hurt and dead each
    // raise one. The order matters, because the lion check below picks idle as states[0] and dead
    // as states[5].
    const PoseState states[] = {
        {0.0f, 0.0f, 0.0f, -1.0f, -1.0f, -1.0f},  // idle
        {1.3f, 1.0f, 2.0f, -1.0f, -1.0f, -1.0f},  // walk
        {2.1f, 2.0f, 4.0f, -1.0f, -1.0f, -1.0f},  // run
        {0.5f, 0.0f, 0.0f, 0.5f, -1.0f, -1.0f},   // attack
        {0.5f, 1.0f, 1.0f, -1.0f, 0.4f, -1.0f},   // hurt
        {0.5f, 0.0f, 0.0f, -1.0f, -1.0f, 1.0f},   // dead
    };
    for (const std::string& name : library.Names()) {
        const Model& model = library.Find(name);
        for (const PoseState& state : states) {
            std::vector<glm::mat4> parts;
            // There must be one matrix per part. glm stores matrices by column, so m[c] below is a
            // column and the vec3 drops its fourth component.
            engine::render::PoseModel(model, state, parts);
            ASSERT_EQ(parts.size(), model.parts.size()) << name;
            for (const glm::mat4& m : parts)
                for (int c = 0; c < 4; ++c) ASSERT_TRUE(Finite(glm::vec3(m[c]))) << name;
        }
    }
    // A dead lion lies on its flank: its body's joint is far lower than standing.
    const Model& lion = library.Find("Lion");
    std::vector<glm::mat4> standing, dead;
    engine::render::PoseModel(lion, states[0], standing);
    engine::render::PoseModel(lion, states[5], dead);
    // Column 3 of a matrix is its translation, so this compares the height of part 0. If it stands
    // at 1.0, the dead pose must bring it below 0.75.
    EXPECT_LT(dead[0][3].y, standing[0][3].y * 0.75f);
}

TEST(Models, LionWearsSixCoatsAndPrimitivesStretchToTheirSize) {
    ModelLibrary library = GameModels();
    EXPECT_EQ(art::LionSkins().size(), 6u);
    EXPECT_EQ(library.Find("Lion").skins.size(), 6u);
    EXPECT_NE(library.Find("Lion").SkinFor(2).accent, library.Find("Lion").SkinFor(1).accent);
    // Six coats make index 8 wrap to 8 - 6 = 2. Comparing addresses proves that it is the very
    // same skin, not just one that looks alike.
    EXPECT_EQ(&library.Find("Lion").SkinFor(8), &library.Find("Lion").SkinFor(2)) << "wraps";
    EXPECT_TRUE(library.Find("Box").fitsSize);
    EXPECT_TRUE(library.Find("MazeWall").fitsSize);
    EXPECT_FALSE(library.Find("AcaciaTree").fitsSize) << "a tree's size is its collider's";
}

TEST(Models, AnUnknownNameDrawsTheFallbackAndIsReportedOnce) {
    // Capturing starts before the library is built, so a problem logged while registering the art
    // would also upset the count of one below.
    test::LogCapture log;
    ModelLibrary library = GameModels();
    EXPECT_EQ(library.Find("Dragon").name, "Pickup");
    // The repeated lookup is what shows that the report is made once per name and not once per
    // call.
    library.Find("Dragon");
    EXPECT_EQ(log.Problems().size(), 1u);
    // Without any art the engine still draws something, never a hole.
    EXPECT_FALSE(ModelLibrary().Find("Lion").parts.empty());
}

}  // namespace
