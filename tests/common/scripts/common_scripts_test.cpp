// Script-level tests of the commands and utilities bindings.
#include <filesystem>

#include "engine/core/Runtime.h"
#include "engine/java/JavaException.h"
#include "engine/java/JavaVm.h"
#include "tests/support/ScriptHarness.h"

QM_SCRIPT_TEST(CommonScripts, Commands, "common/commands.js")
QM_SCRIPT_TEST(CommonScripts, Utilities, "common/utilities.js")

TEST(CommonScripts, JavaErrorsReachScripts) {
    using namespace engine::java;
    // The VM is shared by the whole test process, so classes from earlier tests are cleared before
    // this one registers its own.
    JavaVm::Get().Reset();
    JavaClassDef c;
    c.name = "com.example.Counter";
    c.constructor = [](JavaInstance&) {};
    // The class has to be registered before the script runs: one method returns normally, the
    // other throws, giving the script a result and an error to meet.
    c.methods["next"].push_back({JavaType::Int, {}, [](JavaInstance*, auto&) -> JavaValue { return 41; }});
    c.methods["fail"].push_back({JavaType::Int, {}, [](JavaInstance*, auto&) -> JavaValue {
                                     throw JavaException("java.lang.IllegalStateException", "no more", "com.example.Counter.fail(Counter.java:3)");
                                 }});
    JavaVm::Get().RegisterClass(std::move(c));
    qmtest::ExpectScriptPasses("common/jproxy.js");
    JavaVm::Get().Reset();
}

TEST(CommonScripts, PoolsAndFiles) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("qm_scripts_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Set before the script starts, so that its files land in this folder and not in the real data
    // folder.
    engine::App().persistentDataPath = dir.string();
    qmtest::ExpectScriptPasses("common/pools_and_files.js");
    // Puts the path back before the folder goes, so later tests don't inherit a folder that no
    // longer exists.
    engine::Runtime::Get().Reset();
    fs::remove_all(dir);
}
