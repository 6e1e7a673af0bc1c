/*
 * Reads bundles.json into recipes, checks them, and turns each recipe into a scrambled archive of
 * its built assets. While it packs, it collects the path, checksum, bundle and dependencies of
 * every asset for the configuration, and each bundle's dependencies for the manifest. Those two
 * become the last bundles, since they are complete only after the loop. Recipes sit in a sorted
 * map, so the order of the entries in the file has no effect on the result.
 */
#include "pack/bundles.h"

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/io/archive.h"
#include "framework/resources/ab_encryption.h"
#include "framework/resources/bundle_config.h"
#include "ops/hotupdate/crc32.h"
#include "pack/assets.h"

namespace vantoro::pack {
namespace {

namespace fs = std::filesystem;

struct Recipe {
    std::vector<std::string> assets;
    std::vector<std::string> dependencies;
    bool dynamic = false;
    bool packaged = true;
};

using Recipes = std::map<std::string, Recipe>;

// Runs before anything is packed. AllDependencies relies on it, as it looks up each dependency
// without checking that it exists.
void CheckRecipes(const Recipes& recipes) {
    for (const auto& [name, recipe] : recipes) {
        // The client looks a scene's bundle up by its name in lower case.
        const bool isPlain = name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
        if (name.empty() || !isPlain || name == CONFIG_BUNDLE)
            throw std::runtime_error("no bundle can be named " + name);
        // A bundle that is not dynamic is needed at launch, so it must ship with the program.
        if (!recipe.packaged && !recipe.dynamic) throw std::runtime_error(name + " is left out but is not dynamic");
        for (const auto& dependency : recipe.dependencies) {
            if (!recipes.contains(dependency)) throw std::runtime_error(name + " depends on the unknown " + dependency);
        }
    }
}

Recipes ReadRecipes(const fs::path& file) {
    try {
        Recipes recipes;
        // The last two arguments make the parser throw on bad JSON and skip comments in the file.
        const auto list = nlohmann::json::parse(ReadSource(file), nullptr, true, true);
        for (const auto& [name, entry] : list.items()) {
            recipes[name] = {entry.at("assets"), entry.value("dependencies", std::vector<std::string>()),
                             entry.value("dynamic", false), entry.value("packaged", true)};
        }
        CheckRecipes(recipes);
        return recipes;
    } catch (const AssetError&) {
        // This error already names its file, so it passes unchanged; the others get the name
        // below.
        throw;
    } catch (const std::exception& failure) {
        throw AssetError(file, failure.what());
    }
}

// Follows dependencies of dependencies. If a needs b and b needs c, the result for a is b and c,
// sorted and without a itself.
std::vector<std::string> AllDependencies(const Recipes& recipes, const std::string& name) {
    std::set<std::string> reached{name};
    for (std::vector pending{name}; !pending.empty();) {
        const auto& recipe = recipes.at(pending.back());
        pending.pop_back();
        for (const auto& dependency : recipe.dependencies) {
            // Only a name that was not reached before is queued, so shared dependencies are
            // visited once and a cycle comes to an end.
            if (reached.insert(dependency).second) pending.push_back(dependency);
        }
    }
    reached.erase(name);
    return {reached.begin(), reached.end()};
}

PackedBundle Pack(const std::string& name, const std::map<std::string, Bytes>& assets) {
    PackedBundle bundle{.name = name, .bytes = ABEncryption::Scramble(Archive::Pack(assets))};
    for (const auto& [path, bytes] : assets) bundle.assets.push_back(path);
    return bundle;
}

}  // namespace

std::vector<PackedBundle> PackBundles(const fs::path& content) {
    const auto recipes = ReadRecipes(content / "bundles.json");
    std::vector<PackedBundle> bundles;
    BundleConfig config;
    auto manifest = nlohmann::json::object();
    std::set<std::string> packed;
    for (const auto& [name, recipe] : recipes) {
        const auto assets = BuildAssets(content, recipe.assets);
        // This reference holds only for the current pass, because the next emplace_back may move
        // the bundles.
        auto& bundle = bundles.emplace_back(Pack(name, assets));
        bundle.dynamic = recipe.dynamic;
        bundle.packaged = recipe.packaged;
        manifest[name] = bundle.dependencies = AllDependencies(recipes, name);
        for (const auto& [path, bytes] : assets) {
            // An asset is found by its path, so a path may belong to one bundle only.
            if (!packed.insert(path).second) throw AssetError(path, "is in two bundles");
            (recipe.dynamic ? config.DynamicABList : config.BaseABList)
                .push_back({path, Crc32::GetCrc32(bytes), name, fs::path(path).filename(), bundle.dependencies});
        }
    }
    bundles.push_back(Pack(CONFIG_BUNDLE, {{CONFIG_BUNDLE, config.ToBytes()}}));
    bundles.push_back(Pack(MANIFEST_BUNDLE, {{MANIFEST_ASSET, manifest.dump()}}));
    return bundles;
}

}  // namespace vantoro::pack
