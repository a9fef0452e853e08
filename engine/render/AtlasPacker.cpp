/*
 * Packs image files into textures and sprites in a coroutine spread over many frames. Process
 * starts Run, which either loads a whole cached version or decodes the files, lays them out,
 * copies them into pages and saves those if caching is on. Both paths end in BuildSprites and then
 * Finish, which calls the listeners. processing_ is true from Process until Finish or Dispose and
 * keeps a second run from starting.
 */
#include "engine/render/AtlasPacker.h"

#include <stb/stb_image.h>

#include <cstring>
#include <set>

#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/AtlasLayout.h"
#include "engine/scene/Destroy.h"

namespace engine {

namespace {

static_assert(sizeof(Color32) == 4, "pages are copied as RGBA bytes");

// Owns the decoded pixels, top row first; moving it hands them over without a copy.
struct DecodedImage {
    std::string name;
    int width = 0, height = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> data{nullptr, stbi_image_free};
};

// None, with a warning naming the file, when it cannot be read or decoded.
std::optional<DecodedImage> Decode(const std::string& path) {
    files::Bytes bytes;
    try {
        bytes = files::ReadBytes(path);
    } catch (const std::exception& e) {
        log::Warning("Atlas packer: cannot read the image " + path + " (" + e.what() + "); it is left out");
        return std::nullopt;
    }
    DecodedImage img;
    int channels = 0;
    // A file too long for stb_image's int length leaves data null and is reported like an
    // undecodable one.
    if (bytes.size() <= INT32_MAX)
        img.data.reset(stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &img.width, &img.height, &channels, 4));
    if (!img.data) {
        log::Warning("Atlas packer: " + path + " is no image it can decode; it is left out");
        return std::nullopt;
    }
    img.name = files::WithoutExtension(files::FileName(path));
    return img;
}

// Copies a top-down RGBA image into a bottom-up page at (x, y).
void Blit(const DecodedImage& img, AtlasPage& page, int x, int y) {
    // The source is stepped in bytes and the page in pixels. For an image 3 high placed at y = 10,
    // page row 10 takes image row 2. The rectangle must lie within the page.
    const size_t row = static_cast<size_t>(img.width) * 4;
    for (int j = 0; j < img.height; ++j)
        std::memcpy(&page.pixels[static_cast<size_t>(y + j) * page.width + x], img.data.get() + static_cast<size_t>(img.height - 1 - j) * row, row);
}

}  // namespace

// The list outlives a processing, so the next Process packs old and new files together until
// Dispose empties it.
void AtlasPacker::AddTexturesToPack(const std::vector<std::string>& files) { files_.insert(files_.end(), files.begin(), files.end()); }

void AtlasPacker::Process(bool allowLargeTextures) {
    if (processing_) throw InvalidOperationException("The atlas packer is already processing");
    // Throwing here, before processing_ is set, leaves the packer ready for another call.
    if (useCache) AtlasCache::FolderName(cacheName);  // refuses an empty name before any work
    processing_ = true;
    // Settings and files are passed by value and live in the coroutine, so files added during a
    // run wait for the next Process. Run suspends before it does any work, so Finish cannot reset
    // routine_ before this assignment.
    routine_ = StartRoutine(Run({useCache, cacheName, cacheVersion, allowLargeTextures ? kLargePageSize : kPageSize}, files_));
    // Without a running routine nothing would reach Finish, and later calls would be refused.
    if (!routine_) processing_ = false;
}

void AtlasPacker::AddCompletionListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

std::shared_ptr<Sprite> AtlasPacker::GetSprite(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

void AtlasPacker::Dispose() {
    // The routine is stopped first, so it cannot go on to fill the lists cleared below.
    if (processing_) StopRoutine(routine_);
    processing_ = false;
    routine_ = {};
    for (auto& t : textures_) Destroy(t);
    textures_.clear();
    spriteList_.clear();
    sprites_.clear();
    files_.clear();
}

ResumableRoutine AtlasPacker::Run(Settings s, std::vector<std::string> files) {
    co_await NextFrame();  // completion never comes inside Process

    // The cached version is not compared with the file list, so changed images need another
    // cacheVersion or a deleted cache.
    if (s.useCache && AtlasCache::Exists(s.cacheName, s.version)) {
        auto cached = AtlasCache::LoadManifest(s.cacheName, s.version);
        bool whole = cached.has_value();
        // The first page that fails ends the loop; the pages loaded so far are dropped, and the
        // files are packed afresh and saved over this version.
        for (size_t i = 0; whole && i < cached->pages.size(); ++i) {
            whole = AtlasCache::LoadPage(s.cacheName, s.version, i, cached->pages[i]);
            co_await NextFrame();
        }
        if (whole) {
            BuildSprites(*cached);
            Finish();
            co_return;
        }
    }

    std::vector<DecodedImage> images;
    std::set<std::string> names;
    int64_t decoded = 0;
    for (const auto& path : files) {
        auto img = Decode(path);
        if (!img) continue;
        // Counted before the image is accepted, since a rejected one has cost its decoding as
        // well.
        decoded += int64_t{img->width} * img->height;
        // Size is tested before the name is recorded, so an oversized image does not block a later
        // file of the same name.
        if (img->width > s.pageSize || img->height > s.pageSize)
            log::Warning("Atlas packer: " + path + " (" + std::to_string(img->width) + "x" + std::to_string(img->height) +
                         ") is larger than an atlas of " + std::to_string(s.pageSize) + "; it is left out");
        else if (!names.insert(img->name).second)
            log::Warning("Atlas packer: " + path + " gives the sprite name '" + img->name + "' a second time; it is left out");
        else
            images.push_back(std::move(*img));
        // The limit is 262144 pixels: four images of 256x256 reach it. It is tested after an
        // image, so one image is decoded within a single frame whatever its size.
        if (decoded >= kDecodePixelsPerFrame) {
            decoded = 0;
            co_await NextFrame();
        }
    }

    std::vector<AtlasSize> sizes;
    sizes.reserve(images.size());
    for (const auto& img : images) sizes.push_back({img.width, img.height});
    // placements[i] belongs to images[i], so images must keep its order from here on.
    const AtlasLayout layout = PlaceInAtlases(sizes, s.pageSize, kPadding);

    AtlasPages pages;
    int64_t copied = 0;
    for (size_t p = 0; p < layout.pages.size(); ++p) {
        AtlasPage page{layout.pages[p].width, layout.pages[p].height, {}};
        page.pixels.resize(static_cast<size_t>(page.width) * page.height);
        copied += int64_t{page.width} * page.height;  // the clearing costs like a copy
        for (size_t i = 0; i < images.size(); ++i) {
            const auto& at = layout.placements[i];
            if (at.page != static_cast<int>(p)) continue;
            // The count carries over from page to page. Clearing a full 2048x2048 page adds
            // 4194304, twice the limit, so the routine pauses before that page's first image.
            if (copied >= kCopyPixelsPerFrame) {
                copied = 0;
                co_await NextFrame();
            }
            Blit(images[i], page, at.x, at.y);
            copied += int64_t{images[i].width} * images[i].height;
            pages.sprites.push_back({images[i].name, at.page, at.x, at.y, images[i].width, images[i].height});
            // Frees the decoded pixels at once, so they do not pile up beside the finished pages.
            images[i].data.reset();
        }
        pages.pages.push_back(std::move(page));
    }

    if (s.useCache) {
        // A failed save costs only the cache: the handler logs it and the sprites are still built
        // from memory.
        try {
            const std::string temp = AtlasCache::BeginSave(s.cacheName, s.version);
            for (size_t p = 0; p < pages.pages.size(); ++p) {
                AtlasCache::SavePage(temp, p, pages.pages[p]);
                co_await NextFrame();
            }
            AtlasCache::CommitSave(s.cacheName, s.version, temp, pages);
        } catch (const std::exception& e) {
            log::Warning(std::string("Atlas packer: the cache of '") + s.cacheName + "' was not saved: " + e.what());
        }
    }

    BuildSprites(pages);
    Finish();
}

void AtlasPacker::BuildSprites(AtlasPages& pages) {
    for (size_t p = 0; p < pages.pages.size(); ++p) {
        auto& page = pages.pages[p];
        // The pixels move into the texture and leave the page empty, so saving has to come before
        // this call.
        auto tex = std::make_shared<Texture2D>(page.width, page.height, std::move(page.pixels));
        tex->SetName(cacheName + " atlas " + std::to_string(p));
        textures_.push_back(std::move(tex));
    }
    for (const auto& r : pages.sprites) {
        auto sprite = Sprite::Create(textures_[static_cast<size_t>(r.page)], Rect(float(r.x), float(r.y), float(r.width), float(r.height)),
                                     Vector2(0.5f, 0.5f));
        sprite->SetName(r.name);
        // The list takes its copy of the pointer first, because the next line moves it away.
        spriteList_.push_back(sprite);
        sprites_.emplace(r.name, std::move(sprite));
    }
}

void AtlasPacker::Finish() {
    // Cleared before the listeners run: otherwise Process called from one would throw, and Dispose
    // would stop the routine that is making the call.
    processing_ = false;
    routine_ = {};
    // Listeners added while this runs wait for the next completion; a listener may start the
    // next processing or dispose this one.
    for (size_t i = 0, n = listeners_.size(); i < n; ++i) {
        // Called through a copy, because a listener that adds another may make the vector
        // reallocate and destroy the function being run.
        auto listener = listeners_[i];
        try {
            listener();
        } catch (const std::exception& e) {
            log::Exception(e, "Atlas packer completion listener");
        }
    }
}

}  // namespace engine
