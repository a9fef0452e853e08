#pragma once
// The script side of the environment's start: console, CommonJS require, the `native`
// namespace tree and the helpers the type builder calls.
namespace engine::bootstrap {

// A function expression taking the host object and returning the helper object.
extern const char* const kSource;

}  // namespace engine::bootstrap
