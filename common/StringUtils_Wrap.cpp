/*
 * Describes StringUtils to the script engine, binding its four static conversions directly under
 * their C++ names, along with a constructor that takes no arguments.
 */
#include "common/CommonBindings.h"

#include "common/StringUtils.h"
#include "engine/script/BindingBuilder.h"

namespace StaticBindings {

engine::TypeBindingInfo StringUtils_Wrap::GetRegisterInfo() {
    return engine::BindingBuilder<StringUtils>()
        .Constructor(engine::Overloads<StringUtils()>())
        .StaticMethod("GBK2UTF8", &StringUtils::GBK2UTF8)
        .StaticMethod("UTF82GBK", &StringUtils::UTF82GBK)
        .StaticMethod("I2UTF8", &StringUtils::I2UTF8)
        .StaticMethod("UTF82I", &StringUtils::UTF82I)
        .Build();
}

}  // namespace StaticBindings
