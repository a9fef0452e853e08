#pragma once
// The package's application configuration "app_config.json": whether hot update runs and the
// content-delivery bases of each environment. "bundle_hash" is written by the packer; "md5"
// means every catalogue hash is the MD5 of the bundle file, so downloads can be checked.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class AppConfigJSONData {
public:
    bool hot_update_enabled = false;
    std::optional<std::vector<std::string>> hot_update_cdn_release;
    std::optional<std::vector<std::string>> hot_update_cdn_debug;
    std::optional<std::string> bundle_hash;

    // Members are read by name; a missing member, or one of another JSON type, keeps its
    // default. None when the text is no JSON object.
    static std::optional<AppConfigJSONData> Parse(std::string_view text);

    bool DeclaresMd5BundleHash() const { return bundle_hash && *bundle_hash == "md5"; }
};
