#include "engine/java/HostApplication.h"

#include "engine/java/JavaException.h"
#include "engine/java/JavaVm.h"

namespace engine::java {

namespace {

// An empty callback is allowed and drops the call. The monostate stands for a void result. The
// callback gets a reference to a local, so it must copy what it wants to keep.
JavaValue Record(const std::function<void(const VibratorCall&)>& onVibrate, VibratorCall call) {
    if (onVibrate) onVibrate(call);
    return std::monostate{};
}

// Each vibrate body captures its own copy of the callback, since the bodies outlive this
// function's reference parameter.
void RegisterVibrator(const std::function<void(const VibratorCall&)>& onVibrate) {
    auto& vm = JavaVm::Get();
    using Args = std::vector<JavaValue>;

    JavaClassDef effect;
    effect.name = kVibrationEffectClassName;
    effect.staticMethods["createWaveform"].push_back(
        {JavaType::Object, {JavaType::LongArray, JavaType::IntArray, JavaType::Int}, [](JavaInstance*, const Args& a) -> JavaValue {
             auto waveform = std::make_shared<JavaInstance>();
             waveform->className = kVibrationEffectClassName;
             // These names and value types are a contract with the Object overload of vibrate
             // below, which reads them back with std::get; a type that differs would throw
             // std::bad_variant_access.
             waveform->fields = {{"timings", a[0]}, {"amplitudes", a[1]}, {"repeat", a[2]}};
             return waveform;
         }});
    vm.RegisterClass(std::move(effect));

    JavaClassDef vibrator;
    vibrator.name = kVibratorClassName;
    auto& vibrate = vibrator.methods["vibrate"];
    // The form is left at its default, Duration, and repeat stays -1.
    vibrate.push_back({JavaType::Void, {JavaType::Long}, [onVibrate](JavaInstance*, const Args& a) {
                           VibratorCall call;
                           call.milliseconds = std::get<int64_t>(a[0]);
                           return Record(onVibrate, std::move(call));
                       }});
    vibrate.push_back({JavaType::Void, {JavaType::Object}, [onVibrate](JavaInstance*, const Args& a) {
                           const JavaRef& waveform = std::get<JavaRef>(a[0]);
                           // A null reference and an object of another class raise the same Java
                           // exception, before its fields are read.
                           if (!waveform || waveform->className != kVibrationEffectClassName)
                               throw JavaException("java.lang.NullPointerException", "no vibration effect",
                                                   "android.os.SystemVibrator.vibrate(SystemVibrator.java)");
                           VibratorCall call;
                           call.form = VibratorCall::Form::Effect;
                           call.timings = std::get<std::vector<int64_t>>(waveform->fields["timings"]);
                           call.amplitudes = std::get<std::vector<int32_t>>(waveform->fields["amplitudes"]);
                           call.repeat = std::get<int32_t>(waveform->fields["repeat"]);
                           return Record(onVibrate, std::move(call));
                       }});
    // Shares the name "vibrate" with the two overloads above and is told apart by its parameter
    // types. The amplitudes stay empty in this form.
    vibrate.push_back({JavaType::Void, {JavaType::LongArray, JavaType::Int}, [onVibrate](JavaInstance*, const Args& a) {
                           VibratorCall call;
                           call.form = VibratorCall::Form::Pattern;
                           call.timings = std::get<std::vector<int64_t>>(a[0]);
                           call.repeat = std::get<int32_t>(a[1]);
                           return Record(onVibrate, std::move(call));
                       }});
    vm.RegisterClass(std::move(vibrator));
}

}  // namespace

void RegisterHostApplication(const HostApplicationFacts& facts, std::function<void(const VibratorCall&)> onVibrate) {
    auto& vm = JavaVm::Get();

    JavaClassDef activity;
    activity.name = kHostActivityClassName;
    activity.staticFields["notchHeight"] = facts.notchHeight;
    // Copied to a local so that the body does not hold a reference to facts, which may be gone
    // when Java code asks. It is independent of the static field, so the two heights can differ.
    const int32_t measured = facts.measuredNotchHeight;
    activity.methods["getNotchHeight"].push_back(
        {JavaType::Int, {}, [measured](JavaInstance*, const std::vector<JavaValue>&) -> JavaValue { return measured; }});
    activity.methods["getSystemService"].push_back(
        {JavaType::Object, {JavaType::String}, [](JavaInstance*, const std::vector<JavaValue>& args) -> JavaValue {
             // The argument is an optional string, so a null name compares unequal and gets a null
             // reference, just like an unknown service. Each successful request makes a new
             // instance.
             if (std::get<std::optional<std::string>>(args[0]) != "vibrator") return JavaRef();
             auto vibrator = std::make_shared<JavaInstance>();
             vibrator->className = kVibratorClassName;
             return vibrator;
         }});
    vm.RegisterClass(std::move(activity));
    RegisterVibrator(onVibrate);

    JavaClassDef player;
    player.name = kPlayerClassName;
    JavaRef current;
    // Without an activity the static field still exists but holds a null reference, so a lookup
    // finds null rather than a missing field.
    if (facts.hasCurrentActivity) {
        current = std::make_shared<JavaInstance>();
        current->className = kHostActivityClassName;
    }
    player.staticFields["currentActivity"] = current;
    vm.RegisterClass(std::move(player));

    JavaClassDef utils;
    utils.name = kUtilsClassName;
    // The body does nothing but must be set: an empty function would mean that the class has no
    // public no-argument constructor.
    utils.constructor = [](JavaInstance&) {};
    utils.staticMethods["NotchScreen"].push_back(
        {JavaType::Void, {}, [](JavaInstance*, const std::vector<JavaValue>&) -> JavaValue { return std::monostate{}; }});
    vm.RegisterClass(std::move(utils));
}

}  // namespace engine::java
