#include "Assets.h"

#include "ModsManager.h"
#include "TextureKeys.h"
#include "gameplay/worlds/WorldsController.h"
#include "platform/display/AssetLoader.h"
#include "platform/io/Files.h"

namespace tally {
namespace {

constexpr std::string_view commonFolder = "data/all";
constexpr std::string_view soundFolder = "data/sound";

const std::vector<std::shared_ptr<const Texture>> noFrames;

} // namespace

std::unique_ptr<AssetLoader> Assets::loader;
const Files* Assets::files = nullptr;
std::unique_ptr<ModsManager> Assets::mods;
std::map<std::string, TextureEntry, std::less<>> Assets::table;
std::string Assets::skinCode;
int Assets::skinAtlasCount = -1;
int Assets::switchedWorldId = -1;

void Assets::init(const Services& services, int worldId, LoadCallbacks callbacks) {
    shutdown();
    switchedWorldId = worldId;
    files = &services.files;
    mods = std::make_unique<ModsManager>(services.files, services.loop, services.log);
    mods->listAllMods();
    loader = std::make_unique<AssetLoader>(services.files, services.loop, services.decoder, services.audio);
    loader->enqueueFolder(std::string(commonFolder));
    if (services.withSound) {
        loader->enqueueFolder(std::string(soundFolder));
    }
    loader->loadQueue(std::move(callbacks));
}

void Assets::shutdown() {
    loader.reset();
    files = nullptr;
    mods.reset();
    table.clear();
    skinCode.clear();
    skinAtlasCount = -1;
    switchedWorldId = -1;
}

void Assets::addRows(std::span<const TextureKeyRow> rows) {
    for (const auto& row : rows) {
        TextureEntry entry;
        if (row.isFrameSet) {
            entry.frames = loader->textures(row.assetName);
        } else {
            entry.single = loader->texture(row.assetName);
        }
        table.insert_or_assign(std::string(row.key), std::move(entry));
    }
}

void Assets::setVariables() {
    table.clear();
    if (!loader) {
        return;
    }
    addRows(TextureKeys::dataFromOtherList);
    addRows(TextureKeys::dataFromInterfaceList);
    // Only the number world's skin has a table of its own; any other skin adds no rows.
    if (skinCode == TextureKeys::numbersSkinCode) {
        addRows(TextureKeys::dataFromNumbersWorld);
    }
    for (int number = 1;; ++number) {
        auto base = loader->texture(TextureKeys::smallButtonBaseAsset(number));
        if (!base) {
            break;
        }
        table.insert_or_assign(TextureKeys::smallButtonBaseKey(number), TextureEntry{.single = std::move(base)});
    }
    for (int number = 0;; ++number) {
        auto cover = loader->texture(TextureKeys::smallButtonCoverAsset(number));
        if (!cover) {
            break;
        }
        table.insert_or_assign(TextureKeys::smallButtonCoverKey(number), TextureEntry{.single = std::move(cover)});
    }
}

void Assets::switchMergedArt4World(int worldId, const SkinRecord& skin, LoadCallbacks callbacks) {
    switchedWorldId = worldId;
    if (skin.code == skinCode) {
        if (callbacks.onComplete) {
            callbacks.onComplete();
        }
        return;
    }
    const int oldCount = skinAtlasCount;
    skinCode = skin.code;
    skinAtlasCount = skin.numFiles;
    const std::string atlasName(TextureKeys::skinAtlasName);
    loader->removeAtlas(atlasName);
    for (int index = 1; index < oldCount; ++index) {
        loader->removeAtlas(atlasName + std::to_string(index));
    }
    std::string folder = "data/" + skin.folder;
    if (const auto modFolder = mods->getSelectedModFolder(); modFolder != ModsManager::noMod) {
        const auto candidate = "mods/" + modFolder + "/" + skin.folder;
        if (files->dataExists(candidate)) {
            folder = candidate;
        }
    }
    loader->enqueueFolder(folder);
    loader->loadQueue(std::move(callbacks));
}

std::shared_ptr<const Texture> Assets::getTextureByFrameCode(std::string_view name) {
    return loader ? loader->texture(name) : nullptr;
}

std::shared_ptr<const Texture> Assets::texture(std::string_view key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second.single;
}

const std::vector<std::shared_ptr<const Texture>>& Assets::frames(std::string_view key) {
    const auto found = table.find(key);
    return found == table.end() ? noFrames : found->second.frames;
}

} // namespace tally
