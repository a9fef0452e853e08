// quillmoor-cdn DIR [--port N]: serves DIR, laid out as the content-delivery server layout
// (base + "Android" + "/debug/" or "/release/" + version), on 127.0.0.1.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/core/Files.h"
#include "tools/quillmoor-cdn/CdnServer.h"

int main(int argc, char** argv) {
    std::string dir;
    long port = 8080;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // A "--port" with no value after it fails this test and, as it starts with "--", ends in
        // the usage error.
        if (a == "--port" && i + 1 < argc) {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            // strtol stops at the first character it can't use, so "80x" leaves end on 'x' and is
            // refused. The range check makes the later cast to uint16_t lossless; 0 is allowed and
            // lets the system choose.
            if (*end || port < 0 || port > 65535) {
                std::cerr << "quillmoor-cdn: bad port " << argv[i] << "\n";
                return 2;
            }
        } else if (a == "--help" || a == "-h") {
            std::cout << "usage: quillmoor-cdn DIR [--port N]\n";
            return 0;
        } else if (dir.empty() && a.rfind("--", 0) != 0) {
            dir = a;
        } else {
            std::cerr << "usage: quillmoor-cdn DIR [--port N]\n";
            return 2;
        }
    }
    if (dir.empty() || !engine::files::DirectoryExists(dir)) {
        std::cerr << "usage: quillmoor-cdn DIR [--port N]  (DIR must be a folder)\n";
        return 2;
    }
    try {
        // The constructor binds the port, so one already in use throws here and exits with 1,
        // while bad arguments exit with 2.
        quillmoor::cdn::CdnServer server(dir, static_cast<uint16_t>(port));
        std::cout << "serving " << dir << " on http://127.0.0.1:" << server.Port() << "/" << std::endl;
        server.Run();
    } catch (const std::exception& e) {
        std::cerr << "quillmoor-cdn: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
