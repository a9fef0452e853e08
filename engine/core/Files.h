#pragma once
// File helpers. Writes go to a temporary file beside the target that is renamed over it, so a
// crash or a failed write never leaves half a file. Failures raise IOException unless a
// function says it returns false.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

using Bytes = std::vector<uint8_t>;

Bytes ReadBytes(const std::string& path);
// Text with a byte-order mark decodes by it (UTF-8, UTF-16 LE/BE); otherwise UTF-8.
std::string ReadText(const std::string& path);
void WriteBytes(const std::string& path, const uint8_t* data, size_t size);
inline void WriteBytes(const std::string& path, const Bytes& b) { WriteBytes(path, b.data(), b.size()); }
// The steps of a durable write, for writers that place the steps themselves: the bytes in a
// synced temporary file beside `path` (returned), then renamed over `path` (the temporary file
// is removed when that fails), then the folder synced so that the rename itself lasts.
std::string WriteTemporaryBeside(const std::string& path, const uint8_t* data, size_t size);
void ReplaceWith(const std::string& from, const std::string& path);
void SyncDirectory(const std::string& dir);
// The process that left this temporary file of an interrupted write ("NAME.PID-N.qmtmp"), or
// none when the name is not such a file.
std::optional<long> InterruptedWriteProcess(std::string_view fileName);
// UTF-8 without a byte-order mark.
void WriteText(const std::string& path, std::string_view text);

bool Exists(const std::string& path);           // file or directory
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
bool Delete(const std::string& path);           // false when nothing was there
void Copy(const std::string& from, const std::string& to, bool overwrite = true);
void CreateDirectory(const std::string& path);  // with parents; fine when it exists
int64_t FileSize(const std::string& path);      // -1 when missing
std::vector<std::string> ListFiles(const std::string& dir);  // plain names, sorted

// Path text helpers (forward slashes).
std::string Combine(std::string_view a, std::string_view b);
std::string FileName(std::string_view path);
std::string DirectoryName(std::string_view path);
std::string WithoutExtension(std::string_view name);
std::string Extension(std::string_view name);  // with the dot, "" when none

// A name that comes from outside (catalogue, server, script) may become a path only when it is
// a single plain component: not empty, not "." or "..", no separator, no NUL, not rooted.
bool IsPlainName(std::string_view name);
// A relative path whose every component is a plain name (for sub-paths a caller allows).
bool IsSafeRelativePath(std::string_view path);

}  // namespace engine::files
