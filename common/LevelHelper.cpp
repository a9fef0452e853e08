/*
 * Fetches one level's text by id and saves it to disk. The base address is shared by all instances
 * and has to be set before a helper is constructed, because the constructor copies it into its URL
 * template.
 */
#include "common/LevelHelper.h"

#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/http/TextFetch.h"
#include "engine/scene/ResetSlot.h"

static std::string& BaseAddress() {
    static engine::ResetSlot<std::string> address;
    return *address;
}

void LevelHelper::SetServerBaseAddress(std::string address) { BaseAddress() = std::move(address); }
const std::string& LevelHelper::ServerBaseAddress() { return BaseAddress(); }

LevelHelper::LevelHelper() : levelCreatURL(ServerBaseAddress() + "/Level/GetLevelData?Level={0}") {}

void LevelHelper::RequestLevel(const std::string& levelid) {
    // The id becomes part of a file name: one plain component only.
    if (!engine::files::IsPlainName(levelid))
        throw engine::ArgumentException("The level id \"" + levelid + "\" is not a plain file name.");
    if (ServerBaseAddress().empty()) throw engine::InvalidOperationException("No level-data server address is configured.");
    // Every byte but the unreserved ones is percent-encoded, so the id cannot reshape the query.
    std::string address = levelCreatURL;
    // The search runs from the end, so it finds the constructor's placeholder even if the base
    // address contains "{0}". Three is the placeholder's length; id "12" ends the address in
    // "Level=12".
    address.replace(address.rfind("{0}"), 3, engine::http::EscapeUrlComponent(levelid));

    std::string text = GetHttpResponse(address, 5000);
    engine::log::Info(levelid);
    // Id "12" is written to "/Res/Levels/Level12.txt" under the data path.
    engine::files::WriteText(engine::App().dataPath + "/Res/Levels/Level" + levelid + ".txt", text);
}

std::string LevelHelper::GetHttpResponse(const std::string& url, int Timeout) {
    return engine::http::FetchText(url, Timeout, {"Content-Type: text/html;charset=UTF-8"});
}
