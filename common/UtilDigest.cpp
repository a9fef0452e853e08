// Util's MD5 digests of texts and files.
#include "common/Util.h"
#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/text/Encoding.h"
#include "engine/text/Md5.h"

namespace DOVoruruvod {

// An absent text throws, while an empty one is hashed like any other.
std::string Util::md5(const std::optional<std::string>& source) {
    if (!source) throw engine::ArgumentNullException("Value cannot be null. (Parameter 's')");
    return engine::text::Md5Hex(engine::text::Encode(*source, engine::text::Charset::Utf8));
}

std::string Util::md5file(const std::string& file) {
    try {
        // Thrown inside the try, so a directory reaches the caller through the same wrapping as a
        // failed read.
        if (engine::files::DirectoryExists(file)) throw engine::IOException("\"" + file + "\" is a directory.");
        return engine::text::Md5Hex(engine::files::ReadBytes(file));
    } catch (const std::exception& e) {
        // The original exception type is lost here and its text alone survives, so callers cannot
        // tell a directory from a read failure by type.
        throw engine::Exception("md5file() fail, error:" + std::string(e.what()));
    }
}

}  // namespace DOVoruruvod
