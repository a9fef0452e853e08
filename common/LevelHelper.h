#pragma once
// Development tool: downloads the text of one level from the level-data server with a blocking
// GET and writes it into the level folder of the application data path.
#include <string>

#include "engine/core/Object.h"

class LevelHelper : public engine::Object {
public:
    // The level-data server's base address ("http://host:port"), a setting the runner takes
    // from its flags. Read by the constructor.
    static void SetServerBaseAddress(std::string address);
    static const std::string& ServerBaseAddress();

    LevelHelper();
    // Refuses an id that is not a plain file-name component; the id is percent-encoded in the
    // query. A failed request writes nothing.
    void RequestLevel(const std::string& levelid);

private:
    std::string GetHttpResponse(const std::string& url, int Timeout);
    std::string levelCreatURL;
};
