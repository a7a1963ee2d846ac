// Packs baked assets into bundles, and writes the configuration that lists them. A file of
// content/bundles/ is one bundle: `assets` lists baked files, `needs` other bundles.
#include "bake/Bake.h"
#include "engine/core/Crc32.h"
#include "engine/core/Strings.h"
#include "frame/resources/AssetBundleManager.h"

namespace dralm::bake {
namespace {

// Entries stay DataNodes instead of strings so that a bad one can raise the error itself through
// Fail.
struct BundleRecipe {
    std::vector<DataNode> assets;
    std::vector<DataNode> needs;

    void Describe(Fields& fields) {
        fields("assets", assets);
        fields("needs", needs);
    }
};

void WriteBundle(Bake& bake, const std::string& name, const AssetBundle::Files& files) {
    // Names are lowered, so "Shop" and "shop" map to one file and the second Write throws. The
    // first character of Folder is skipped.
    bake.Write(std::string(AssetBundleManager::Folder + 1) + ToLowerAscii(name),
               AssetBundle::Pack(files));
}

void PackBundles(Bake& bake) {
    // Collected before packing, so a recipe may need a bundle that is sorted after it.
    const std::vector<Source> all = bake.Sources("bundles", ".yaml");
    AssetBundleConfig config;
    bake.ForEach("bundles", ".yaml", [&](const Source& source) {
        const auto recipe = ReadAs<BundleRecipe>(source.Yaml());
        std::vector<std::string> needs;
        for (const DataNode& need : recipe.needs) {
            if (std::ranges::count(all, needs.emplace_back(need.Text()), &Source::path) == 0) {
                need.Fail("there is no bundle \"" + need.Text() + "\"");
            }
        }
        AssetBundle::Files files;
        for (const DataNode& asset : recipe.assets) {
            // Reads what earlier stages baked, which is why this step belongs to Pack.
            const auto bytes = Resources::ReadFile(asset.Text());
            if (!bytes) {
                asset.Fail("nothing is baked to \"" + asset.Text() + "\"");
            }
            files[asset.Text()] = *bytes;
            // The configuration lists "ui/Shop.png" as "ui/Shop" and takes the checksum of that,
            // while the bundle keeps the full name as its key.
            const std::string path = asset.Text().substr(0, asset.Text().rfind('.'));
            config.ABList.push_back({path, Crc32::GetCrc32(path), source.path, path, needs});
        }
        WriteBundle(bake, source.path, files);
    });
    // Written last, when all recipes have added their entries. It is a bundle too, so a recipe of
    // the same name would collide with it.
    const std::string name = AssetBundleManager::m_ABConfigABName;
    WriteBundle(bake, name, {{name + std::string(TextAsset::Extension), config.Encode()}});
}

DRALM_BAKE_STEP(Pack, PackBundles);

}  // namespace
}  // namespace dralm::bake
