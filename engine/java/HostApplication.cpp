#include "engine/java/HostApplication.h"

#include "engine/java/JavaVm.h"

namespace engine::java {

void RegisterHostApplication(const HostApplicationFacts& facts) {
    auto& vm = JavaVm::Get();

    JavaClassDef activity;
    activity.name = kHostActivityClassName;
    activity.staticFields["notchHeight"] = facts.notchHeight;
    const int32_t measured = facts.measuredNotchHeight;
    activity.methods["getNotchHeight"].push_back(
        {JavaType::Int, {}, [measured](JavaInstance*, const std::vector<JavaValue>&) -> JavaValue { return measured; }});
    vm.RegisterClass(std::move(activity));

    JavaClassDef player;
    player.name = kPlayerClassName;
    JavaRef current;
    if (facts.hasCurrentActivity) {
        current = std::make_shared<JavaInstance>();
        current->className = kHostActivityClassName;
    }
    player.staticFields["currentActivity"] = current;
    vm.RegisterClass(std::move(player));

    JavaClassDef utils;
    utils.name = kUtilsClassName;
    utils.constructor = [](JavaInstance&) {};
    utils.staticMethods["NotchScreen"].push_back(
        {JavaType::Void, {}, [](JavaInstance*, const std::vector<JavaValue>&) -> JavaValue { return std::monostate{}; }});
    vm.RegisterClass(std::move(utils));
}

}  // namespace engine::java
