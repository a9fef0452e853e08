// quillmoor-pack SRC OUT [--archive FILE] [--platform NAME]: packs a package source folder
// into a package's streaming-assets tree (see engine/assets/PackageBuilder.h).
#include <cstdio>
#include <exception>
#include <string>

#include "engine/assets/PackageBuilder.h"

int main(int argc, char** argv) {
    engine::PackOptions options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option given last has no value and falls through to the next branch, where it is
        // reported as unknown. Given twice, the later value wins.
        if ((a == "--archive" || a == "--platform") && i + 1 < argc) {
            (a == "--archive" ? options.archive : options.platform) = argv[++i];
        } else if (a.rfind("--", 0) == 0) {
            std::fprintf(stderr, "quillmoor-pack: unknown option %s\n", a.c_str());
            return 2;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2) {
        std::fprintf(stderr, "usage: quillmoor-pack SRC OUT [--archive FILE] [--platform NAME]\n");
        return 2;
    }
    options.source = positional[0];
    options.output = positional[1];
    try {
        // A pack that throws ends with exit code 1; command-line mistakes end with 2 before
        // anything is packed.
        auto summary = engine::PackPackage(options);
        std::printf("quillmoor-pack: %zu bundles, %zu assets -> %s\n", summary.bundles.size(), summary.assets, options.output.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quillmoor-pack: %s\n", e.what());
        return 1;
    }
    return 0;
}
