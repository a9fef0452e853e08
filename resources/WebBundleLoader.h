#pragma once
// What the two web bundle loaders share: the body opened as an asset bundle (made with the
// current Url and checksum 0, keeping no raw bytes unless asked to), and the bundle taken from
// the receiver on first read. Not a script type; scripts see GAssetBundleLoader and
// GEditorLoader, each derived from GBinaryLoader.
#include <memory>

#include "resources/GBinaryLoader.h"

class WebBundleLoader : public GBinaryLoader {
public:
    std::shared_ptr<engine::AssetBundle> GetAssetBundle() override;
    void Dispose() override;
    // Keeps the downloaded bytes beside the bundle, readable through GetContentBytes, so that
    // the catalogue can store the bundle's file. Set before Load.
    void SetKeepDownloadedBytes(bool keep) { _keepBytes = keep; }
    bool FileExists(const std::string&) { return true; }

protected:
    std::shared_ptr<engine::http::DownloadHandler> GetDownloadHandler() override;

private:
    bool _keepBytes = false;
};
