#pragma once
// A fresh Android world over a packed fixture package: the package is the streaming-assets
// folder, a temporary data folder holds its bundle table, the storage catalogue is the
// package's own, typed data assets are registered and the resource manager sits on a boot
// object, initialised. Frames run the tick list, then the scene's frame. Leaving resets the
// world and removes the temporary folder.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class GResManager;

namespace qmtest {

class PackedFixture;

class PackageWorld {
public:
    // `tag` names the temporary folder.
    PackageWorld(const PackedFixture& package, const std::string& tag);
    ~PackageWorld();
    PackageWorld(const PackageWorld&) = delete;
    PackageWorld& operator=(const PackageWorld&) = delete;

    void Frame();
    // Frames until done() holds; false when it still does not after a few seconds.
    bool FrameUntil(const std::function<bool()>& done, int frames = 3000);

    std::shared_ptr<GResManager> resources;

private:
    std::filesystem::path root_;
};

}  // namespace qmtest
