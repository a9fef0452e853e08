/*
 * Builds the script bindings for the sprite animation types and their frame-duration data. Each
 * GetRegisterInfo chains one builder whose strings are the names scripts use, so a C++ member can
 * be renamed freely while a changed string breaks the scripts. The sprite bindings form a chain
 * through Base, and the two data types stand alone.
 */
#include "hud/HudBindings.h"

#include "engine/script/BindingBuilder.h"
#include "hud/AnimateFrameData.h"
#include "hud/AnimateFrameInfo.h"
#include "hud/AnimateSprite.h"
#include "hud/FaceAnimateSprite.h"

namespace StaticBindings {

engine::TypeBindingInfo Rare_AnimateSprite_Wrap::GetRegisterInfo() {
    using T = Rare::AnimateSprite;
    // isPlaying gets a getter but no setter, so scripts can read it and not assign it. The other
    // properties route assignments through their setters.
    return engine::BindingBuilder<T>()
        .Base<engine::UIRawImage>()
        .Constructor(engine::Overloads<T()>())
        .Method("Play", &T::Play)
        .Method("Stop", &T::Stop)
        .Method("PlayFrame", &T::PlayFrame)
        .Method("PlayNextFrame", &T::PlayNextFrame)
        .Method("ClearUV", &T::ClearUV)
        .Property("atlasInfo", &T::atlasInfo, &T::SetAtlasInfo)
        .Property("frameRate", &T::frameRate, &T::SetFrameRate)
        .Property("isPlaying", &T::isPlaying)
        .Property("loop", &T::loop, &T::SetLoop)
        .Property("interval", &T::interval, &T::SetInterval)
        .Field("autoSize", &T::autoSize)
        .Build();
}

engine::TypeBindingInfo Rare_FaceAnimateSprite_Wrap::GetRegisterInfo() {
    using T = Rare::FaceAnimateSprite;
    // AnimateSprite as the base brings in its playback members, so just the face fields are added.
    return engine::BindingBuilder<T>()
        .Base<Rare::AnimateSprite>()
        .Constructor(engine::Overloads<T()>())
        .Field("faceName", &T::faceName)
        .Field("frameData", &T::frameData)
        .Field("offsetX", &T::offsetX)
        .Field("offsetY", &T::offsetY)
        .Build();
}

engine::TypeBindingInfo AnimateFrameData_Wrap::GetRegisterInfo() {
    using T = AnimateFrameData;
    return engine::BindingBuilder<T>()
        .Constructor(engine::Overloads<T()>())
        .Method("GetFrameInfoByName", &T::GetFrameInfoByName)
        .StaticField("SCRIPTABLE_PATH", &T::SCRIPTABLE_PATH)
        .Field("frameInfoList", &T::frameInfoList)
        .Build();
}

engine::TypeBindingInfo AnimateFrameInfo_Wrap::GetRegisterInfo() {
    using T = AnimateFrameInfo;
    // The registered constructor takes both the name and the duration.
    return engine::BindingBuilder<T>()
        .Constructor(engine::Overloads<T(std::string, float)>())
        .Field("name", &T::name)
        .Field("duration", &T::duration)
        .Build();
}

}  // namespace StaticBindings
