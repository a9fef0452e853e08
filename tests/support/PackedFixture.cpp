/*
 * Packs a named fixture folder into a temporary folder of its own and deletes that folder on
 * destruction.
 */
#include "tests/support/PackedFixture.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

namespace qmtest {

PackedFixture::PackedFixture(const std::string& name) {
    // The process id separates parallel test processes and the serial separates fixtures of the
    // same name within one process.
    static std::atomic<int> serial{0};
    auto root = std::filesystem::temp_directory_path() / ("qm_fixture_" + name + "_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::remove_all(root);
    root_ = root.string();
    tree_ = (root / "package").string();
    archive_ = (root / "package.apk").string();
    summary_ = engine::PackPackage({std::string(QM_SOURCE_DIR) + "/tests/fixtures/" + name, tree_, archive_});
}

PackedFixture::~PackedFixture() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
}

}  // namespace qmtest
