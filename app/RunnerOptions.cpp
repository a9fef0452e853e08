/*
 * Turns the argument list into a RunnerOptions in one pass, then checks combinations of flags and
 * fills in the defaults that depend on the machine. Flags with a value take the next argument
 * through one shared lambda that moves the loop index. A refused flag raises FlagError, which main
 * prints before it exits with kExitBadFlags. A flag given twice keeps its last value.
 */
#include "RunnerOptions.h"

#include <charconv>
#include <cmath>

#include "engine/assets/ZipArchive.h"
#include "engine/core/Files.h"

namespace runner {

namespace {

// The whole text must be the number: from_chars skips no leading space and stops at the first
// foreign character, so "12x" ends before the x and is refused. Empty text and values beyond 64
// bits come back as an error code. "-1" parses, but then fails the minimum when that is 0.
int64_t ParseCount(const std::string& flag, const std::string& text, int64_t min) {
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < min)
        throw FlagError(flag + ": expected a whole number of at least " + std::to_string(min) + ", got '" + text + "'");
    return v;
}

// from_chars also reads "inf" and "nan" as valid doubles, hence the isfinite test; an endless or
// undefined limit would never stop Run's loop. "0.5" passes, while "0" and "5s" are refused.
double ParseSeconds(const std::string& flag, const std::string& text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v <= 0)
        throw FlagError(flag + ": expected a positive number of seconds, got '" + text + "'");
    return v;
}

// The lookup must return an empty string for an unset variable, so unset and empty count the same.
// With no XDG_DATA_HOME and HOME=/home/user the result is
// /home/user/.local/share/quillmoor-runner.
std::string DefaultDataDir(std::string (*environment)(const char*)) {
    std::string base = environment("XDG_DATA_HOME");
    if (base.empty()) {
        std::string home = environment("HOME");
        if (home.empty()) throw FlagError("--data: no default data folder (neither XDG_DATA_HOME nor HOME is set)");
        base = home + "/.local/share";
    }
    return base + "/quillmoor-runner";
}

}  // namespace

RunnerOptions ParseFlags(const std::vector<std::string>& args, std::string (*environment)(const char*)) {
    RunnerOptions o;
    // These tell a given folder from a default one, since the defaults are applied only after the
    // loop.
    bool packageGiven = false, dataGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Moves i onto the value, so the loop's own increment then steps past it. The reference
        // `flag` stays bound to the flag itself, which keeps later error texts right. The next
        // argument is taken as it stands, even when it begins with dashes.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw FlagError(flag + ": missing value");
            return args[++i];
        };
        // Help only sets a mark and parsing goes on, so a bad flag elsewhere on the line still
        // ends in an error instead of the help text.
        if (flag == "--help" || flag == "-h") {
            o.help = true;
        } else if (flag == "--package") {
            o.packageDir = value();
            packageGiven = true;
            // A path that is no folder must open as an archive. The archive is opened here just to
            // test it, so a wrong path fails before anything boots.
            if (!engine::files::DirectoryExists(o.packageDir) && !engine::ZipReader::OpenFile(o.packageDir))
                throw FlagError("--package: no such folder or package archive: " + o.packageDir);
        } else if (flag == "--data") {
            o.dataDir = value();
            dataGiven = true;
            if (o.dataDir.empty()) throw FlagError("--data: empty folder name");
        } else if (flag == "--platform") {
            const std::string& p = value();
            engine::RuntimePlatform platform;
            // The four names are compared first, so any further name the engine's parser might
            // know stays refused. The parser then fills in `platform`.
            if ((p != "android" && p != "iphone" && p != "windows" && p != "editor") || !engine::ParseRuntimePlatform(p, platform))
                throw FlagError("--platform: expected android, iphone, windows or editor, got '" + p + "'");
            o.platform = platform;
        } else if (flag == "--language") {
            const std::string& l = value();
            engine::SystemLanguage language;
            if (!engine::ParseSystemLanguage(l, language)) throw FlagError("--language: unknown language '" + l + "'");
            o.language = language;
        } else if (flag == "--app-version") {
            o.appVersion = value();
            if (o.appVersion.empty()) throw FlagError("--app-version: empty version");
        } else if (flag == "--offline") {
            o.offline = true;
        } else if (flag == "--notch-height") {
            o.notchHeight = static_cast<int>(ParseCount(flag, value(), 0));
        } else if (flag == "--no-activity") {
            o.noActivity = true;
        } else if (flag == "--key-table") {
            o.keyTable = value();
            if (!engine::files::FileExists(o.keyTable)) throw FlagError("--key-table: no such file: " + o.keyTable);
        } else if (flag == "--level-server") {
            o.levelServer = value();
            // rfind with start position 0 can match only at the very beginning, which makes this a
            // prefix test.
            if (o.levelServer.rfind("http://", 0) != 0 && o.levelServer.rfind("https://", 0) != 0)
                throw FlagError("--level-server: expected an http:// or https:// address, got '" + o.levelServer + "'");
        } else if (flag == "--yes") {
            o.yes = true;
        } else if (flag == "--no-dialogs") {
            o.noDialogs = true;
        } else if (flag == "--enter-without-network") {
            o.enterWithoutNetwork = true;
        } else if (flag == "--frames") {
            // 0 is allowed: Run then builds the scene but steps no frame.
            o.frames = ParseCount(flag, value(), 0);
        } else if (flag == "--seconds") {
            o.seconds = ParseSeconds(flag, value());
        } else if (flag == "--fps") {
            // The minimum of 1 matters because Run divides by this value to get the frame time.
            o.fps = static_cast<int>(ParseCount(flag, value(), 1));
            if (*o.fps > 1000) throw FlagError("--fps: at most 1000");
        } else if (flag == "--input") {
            const std::string& file = value();
            // Declared outside the two try blocks because the second one parses what the first one
            // read. Splitting them lets the message tell an unreadable file from a script error.
            std::string text;
            try {
                text = engine::files::ReadText(file);
            } catch (const std::exception& e) {
                throw FlagError("--input: cannot read " + file + ": " + e.what());
            }
            try {
                o.input = engine::ParseInputScript(text);
            } catch (const engine::InputScriptError& e) {
                throw FlagError("--input: " + file + ": " + e.what());
            }
        } else {
            throw FlagError("unknown flag '" + flag + "' (see --help)");
        }
    }
    // Combinations are checked after the loop, so the order of the flags makes no difference.
    if (o.frames && o.seconds) throw FlagError("--frames and --seconds cannot be combined");
    // A given package that is no folder must be an archive here, because the loop refused
    // everything else. Without --platform it passes; with --platform editor it is refused.
    if (packageGiven && !engine::files::DirectoryExists(o.packageDir) && o.platform && *o.platform != engine::RuntimePlatform::Android)
        throw FlagError("--package: a package archive runs on the Android player only");
    // Help leaves before the defaults are worked out, so it still prints when neither
    // XDG_DATA_HOME nor HOME is set.
    if (o.help) return o;
    // When the demo folder is missing too, packageDir stays empty and the run has no package.
    if (!packageGiven && engine::files::DirectoryExists(QM_DEMO_PACKAGE)) o.packageDir = QM_DEMO_PACKAGE;
    if (!dataGiven) o.dataDir = DefaultDataDir(environment);
    return o;
}

// The defaults and exit codes in this text are written out by hand. A change to kDefaultFps,
// kDefaultFrameLimit, appVersion or the codes in Runner.h has to be repeated here.
std::string HelpText() {
    return "usage: quillmoor [flags]\n"
           "Boots a game package the way a phone would and runs its frames.\n"
           "\n"
           "  --package DIR      streaming-assets root of the package (default: the demo package\n"
           "                     built with the project, or none when it is missing); or a\n"
           "                     package archive, read through jar: URLs as on a phone\n"
           "  --data DIR         persistent data folder (default: $XDG_DATA_HOME or\n"
           "                     ~/.local/share, + /quillmoor-runner)\n"
           "  --platform NAME    android, iphone, windows or editor (default android)\n"
           "  --language NAME    system language: English, ChineseSimplified (zh-CN),\n"
           "                     ChineseTraditional (zh-TW), Japanese, ...\n"
           "  --app-version V    installed application version (default 1.0)\n"
           "  --offline          no network reachability\n"
           "  --notch-height N   the notch height the host activity reports (default 0)\n"
           "  --no-activity      the host has no current activity (the notch height then\n"
           "                     comes from the scripts)\n"
           "  --key-table FILE   the game server's packet key table (30 byte values); without\n"
           "                     it the network manager cannot send\n"
           "  --level-server URL base address of the level-data server\n"
           "  --yes              answer every boot dialog with OK at once (also when standard\n"
           "                     input is no terminal)\n"
           "  --no-dialogs       the boot panel shows no dialogs; their OK actions run at once\n"
           "  --enter-without-network  a failed version check or a required store update\n"
           "                     enters the game instead of asking\n"
           "  --frames N         stop after N frames; alone, frames run as fast as they can,\n"
           "                     each one advancing the clock by 1/fps\n"
           "  --seconds S        stop after S seconds\n"
           "  --fps N            frames per second in real time (default 60)\n"
           "  --input FILE       timed input, one event a line: SECONDS then press X Y [ID],\n"
           "                     move X Y [ID], release [ID], scroll DY, key NAME down|up or\n"
           "                     axis NAME V (seconds of unscaled time since the start)\n"
           "  --help             this text\n"
           "\n"
           "Without --frames or --seconds the run ends when the application quits, or after 600\n"
           "frames. Log lines go to standard output as [info], [warning] or [error] text.\n"
           "\n"
           "Exit codes: 0 the entry module GameMain ran; 1 a fatal error of the runner; 2 bad\n"
           "flags; 3 start-up stopped (or the run ended) before the scripts ran; 4 GameMain\n"
           "raised an error.\n";
}

}  // namespace runner
