/*
 * Merges a package catalogue with a data-folder catalogue and checks which records change, which
 * files are copied and which are deleted. A line reads name, name with hash, size, hash, location,
 * tag and a final 0 or 1, split by bars.
 */
#include <gtest/gtest.h>

#include "kernel/CatalogueMerge.h"

using Rare::BundleStorageLocation;

namespace {
// Writes a record as name@location, so one comparison covers both the order and the new location.
std::vector<std::string> Names(const std::vector<Rare::GFileBundleInfoPtr>& records) {
    std::vector<std::string> out;
    for (auto& r : records) out.push_back(r->NameOrEmpty() + "@" + std::to_string(static_cast<int>(r->location)));
    return out;
}
}  // namespace

TEST(CatalogueMerge, TheFiveCases) {
    const std::string package =
        "bundles_table.txt|bundles_table.txt|10|t1|1||0\n"
        "buildversion.txt|buildversion.txt|8|v1|1||0\n"
        "online_changed.ab|online_changed_h2.ab|5|h2|1||1\n"
        "online_same.ab|online_same_h1.ab|5|h1|1||1\n"
        "online_new.ab|online_new.ab|5|n1|1||1\n"
        "local.ab|local_h9.ab|5|h9|1|tag|0\n";
    const std::string data =
        "online_changed.ab|online_changed_h1.ab|5|h1|2||1\n"
        "online_same.ab|online_same_h1.ab|5|h1|2||1\n"
        "local.ab|local_h8.ab|5|h8|2||0\n"
        "only_here.ab|only_here.ab|5|x|2||1\n";
    // The two version texts are copied and get location 2. online_changed differs in hash, h2
    // against h1, and gets 3, and its old file is deleted. local.ab goes back to 1. Equal hashes,
    // a flagged bundle new in the package and a bundle known to the data side alone give no
    // update.
    auto m = MergeCatalogues(package, data);
    EXPECT_EQ(Names(m.storageUpdates), (std::vector<std::string>{"bundles_table.txt@2", "buildversion.txt@2", "online_changed.ab@3", "local.ab@1"}));
    EXPECT_EQ(m.copyNames, (std::vector<std::string>{"bundles_table.txt", "buildversion.txt"}));
    EXPECT_EQ(m.deleteNames, (std::vector<std::string>{"online_changed.ab", "local.ab"}));
    EXPECT_EQ(m.storageUpdates[3]->bundleTag, "tag");
}

TEST(CatalogueMerge, LaterLinesReplaceAndBadLinesAreSkipped) {
    const std::string package =
        "a.ab|a.ab|1|h1|1||0\r\n"
        "short|line\n"
        "\n"
        "a.ab|a2.ab|2|h2|1||0\n";
    // The second a.ab line wins, with size 2, while the two-field line and the blank one are
    // passed over. The file is listed for deletion even though the data catalogue is empty.
    auto m = MergeCatalogues(package, "");
    ASSERT_EQ(m.storageUpdates.size(), 1u);
    EXPECT_EQ(m.storageUpdates[0]->nameWithHash, "a2.ab");
    EXPECT_EQ(m.storageUpdates[0]->byteSize, 2);
    EXPECT_EQ(m.deleteNames, std::vector<std::string>{"a.ab"});
}

TEST(CatalogueMerge, FirstLaunchComparesThePackageWithItself) {
    const std::string package = "x.ab|x.ab|1|h|1||1\ny.ab|y.ab|1|h|1||0\n";
    // Hashes are equal throughout, yet y.ab, whose last field is 0, is still set to location 1 and
    // listed for deletion; x.ab, with 1, is left alone.
    auto m = MergeCatalogues(package, package);
    EXPECT_EQ(Names(m.storageUpdates), std::vector<std::string>{"y.ab@1"});
    EXPECT_EQ(m.deleteNames, std::vector<std::string>{"y.ab"});
}
