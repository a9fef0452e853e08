#pragma once
// The runtime atlas packer: a component that turns local image files into atlas textures and
// sprites while the game runs. Each file becomes one sprite named after its file name without
// extension, pivot in the centre. Process runs as a routine on the component's object that
// does a bounded share each frame (decoding, copying into the pages, one cache page) and raises the
// completion event once when the sprites are ready. An image that cannot be read, or that is
// larger than a page, is left out with a warning; the processing still completes.
//
// With the cache on, a cache version that exists (see AtlasCache) is loaded instead of the
// files, and a fresh packing is saved there. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/AtlasPages.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneComponent.h"

namespace engine {

class AtlasPacker : public SceneComponent {
public:
    static constexpr int kPageSize = 2048;
    static constexpr int kLargePageSize = 4096;
    static constexpr int kPadding = 2;
    // Decoding pauses for the next frame once this many pixels were decoded in one.
    static constexpr int64_t kDecodePixelsPerFrame = int64_t{1} << 18;
    // Copying into the pages pauses for the next frame past this many pixels.
    static constexpr int64_t kCopyPixelsPerFrame = int64_t{1} << 21;

    bool useCache = false;
    std::string cacheName = "default";
    int cacheVersion = 1;

    void AddTexturesToPack(const std::vector<std::string>& files);
    const std::vector<std::string>& files() const { return files_; }

    // Starts packing the files added so far. Raises InvalidOperationException while a
    // processing runs.
    void Process(bool allowLargeTextures = false);
    bool processing() const { return processing_; }

    // Listeners run in the order added, once per completed processing; a listener added while
    // the event is raised first runs at the next completion. A listener's exception is logged
    // and the others still run.
    void AddCompletionListener(std::function<void()> listener);

    // None when no sprite of that name was packed.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    const std::vector<std::shared_ptr<Texture2D>>& textures() const { return textures_; }
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return spriteList_; }

    // Stops a processing, destroys the textures of the sprites and forgets the sprites and the
    // files; the listeners stay.
    void Dispose();

private:
    struct Settings {
        bool useCache;
        std::string cacheName;
        int version;
        int pageSize;
    };
    ResumableRoutine Run(Settings settings, std::vector<std::string> files);
    void BuildSprites(AtlasPages& pages);
    void Finish();

    std::vector<std::string> files_;
    std::vector<std::function<void()>> listeners_;
    std::vector<std::shared_ptr<Texture2D>> textures_;
    std::vector<std::shared_ptr<Sprite>> spriteList_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
    RoutineHandle routine_;
    bool processing_ = false;
};

}  // namespace engine
