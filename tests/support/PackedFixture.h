#pragma once
// A package source folder of tests/fixtures packed into a fresh temporary folder, with its
// package archive beside it; removed again when the fixture goes.
#include <string>

#include "engine/assets/PackageBuilder.h"

namespace qmtest {

class PackedFixture {
public:
    explicit PackedFixture(const std::string& name);
    ~PackedFixture();
    PackedFixture(const PackedFixture&) = delete;
    PackedFixture& operator=(const PackedFixture&) = delete;

    const std::string& tree() const { return tree_; }        // the streaming-assets tree
    const std::string& archive() const { return archive_; }  // the package archive
    std::string bundles() const { return tree_ + "/AssetBundles/Android/"; }
    // "jar:file://ARCHIVE!/assets/" + path inside the tree.
    std::string JarUrl(const std::string& path) const { return "jar:file://" + archive_ + "!/assets/" + path; }
    const engine::PackSummary& summary() const { return summary_; }

private:
    std::string root_, tree_, archive_;
    engine::PackSummary summary_;
};

}  // namespace qmtest
