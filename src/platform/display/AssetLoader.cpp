// The load queue and the atlas format: a JSON list of named frames over one picture in the same folder.
#include "platform/display/AssetLoader.h"

#include "platform/device/Audio.h"
#include "platform/display/ImageDecoder.h"
#include "platform/io/Files.h"
#include "platform/io/Json.h"
#include "platform/io/Zlib.h"
#include "platform/loop/EventLoop.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

namespace tally {

namespace {

/// The picture must lie beside its list: a name that climbs out of the folder or into another is refused.
bool isBareFileName(std::string_view name) {
    // A backslash is refused on every platform, and so is any name holding "..", even "a..b.png".
    // The null character is tested because a JSON string can carry one, and a path handed on as a
    // C string would end there.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

// None for text, booleans and null as well as for a value that is not finite, so that callers can
// compare and add what they get without testing it again.
std::optional<double> number(const nlohmann::json& value) {
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double read = value.get<double>();
    return std::isfinite(read) ? std::optional(read) : std::nullopt;
}

// A missing key and an unusable value are treated alike: a density written as "2" in quotes reads
// as the fallback. The caller can therefore pick a fallback that its own checks refuse, as
// loadAtlas does with -1 for a frame's place.
double numberOr(const nlohmann::json& record, const char* key, double fallback) {
    const auto found = record.find(key);
    return found == record.end() ? fallback : number(*found).value_or(fallback);
}

// Only the last extension goes: "ui.main.json" gives "ui.main". The result is the key of an atlas
// or sound, and since the folder is no part of it, files of one name in two folders share a key
// and the later one replaces the earlier.
std::string stem(const std::string& fileName) {
    return std::filesystem::path(fileName).stem().string();
}

// Only the file's side is lowered, so `extension` must be given in lower case with its dot.
bool hasExtension(const std::string& fileName, std::string_view extension) {
    auto actual = std::filesystem::path(fileName).extension().string();
    // The cast to unsigned char matters: std::tolower is undefined for a negative char, which a
    // byte of a non-English name can be.
    std::transform(actual.begin(), actual.end(), actual.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return actual == extension;
}

} // namespace

// Must be owned by a shared_ptr, since the posted steps and the atlases' sources take
// weak_from_this. One job runs at a time, as a chain of turns: listFolders, then loadNextItem once
// per file, with progress either posting the next turn or ending the job.
struct AssetLoader::State : std::enable_shared_from_this<State> {
    struct Folder {
        std::string path;
        PictureCheck check = PictureCheck::header;
    };
    // A file to load, which is a sound when it is not an atlas; the folder's check matters to
    // atlases alone.
    struct Item {
        Folder folder;
        std::string file;
        bool isAtlas = false;
    };
    struct Job {
        std::vector<Folder> folders;
        Callbacks callbacks;
    };

    const Files& files;
    EventLoop& loop;
    const ImageDecoder& decoder;
    Audio& audio;
    std::function<void(std::string_view)> log;

    // Folders wait here until loadQueue moves them into a job. The job at the front of `jobs` is
    // the one being loaded, and it stays there until its last file is done.
    std::vector<Folder> queuedFolders;
    std::deque<Job> jobs;
    bool running = false;
    std::vector<Item> items;
    // Both the index of the next item and the count of finished ones, failed ones included.
    std::size_t done = 0;

    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::shared_ptr<const Atlas>, std::less<>> atlases;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> texturesByName;
    std::map<std::string, std::shared_ptr<const Sound>, std::less<>> soundsByName;

    State(const Files& files, EventLoop& loop, const ImageDecoder& decoder, Audio& audio,
          std::function<void(std::string_view)> log)
        : files(files), loop(loop), decoder(decoder), audio(audio), log(std::move(log)) {}

    // The weak pointer lets the loader be destroyed with a step still posted, which then does
    // nothing. While a step runs, `self` keeps the state alive, even if a callback destroys the
    // loader.
    void later(void (State::*step)()) {
        loop.post([weak = weak_from_this(), step] {
            if (const auto self = weak.lock()) {
                ((*self).*step)();
            }
        });
    }

    void report(const std::function<void()>& callback) { loop.runGuarded(callback); }

    // Called after each loadQueue and after each finished job; `running` keeps a second chain of
    // steps from starting beside the first. It only posts, so loadQueue returns before the new job
    // calls back.
    void startNextJob() {
        if (running || jobs.empty()) {
            return;
        }
        running = true;
        later(&State::listFolders);
    }

    // Gathers the files of all the job's folders into one list before loading any, so that the
    // share reported runs once from 0 to 1 over the whole job. A folder that does not exist is
    // reported and the others still load.
    void listFolders() {
        const Job& job = jobs.front();
        items.clear();
        done = 0;
        for (const Folder& folder : job.folders) {
            if (!files.dataExists(folder.path)) {
                fail("no folder " + folder.path);
                continue;
            }
            for (const FolderEntry& entry : files.listData(folder.path)) {
                if (entry.isFolder) {
                    continue;
                }
                if (hasExtension(entry.name, ".json")) {
                    items.push_back({folder, entry.name, true});
                } else if (hasExtension(entry.name, ".wav")) {
                    items.push_back({folder, entry.name, false});
                }
            }
        }
        // With nothing to load, progress reports a share of 1 and completes the job; loadNextItem
        // would read past the end of the list.
        if (items.empty()) {
            progress();
            return;
        }
        later(&State::loadNextItem);
    }

    void loadNextItem() {
        const Item item = items[done];
        if (item.isAtlas) {
            loadAtlas(item.folder, item.file);
        } else {
            loadSound(item.folder.path, item.file);
        }
        // Counted whether or not the file loaded, so that a failure cannot stall the job: with
        // four files the shares are 0.25, 0.5, 0.75 and 1.
        ++done;
        progress();
    }

    void progress() {
        // The reference holds even if a callback calls loadQueue, because adding at the end of a
        // deque does not move its elements.
        const Job& job = jobs.front();
        const double share = items.empty() ? 1.0 : static_cast<double>(done) / static_cast<double>(items.size());
        if (job.callbacks.onProgress) {
            report([&] { job.callbacks.onProgress(share); });
        }
        if (done < items.size()) {
            later(&State::loadNextItem);
            return;
        }
        // Taken off the queue first, so that a completion that asks for another load starts it.
        const Job finished = std::move(jobs.front());
        jobs.pop_front();
        running = false;
        items.clear();
        if (finished.callbacks.onComplete) {
            report(finished.callbacks.onComplete);
        }
        // Does nothing when the completion has already started another job through loadQueue.
        startNextJob();
    }

    // To be called only from within a job's steps, since it reads the front of `jobs`. It does not
    // stop anything: the caller decides whether to give up the file or just one frame.
    void fail(const std::string& message) {
        const Job& job = jobs.front();
        if (job.callbacks.onError) {
            report([&] { job.callbacks.onError(message); });
        }
    }

    // A sound that fails to load leaves an earlier one of the same name in place.
    void loadSound(const std::string& folder, const std::string& file) {
        const ReadResult read = files.readData(folder + "/" + file);
        std::shared_ptr<const Sound> loaded = read.ok() ? audio.loadSound(stem(file), read.bytes) : nullptr;
        if (!loaded) {
            fail("sound " + folder + "/" + file + " not loaded");
            return;
        }
        soundsByName[stem(file)] = std::move(loaded);
    }

    // The checks up to the density come before removeAtlas, so a refusal there leaves an earlier
    // atlas of this name and its textures as they were. After that, a bad frame costs only itself.
    void loadAtlas(const Folder& from, const std::string& file) {
        const std::string& folder = from.path;
        const std::string where = folder + "/" + file;
        const ReadResult listRead = files.readData(where);
        const auto list = listRead.ok() ? parseJson(listRead.bytes) : std::nullopt;
        if (!list || !list->is_object()) {
            fail("atlas " + where + " is not a JSON record");
            return;
        }
        const auto image = list->find("image");
        if (image == list->end() || !image->is_string() || !isBareFileName(image->get<std::string>())) {
            fail("atlas " + where + " must name a picture in its own folder");
            return;
        }
        const std::string picture = folder + "/" + image->get<std::string>();
        ReadResult pictureRead = files.readData(picture);
        // Only the header is read now, unless the folder asks for more; the pixels are decoded when something
        // first draws from the atlas.
        const auto size = pictureRead.ok() ? decoder.size(pictureRead.bytes) : std::nullopt;
        if (!size) {
            fail(fmt::format("atlas {}: its picture {} cannot be read", where, picture));
            return;
        }
        // The decoded pixels are thrown away; this is only a test, and the atlas decodes the file
        // again when it is drawn.
        if (from.check == PictureCheck::whole && !decoder.decode(pictureRead.bytes)) {
            fail(fmt::format("atlas {}: its picture {} cannot be decoded, as when it is cut short", where, picture));
            return;
        }
        const double density = numberOr(*list, "density", 1);
        // Reached by a number of 0 or less; a missing or unreadable density has already become 1.
        if (!(density > 0)) {
            fail("atlas " + where + ": the density must be above 0");
            return;
        }
        const std::string name = stem(file);
        const double pictureWidth = size->width;
        const double pictureHeight = size->height;
        const std::uint32_t checksum = crc32Of(pictureRead.bytes);
        Atlas::Source half = halfCopy(folder, where, *list, checksum, *size);
        // The old atlas goes first, so that frames the new list no longer names do not linger as
        // textures of the old picture.
        removeAtlas(name);
        auto atlas = std::make_shared<const Atlas>(name, size->width, size->height, density,
                                                   decoding(picture, checksum), std::move(half));
        atlases[name] = atlas;

        const auto frames = list->find("frames");
        if (frames == list->end() || !frames->is_array()) {
            fail("atlas " + where + " has no list of frames");
            return;
        }
        for (const auto& frame : *frames) {
            // The order matters: `frame` is const, and reading a missing key of a const record
            // with [] is undefined.
            if (!frame.is_object() || !frame.contains("name") || !frame["name"].is_string()) {
                fail("atlas " + where + ": a frame without a name");
                continue;
            }
            const std::string frameName = frame["name"].get<std::string>();
            // The fallbacks make a frame with a missing number fail the test below, rather than be
            // cut from a corner by accident.
            const Rect box{numberOr(frame, "x", -1), numberOr(frame, "y", -1), numberOr(frame, "w", 0),
                           numberOr(frame, "h", 0)};
            // Measured against the picture as it is in the file, not the padded atlas: a picture
            // 101 wide is padded to 104, but a frame reaching 103 is refused.
            if (box.x < 0 || box.y < 0 || box.isEmpty() || box.right() > pictureWidth || box.bottom() > pictureHeight) {
                fail(fmt::format("atlas {}: frame {} lies outside the picture", where, frameName));
                continue;
            }
            Texture texture{frameName, atlas, box, {numberOr(frame, "pivotX", 0), numberOr(frame, "pivotY", 0)}, {}};
            if (const auto slice = frame.find("slice"); slice != frame.end()) {
                texture.slice = readSlice(*slice);
                // A bad slice is reported, yet the frame is kept and drawn without one.
                if (!texture.slice) {
                    fail(fmt::format("atlas {}: frame {} has a slice that is not four widths", where, frameName));
                }
            }
            // The last frame of a name wins, also across atlases.
            texturesByName[frameName] = std::make_shared<const Texture>(std::move(texture));
        }
    }

    /// The file is read again whenever the atlas needs its pixels (when first drawn, and for a later upload)
    /// rather than kept: a screen that draws only the half-size copies never needs the full picture's bytes.
    /// It must still be the file that was loaded, since the frames were cut for that picture: one replaced
    /// while the game runs (an upgrade, a rebuild, a mod edited in place) would be drawn as old frames cut
    /// from new art. Such a file is refused and told, and the atlas draws nothing until the art is loaded
    /// again.
    [[nodiscard]] Atlas::Source decoding(std::string path, std::uint32_t checksum) {
        // The source may be called after the loader is gone, so it holds its own copy of `files`
        // and only a weak pointer to the loader, needed just for the warning. The decoder is held
        // by reference and must still exist.
        return [path = std::move(path), checksum, files = files, &decoder = decoder,
                loader = weak_from_this()]() -> std::optional<Bitmap> {
            const ReadResult read = files.readData(path);
            if (!read.ok()) {
                return std::nullopt;
            }
            if (crc32Of(read.bytes) != checksum) {
                if (const auto self = loader.lock()) {
                    self->warnLater(path + " changed since it was loaded; its art is not drawn");
                }
                return std::nullopt;
            }
            return decoder.decode(read.bytes);
        };
    }

    /// The atlas asks for its pixels in the middle of drawing, where the log's listeners must not run.
    void warnLater(std::string line) {
        if (!log) {
            return;
        }
        loop.post([loader = weak_from_this(), line = std::move(line)] {
            if (const auto self = loader.lock()) {
                self->log(line);
            }
        });
    }

    /// The copy of the picture at half its size that the record may name beside it, which the atlas then
    /// draws small art from without ever decoding the full picture. It must have been made of this very
    /// picture: a mod that repaints the picture and leaves the old copy is drawn from the picture alone.
    [[nodiscard]] Atlas::Source halfCopy(const std::string& folder, const std::string& where,
                                         const nlohmann::json& list, std::uint32_t pictureChecksum,
                                         ImageDecoder::Size size) {
        // Having no half-size copy is normal and not reported; a record that is malformed is.
        const auto half = list.find("half");
        if (half == list.end()) {
            return {};
        }
        const auto image = half->is_object() ? half->find("image") : half->end();
        const auto made = half->is_object() ? half->find("of") : half->end();
        if (image == half->end() || !image->is_string() || !isBareFileName(image->get<std::string>()) ||
            made == half->end() || !made->is_number_unsigned()) {
            fail("atlas " + where + ": its half-size copy must be named with the checksum of its picture");
            return {};
        }
        // Compared in 64 bits, so that a larger number is not cut down to a false match. A
        // mismatch is passed over silently.
        if (made->get<std::uint64_t>() != pictureChecksum) {
            return {};
        }
        const std::string path = folder + "/" + image->get<std::string>();
        const ReadResult read = files.readData(path);
        const auto halfSize = read.ok() ? decoder.size(read.bytes) : std::nullopt;
        // Sides round up, as in Bitmap::halfSize: a picture of 1024 by 511 needs a copy of 512 by
        // 256.
        if (!halfSize || *halfSize != ImageDecoder::Size{(size.width + 1) / 2, (size.height + 1) / 2}) {
            fail("atlas " + where + ": its half-size copy cannot be read or is not half its size");
            return {};
        }
        // The copy is held to its own checksum, so it too is refused if replaced later.
        return decoding(path, crc32Of(read.bytes));
    }

    // All four widths or none: three numbers, a negative one or a text give none, while 0 is
    // accepted.
    static std::optional<Texture::Insets> readSlice(const nlohmann::json& slice) {
        if (!slice.is_array() || slice.size() != 4) {
            return std::nullopt;
        }
        double widths[4] = {};
        for (std::size_t i = 0; i < 4; ++i) {
            const auto width = number(slice[i]);
            if (!width || *width < 0) {
                return std::nullopt;
            }
            widths[i] = *width;
        }
        return Texture::Insets{widths[0], widths[1], widths[2], widths[3]};
    }

    bool removeAtlas(std::string_view name) {
        const auto found = atlases.find(name);
        if (found == atlases.end()) {
            return false;
        }
        const Atlas* removed = found->second.get();
        // Matched by atlas and not by name, so a frame name that a later atlas has taken over
        // stays. This comes before the erase below, while the map still keeps `removed` alive.
        std::erase_if(texturesByName, [removed](const auto& entry) { return entry.second->atlas.get() == removed; });
        atlases.erase(found);
        return true;
    }
};

AssetLoader::AssetLoader(const Files& files, EventLoop& loop, const ImageDecoder& decoder, Audio& audio,
                         std::function<void(std::string_view)> log)
    : state(std::make_shared<State>(files, loop, decoder, audio, std::move(log))) {}

AssetLoader::~AssetLoader() = default;

void AssetLoader::enqueueFolder(std::string folder, PictureCheck check) {
    // Paths are joined with "/" later, so "data/all/" becomes "data/all"; a lone "/" is kept.
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    state->queuedFolders.push_back({std::move(folder), check});
}

void AssetLoader::loadQueue(Callbacks callbacks) {
    // The exchange empties the queue, so folders enqueued from now on belong to the next job. A
    // job without folders still runs and completes.
    state->jobs.push_back({std::exchange(state->queuedFolders, {}), std::move(callbacks)});
    state->startNextJob();
}

bool AssetLoader::isLoading() const {
    // Already false inside onComplete when no other job waits, since the job is taken off before
    // that call.
    return !state->jobs.empty();
}

std::shared_ptr<const Texture> AssetLoader::texture(std::string_view name) const {
    const auto found = state->texturesByName.find(name);
    return found == state->texturesByName.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<const Texture>> AssetLoader::textures(std::string_view prefix) const {
    std::vector<std::shared_ptr<const Texture>> matching;
    // Names sharing a prefix stand together in the sorted map, so the walk starts at the first
    // name not below the prefix and stops at the first that lacks it. An empty prefix gives every
    // texture.
    for (auto it = state->texturesByName.lower_bound(prefix);
         it != state->texturesByName.end() && std::string_view(it->first).starts_with(prefix); ++it) {
        matching.push_back(it->second);
    }
    return matching;
}

std::shared_ptr<const Sound> AssetLoader::sound(std::string_view name) const {
    const auto found = state->soundsByName.find(name);
    return found == state->soundsByName.end() ? nullptr : found->second;
}

bool AssetLoader::removeAtlas(std::string_view name) {
    return state->removeAtlas(name);
}

std::vector<std::string> AssetLoader::atlasNames() const {
    std::vector<std::string> names;
    for (const auto& entry : state->atlases) {
        names.push_back(entry.first);
    }
    return names;
}

} // namespace tally
