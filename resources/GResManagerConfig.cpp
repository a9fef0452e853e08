// Reading the application configuration.
#include "engine/core/BindWeak.h"
#include "engine/core/Log.h"
#include "engine/core/SharedFrom.h"
#include "resources/GResManager.h"
#include "resources/GTextLoader.h"
#include "resources/BundleCatalogue.h"

void GResManager::ApplyAppConfigText(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        appConfigData = AppConfigJSONData{};
        return;
    }
    auto parsed = AppConfigJSONData::Parse(*text);
    if (!parsed) {
        // Like an unreadable file: start-up goes on without hot update.
        engine::log::Error("app_config.json is no valid JSON object; hot update stays off");
        parsed = AppConfigJSONData{};
    }
    appConfigData = std::move(*parsed);
}

void GResManager::InitAppConfigJSON(OnCompleteDelegate onComplete) {
    auto loader = std::make_shared<GTextLoader>();
    loader->SetUrl(Rare::AppConfigJSONPath());
    auto finish = engine::BindWeak(engine::SharedFrom(this), [onComplete](GResManager& manager, std::optional<std::string> text) {
        manager.ApplyAppConfigText(text);
        if (onComplete) onComplete();
    });
    loader->OnLoadComplete = [finish](std::shared_ptr<GBaseLoader> l) {
        auto* text = dynamic_cast<GTextLoader*>(l.get());
        finish(text ? text->GetText() : std::nullopt);
    };
#if defined(__GNUC__) && !defined(__clang__)
// GCC 12 at -O3 takes the empty text's destructor for that of a string it never saw built.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
    loader->OnLoadError = [finish](std::shared_ptr<GBaseLoader>) { finish(std::nullopt); };
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    loader->Load();
}
