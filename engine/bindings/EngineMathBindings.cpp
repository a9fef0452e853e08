// Bindings of the engine's value types, each moved across the bridge as a copy, and of the
// animation curve, held by reference.
#include "engine/bindings/EngineBindings.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

using engine::BindingBuilder;
using engine::Overloads;

engine::TypeBindingInfo engine_Vector2_Wrap::GetRegisterInfo() {
    using engine::Vector2;
    // CopyByValue marks the type in its register info; InitValueCopy below does the matching
    // registration in the environment, and the two belong together. The constructor has no
    // defaults, so a script passes both coordinates. Property takes accessor functions and Field
    // takes data members: magnitude, given a getter alone, cannot be assigned, while x and y can.
    return BindingBuilder<Vector2>()
        .CopyByValue()
        .Constructor(Overloads<Vector2(float, float)>())
        .Method("Set", &Vector2::Set)
        .Method("Normalize", &Vector2::Normalize)
        .StaticMethod("Dot", &Vector2::Dot)
        .StaticMethod("Distance", &Vector2::Distance)
        .StaticMethod("Lerp", &Vector2::Lerp)
        .StaticMethod("Angle", &Vector2::Angle)
        .Property("magnitude", &Vector2::magnitude)
        .Property("sqrMagnitude", &Vector2::sqrMagnitude)
        .Property("normalized", &Vector2::normalized)
        .StaticProperty("zero", &Vector2::zero)
        .StaticProperty("one", &Vector2::one)
        .Field("x", &Vector2::x)
        .Field("y", &Vector2::y)
        .Build();
}

// Keyed by the C++ type identity, not by the script name, so renaming the table entry does not
// affect it. BindVector2 calls it for each environment it binds.
void engine_Vector2_Wrap::InitValueCopy(engine::ScriptEnv& env) { env.RegisterValueCopy(typeid(engine::Vector2)); }

engine::TypeBindingInfo engine_Vector3_Wrap::GetRegisterInfo() {
    using engine::Vector3;
    // The one default stands for the last parameter, so Vector3(1, 2) gives (1, 2, 0). The cast
    // picks the Normalize that takes no arguments and returns nothing, because an overloaded name
    // alone gives the builder no single type to deduce. Scripts use that one to change a vector
    // and the normalized property to obtain a result.
    return BindingBuilder<Vector3>()
        .Constructor(Overloads<Vector3(float, float, float)>(engine::Defaults{0.0f}))
        .Method("Set", &Vector3::Set)
        .Method("Normalize", static_cast<void (Vector3::*)()>(&Vector3::Normalize))
        .StaticMethod("Dot", &Vector3::Dot)
        .StaticMethod("Cross", &Vector3::Cross)
        .StaticMethod("Distance", &Vector3::Distance)
        .StaticMethod("Lerp", &Vector3::Lerp)
        .Property("magnitude", &Vector3::magnitude)
        .Property("sqrMagnitude", &Vector3::sqrMagnitude)
        .Property("normalized", &Vector3::normalized)
        .StaticProperty("zero", &Vector3::zero)
        .StaticProperty("one", &Vector3::one)
        .StaticProperty("up", &Vector3::up)
        .Field("x", &Vector3::x)
        .Field("y", &Vector3::y)
        .Field("z", &Vector3::z)
        .Build();
}

engine::TypeBindingInfo engine_Vector4_Wrap::GetRegisterInfo() {
    using engine::Vector4;
    // Two defaults cover the last two parameters: Vector4(1, 2) gives (1, 2, 0, 0) and Vector4(1,
    // 2, 3) gives (1, 2, 3, 0).
    return BindingBuilder<Vector4>()
        .Constructor(Overloads<Vector4(float, float, float, float)>(engine::Defaults{0.0f, 0.0f}))
        .Property("magnitude", &Vector4::magnitude)
        .Field("x", &Vector4::x)
        .Field("y", &Vector4::y)
        .Field("z", &Vector4::z)
        .Field("w", &Vector4::w)
        .Build();
}

engine::TypeBindingInfo engine_Quaternion_Wrap::GetRegisterInfo() {
    using engine::Quaternion;
    using engine::Vector3;
    // Euler is registered twice under one script name, once for three floats and once for a
    // Vector3, so the arguments decide which runs. Each cast selects one C++ overload; the target
    // is a plain function pointer, not a member pointer, because Euler is static. The constructor
    // needs all four components.
    return BindingBuilder<Quaternion>()
        .Constructor(Overloads<Quaternion(float, float, float, float)>())
        .Method("Set", &Quaternion::Set)
        .StaticMethod("Euler", static_cast<Quaternion (*)(float, float, float)>(&Quaternion::Euler))
        .StaticMethod("Euler", static_cast<Quaternion (*)(Vector3)>(&Quaternion::Euler))
        .StaticMethod("AngleAxis", &Quaternion::AngleAxis)
        .StaticMethod("Inverse", &Quaternion::Inverse)
        .StaticMethod("Slerp", &Quaternion::Slerp)
        .StaticMethod("Lerp", &Quaternion::Lerp)
        .StaticMethod("Angle", &Quaternion::Angle)
        .Property("eulerAngles", &Quaternion::eulerAngles)
        .Property("normalized", &Quaternion::normalized)
        .StaticProperty("identity", &Quaternion::identity)
        .Field("x", &Quaternion::x)
        .Field("y", &Quaternion::y)
        .Field("z", &Quaternion::z)
        .Field("w", &Quaternion::w)
        .Build();
}

engine::TypeBindingInfo engine_Color_Wrap::GetRegisterInfo() {
    using engine::Color;
    // Alpha may be left out and is then 1: Color(1, 0, 0) gives (1, 0, 0, 1).
    return BindingBuilder<Color>()
        .Constructor(Overloads<Color(float, float, float, float)>(engine::Defaults{1.0f}))
        .StaticMethod("Lerp", &Color::Lerp)
        .StaticProperty("white", &Color::white)
        .StaticProperty("black", &Color::black)
        .StaticProperty("red", &Color::red)
        .StaticProperty("green", &Color::green)
        .StaticProperty("blue", &Color::blue)
        .StaticProperty("clear", &Color::clear)
        .Field("r", &Color::r)
        .Field("g", &Color::g)
        .Field("b", &Color::b)
        .Field("a", &Color::a)
        .Build();
}

engine::TypeBindingInfo engine_Rect_Wrap::GetRegisterInfo() {
    using engine::Rect;
    // xMin and yMin are written through the Rect's own setters, whereas x and y are stored
    // directly. xMax, yMax and center have getters only, so a script changes the far edges through
    // the other members, such as width and height.
    return BindingBuilder<Rect>()
        .Constructor(Overloads<Rect(float, float, float, float)>())
        .Method("Contains", &Rect::Contains)
        .Method("Overlaps", &Rect::Overlaps)
        .StaticMethod("MinMaxRect", &Rect::MinMaxRect)
        .Property("xMin", &Rect::xMin, &Rect::SetXMin)
        .Property("yMin", &Rect::yMin, &Rect::SetYMin)
        .Property("xMax", &Rect::xMax)
        .Property("yMax", &Rect::yMax)
        .Property("center", &Rect::center)
        .Field("x", &Rect::x)
        .Field("y", &Rect::y)
        .Field("width", &Rect::width)
        .Field("height", &Rect::height)
        .Build();
}

engine::TypeBindingInfo engine_Color32_Wrap::GetRegisterInfo() {
    using engine::Color32;
    // Unlike Color there is no default for alpha, so all four channels must be given; each is
    // stored in 8 bits, 0 to 255.
    return BindingBuilder<Color32>()
        .Constructor(Overloads<Color32(uint8_t, uint8_t, uint8_t, uint8_t)>())
        .Field("r", &Color32::r)
        .Field("g", &Color32::g)
        .Field("b", &Color32::b)
        .Field("a", &Color32::a)
        .Build();
}

engine::TypeBindingInfo engine_Keyframe_Wrap::GetRegisterInfo() {
    using engine::Keyframe;
    // Takes either two or four floats; no signature has three, so a key is made with both tangents
    // or with neither, and the tangent fields can be set afterwards.
    return BindingBuilder<Keyframe>()
        .Constructor(Overloads<Keyframe(float, float), Keyframe(float, float, float, float)>())
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent)
        .Build();
}

// Wrap modes cross as their numbers (Clamp 1, Loop 2, PingPong 4, ClampForever 8).
engine::TypeBindingInfo engine_AnimationCurve_Wrap::GetRegisterInfo() {
    using engine::AnimationCurve;
    using engine::Keyframe;
    // ParamArray gathers the constructor's arguments, so a script lists its keys one after
    // another, and the curve is created in a shared_ptr. Reading keys returns a copy: changing a
    // key in that list has no effect on Evaluate until the list is assigned back, which replaces
    // the whole set through SetKeys. To edit a key, read the list, change it and assign it.
    return BindingBuilder<AnimationCurve>()
        .ConstructWith([](engine::ParamArray<Keyframe> keys) { return std::make_shared<AnimationCurve>(std::move(keys)); })
        .Method("Evaluate", &AnimationCurve::Evaluate)
        .Property("keys", [](const AnimationCurve& c) { return c.keys(); }, [](AnimationCurve& c, std::vector<Keyframe> k) { c.SetKeys(std::move(k)); })
        .Property("length", &AnimationCurve::length)
        .Field("preWrapMode", &AnimationCurve::preWrapMode)
        .Field("postWrapMode", &AnimationCurve::postWrapMode)
        .Build();
}

}  // namespace StaticBindings
