/*
 * Joins a folder and a relative name, testing the name first so that a refused one throws before
 * any path is formed.
 */
#include "common/UserFileName.h"

#include "engine/core/Exception.h"
#include "engine/core/Files.h"

namespace common_detail {

std::string PathInside(const std::string& folder, const std::string& name) {
    if (!engine::files::IsSafeRelativePath(name))
        throw engine::ArgumentException("The file name \"" + name + "\" must stay inside its folder.");
    return engine::files::Combine(folder, name);
}

}  // namespace common_detail
