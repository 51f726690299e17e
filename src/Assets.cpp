#include "Assets.h"

#include "ModsManager.h"
#include "TextureKeys.h"
#include "gameplay/worlds/WorldsController.h"
#include "platform/display/AssetLoader.h"
#include "platform/io/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

namespace tally {
namespace {

constexpr std::string_view commonFolder = "data/all";
constexpr std::string_view soundFolder = "data/sound";

/// A mod whose picture is of another size puts every frame outside it; its maker needs the first few.
constexpr std::size_t faultsTold = 5;

const std::vector<std::shared_ptr<const Texture>> noFrames;

std::string skinAtlasName(int index) {
    std::string name(TextureKeys::skinAtlasName);
    return index == 0 ? name : name + std::to_string(index);
}

void keepUploaded(const TextureEntry& entry) {
    if (entry.single) {
        entry.single->atlas->keepUploaded();
    }
    for (const auto& frame : entry.frames) {
        frame->atlas->keepUploaded();
    }
}

} // namespace

std::unique_ptr<AssetLoader> Assets::loader;
const Files* Assets::files = nullptr;
std::unique_ptr<ModsManager> Assets::mods;
std::function<void(std::string_view)> Assets::log;
std::map<std::string, TextureEntry, std::less<>> Assets::table;
std::string Assets::skinCode;
int Assets::skinAtlasCount = -1;
int Assets::switchedWorldId = -1;

void Assets::init(const Services& services, int worldId, LoadCallbacks callbacks) {
    shutdown();
    switchedWorldId = worldId;
    files = &services.files;
    log = services.log;
    mods = std::make_unique<ModsManager>(services.files, services.loop, services.log);
    mods->listAllMods();
    loader =
        std::make_unique<AssetLoader>(services.files, services.loop, services.decoder, services.audio, services.log);
    loader->enqueueFolder(std::string(commonFolder));
    if (services.withSound) {
        loader->enqueueFolder(std::string(soundFolder));
    }
    loader->loadQueue(std::move(callbacks));
}

void Assets::shutdown() {
    loader.reset();
    files = nullptr;
    log = nullptr;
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
    // The font, the buttons and the panels are on every page: a page opened after a while of play, or the
    // praise of the next solve, should not wait for their pictures to be decoded again.
    for (const auto& row : TextureKeys::dataFromInterfaceList) {
        keepUploaded(table.find(row.key)->second);
    }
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
    removeSkinAtlases(oldCount);
    // A mod named "none" reads as no mod, so its art is never loaded.
    if (const auto* mod = mods->selectedMod(); mod && mod->folder != ModsManager::noMod) {
        if (auto modSkinFolder = "mods/" + mod->folder + "/" + skin.folder; files->dataExists(modSkinFolder)) {
            loadModSkin(*mod, modSkinFolder, skin, std::move(callbacks));
            return;
        }
    }
    loader->enqueueFolder("data/" + skin.folder);
    loader->loadQueue(std::move(callbacks));
}

void Assets::removeSkinAtlases(int count) {
    loader->removeAtlas(skinAtlasName(0));
    for (int index = 1; index < count; ++index) {
        loader->removeAtlas(skinAtlasName(index));
    }
}

void Assets::loadModSkin(const ModRecord& mod, const std::string& modSkinFolder, const SkinRecord& skin,
                         LoadCallbacks callbacks) {
    auto faults = std::make_shared<std::vector<std::string>>();
    const auto onError = callbacks.onError;
    const auto onProgress = callbacks.onProgress;
    const auto whose = fmt::format("mod \"{}\" (mods/{})", mod.modname, mod.folder);
    const auto onComplete = [faults, whose, modSkinFolder, skin, callbacks = std::move(callbacks)] {
        const auto loaded = loader->atlasNames();
        // An atlas that failed to load has said why already.
        const bool told = !faults->empty();
        for (int index = 0; index < skin.numFiles && !told; ++index) {
            if (std::find(loaded.begin(), loaded.end(), skinAtlasName(index)) == loaded.end()) {
                faults->push_back(fmt::format("atlas {}/{}.json is missing", modSkinFolder, skinAtlasName(index)));
            }
        }
        if (faults->empty()) {
            if (callbacks.onComplete) {
                callbacks.onComplete();
            }
            return;
        }
        // Half a skin from the mod and half from the game would draw a board of mismatched pieces, and a
        // blank one is unplayable: the whole skin comes from the game, while the choice of mod stays.
        const auto packaged = "data/" + skin.folder;
        tellModMaker(fmt::format("{}: its art in {} cannot be used, so the game's own art of {} is drawn", whose,
                                 modSkinFolder, packaged));
        for (std::size_t index = 0; index < std::min(faults->size(), faultsTold); ++index) {
            tellModMaker(fmt::format("{}: {}", whose, (*faults)[index]));
        }
        if (faults->size() > faultsTold) {
            tellModMaker(fmt::format("{}: and {} more faults", whose, faults->size() - faultsTold));
        }
        removeSkinAtlases(skin.numFiles);
        loader->enqueueFolder(packaged);
        loader->loadQueue(callbacks);
    };
    loader->enqueueFolder(modSkinFolder, AssetLoader::PictureCheck::whole);
    loader->loadQueue(
        {.onProgress = onProgress, .onComplete = onComplete, .onError = [faults, onError](const std::string& fault) {
             faults->push_back(fault);
             if (onError) {
                 onError(fault);
             }
         }});
}

void Assets::tellModMaker(const std::string& line) {
    // The player is shown nothing; the mod's maker runs the game from a terminal or opens the debug log.
    if (log) {
        log(line);
    }
    std::fprintf(stderr, "tallyword: %s\n", line.c_str());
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
