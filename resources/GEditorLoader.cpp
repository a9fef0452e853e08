/*
 * Answers a module read with a debug path alone, without opening or checking any file.
 */
#include "resources/GEditorLoader.h"

#include "engine/core/Files.h"
#include "engine/core/Runtime.h"

std::optional<std::string> GEditorLoader::ReadFile(const std::string& filepath, std::string& debugpath) {
    debugpath = engine::files::Combine(engine::App().dataPath + "/Res/", filepath);
    return std::nullopt;
}
