/*
 * Builds the whole .glb from one source by reading that source several times. BuildModel reads it
 * at full detail into a tree, checks the "levels" list, then reads the source again for each level
 * under that level's context. WriteGlb gets the full tree, its clips and the levels together.
 */
#include "model/build_model.h"

#include <list>

#include "model/clips.h"
#include "model/glb.h"

namespace vantoro {
namespace {

struct LevelSource {
    model::Context context;
    float beyond;
};

/// The source's "levels": `[{"detail": 0.5, "beyond": 20, "keep": ["Head"]}, ...]`, each coarser and farther than
/// the one before.
std::vector<LevelSource> ReadLevels(const model::Json& source) {
    std::vector<LevelSource> levels;
    // Starting at 1 and 0 puts the first level under the same rule: its detail lies below 1 and it
    // begins past 0.
    float detail = 1, beyond = 0;
    for (const auto& level : source.value("levels", model::Json::array())) {
        model::AllowKeys(level, {"detail", "beyond", "keep"});
        const float coarser = level.at("detail"), farther = level.at("beyond");
        if (!(coarser > 0 && coarser < detail)) throw std::runtime_error("each level needs a lower detail, above zero");
        if (!(farther > beyond)) throw std::runtime_error("each level needs to begin farther than the one before");
        const auto kept = level.value("keep", std::vector<std::string>());
        levels.push_back({{.detail = coarser, .level = coarser, .keptNodes = kept}, farther});
        detail = coarser;
        beyond = farther;
    }
    return levels;
}

}  // namespace

std::string BuildModel(const std::filesystem::path& source) {
    const model::Node root = model::ReadNodeFile(source, {});
    return model::Within(source.string(), [&] {
        const model::Tree tree(root);
        // Each level is the whole source again, at its lower detail.
        std::list<model::Node> roots;
        // Lists, since their items never move: a Tree keeps pointers into its root, and each Level
        // a pointer to its tree.
        std::list<model::Tree> trees;
        std::vector<model::Level> levels;
        for (const auto& [context, beyond] :
             model::Within("levels", [&] { return ReadLevels(model::ReadJson(source)); })) {
            // Called for its throw alone, when a kept name matches no node of the full model.
            for (const auto& kept : context.keptNodes) tree.Find(kept, 0);
            roots.push_back(model::ReadNodeFile(source, context));
            levels.push_back({&trees.emplace_back(roots.back()), beyond});
        }
        return model::WriteGlb(tree, model::ReadClips(tree), levels);
    });
}

}  // namespace vantoro
