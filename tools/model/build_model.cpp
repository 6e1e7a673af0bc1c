#include "model/build_model.h"

#include "model/clips.h"
#include "model/glb.h"

namespace vantoro {

std::string BuildModel(const std::filesystem::path& source) {
    const model::Node root = model::ReadNodeFile(source, {});
    return model::Within(source.string(), [&] {
        const model::Tree tree(root);
        return model::WriteGlb(tree, model::ReadClips(tree));
    });
}

}  // namespace vantoro
