// quillmoor-gameserver [--port N] [--key-table FILE]
// A local game server for the demo and manual tests: it echoes every message back.
#include <pthread.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/quillmoor-gameserver/GameServer.h"

namespace {

// With a reason it returns 2, the exit code for a bad command line; null means help was asked for
// and returns 0.
int Usage(const char* why) {
    if (why) std::cerr << "quillmoor-gameserver: " << why << "\n";
    std::cerr << "usage: quillmoor-gameserver [--port N] [--key-table FILE]\n"
                 "  --port N          port on 127.0.0.1 (default 9300; 0 lets the system pick)\n"
                 "  --key-table FILE  the game's 30-byte key table: check and sign checksums\n";
    return why ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    quillmoor::gameserver::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") return Usage(nullptr);
        // Every option but help takes a value, so a last argument standing alone is reported here,
        // an unknown one included.
        if (i + 1 >= argc) return Usage(("missing value for " + arg).c_str());
        std::string value = argv[++i];
        if (arg == "--port") {
            char* end = nullptr;
            long port = std::strtol(value.c_str(), &end, 10);
            // end has to reach the terminator, so 80x is refused; a number too big for long comes
            // back as the type's limit and fails the range test.
            if (*end != '\0' || port < 0 || port > 65535) return Usage("--port takes 0 to 65535");
            options.port = static_cast<int>(port);
        } else if (arg == "--key-table") {
            options.keyTableFile = value;
        } else {
            return Usage(("unknown option " + arg).c_str());
        }
    }
    options.report = [](const std::string& line) { std::cout << line << std::endl; };
    // Interrupts are taken by this thread alone, with sigwait, and end the server cleanly.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Has to come before the server starts its thread, which inherits this mask; otherwise a
    // signal could be delivered there and end the process by its default action. One that arrives
    // during start-up stays pending until sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    try {
        quillmoor::gameserver::GameServer server(options);
        // Port() asks the bound socket, so with --port 0 this prints the port the system picked.
        std::cout << "quillmoor-gameserver listening on 127.0.0.1:" << server.Port()
                  << (options.keyTableFile.empty() ? " (no key table: checksums unchecked)" : "") << std::endl;
        server.Start();
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    } catch (const std::exception& e) {
        std::cerr << "quillmoor-gameserver: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
