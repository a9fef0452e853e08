/*
 * Reads whole files into memory, replaces files through a renamed temporary, and takes path text
 * apart. ReadText builds on ReadBytes and turns UTF-16 into UTF-8. WriteText and Copy end in
 * WriteBytes, which runs WriteTemporaryBeside and then ReplaceWith, so a target is swapped only
 * once its new bytes are synced. InterruptedWriteProcess parses the names WriteTemporaryBeside
 * makes, so the two must change together. The helpers from Combine on work on text alone and do
 * not touch the disk.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Exception.h"

namespace fs = std::filesystem;

namespace engine::files {

Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileNotFoundException("Could not find file \"" + path + "\"");
    // A folder opens too; its end offset is no length.
    std::error_code ec;
    if (fs::is_directory(path, ec)) throw IOException("Could not read file \"" + path + "\": it is a folder");
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure, so the sign is checked before the value becomes a size.
    auto size = in.tellg();
    if (size < 0) throw IOException("Could not read file \"" + path + "\"");
    in.seekg(0);
    Bytes out(static_cast<size_t>(size));
    // An empty file skips the read. A file that shrank since it was measured makes the read fall
    // short, which throws.
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) throw IOException("Could not read file \"" + path + "\"");
    return out;
}

// Appends one code point as one to four bytes: the lead byte holds the top bits, each later byte
// six more. 0x20AC becomes E2 82 AC. Surrogates are not checked here, so the caller must resolve
// them first.
static void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) out += char(cp);
    else if (cp < 0x800) { out += char(0xC0 | (cp >> 6)); out += char(0x80 | (cp & 0x3F)); }
    else if (cp < 0x10000) { out += char(0xE0 | (cp >> 12)); out += char(0x80 | ((cp >> 6) & 0x3F)); out += char(0x80 | (cp & 0x3F)); }
    else { out += char(0xF0 | (cp >> 18)); out += char(0x80 | ((cp >> 12) & 0x3F)); out += char(0x80 | ((cp >> 6) & 0x3F)); out += char(0x80 | (cp & 0x3F)); }
}

static std::string DecodeUtf16(const Bytes& b, size_t start, bool little) {
    std::string out;
    auto unit = [&](size_t i) -> uint32_t { return little ? (b[i] | (b[i + 1] << 8)) : ((b[i] << 8) | b[i + 1]); };
    // Stops when fewer than two bytes are left, so an odd last byte is dropped.
    for (size_t i = start; i + 1 < b.size(); i += 2) {
        uint32_t u = unit(i);
        // A high surrogate counts only with a whole low one after it: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600.
        if (u >= 0xD800 && u < 0xDC00 && i + 3 < b.size()) {
            uint32_t lo = unit(i + 2);
            if (lo >= 0xDC00 && lo < 0xE000) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
                i += 2;
                continue;
            }
        }
        // A surrogate without its partner becomes U+FFFD, which keeps the output valid UTF-8.
        AppendUtf8(out, (u >= 0xD800 && u < 0xE000) ? 0xFFFD : u);
    }
    return out;
}

std::string ReadText(const std::string& path) {
    Bytes b = ReadBytes(path);
    if (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) return std::string(b.begin() + 3, b.end());
    if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) return DecodeUtf16(b, 2, true);
    if (b.size() >= 2 && b[0] == 0xFE && b[1] == 0xFF) return DecodeUtf16(b, 2, false);
    return std::string(b.begin(), b.end());
}

namespace {

constexpr std::string_view kTemporarySuffix = ".qmtmp";

[[noreturn]] void ThrowWriteError(const std::string& path, const char* what, int err) {
    throw IOException("Could not " + std::string(what) + " file \"" + path + "\": " + std::strerror(err));
}

}  // namespace

std::string WriteTemporaryBeside(const std::string& path, const uint8_t* data, size_t size) {
    static std::atomic<unsigned> counter{0};
    // The process id keeps processes apart and the counter keeps threads and repeated writes
    // apart. Staying in the target's folder keeps the later rename within one directory, since
    // rename cannot cross file systems.
    const std::string tmp = path + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + std::string(kTemporarySuffix);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowWriteError(path, "write", errno);
    size_t done = 0;
    while (done < size) {
        // write may take fewer bytes than asked, so the loop goes on from done; an interrupted
        // call is simply repeated.
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved first, because close and unlink may overwrite errno.
            int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            ThrowWriteError(path, "write", err);
        }
        done += static_cast<size_t>(n);
    }
    // The data must reach the disk before the caller renames the file; otherwise a crash could
    // leave the target's name on incomplete contents.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        ThrowWriteError(path, "write", err);
    }
    return tmp;
}

// rename swaps the name in one step, so whoever opens path gets either the old file or the whole
// new one.
void ReplaceWith(const std::string& from, const std::string& path) {
    if (::rename(from.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(from.c_str());
        ThrowWriteError(path, "replace", err);
    }
}

void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) ThrowWriteError(dir, "sync the folder of", errno);
    const int rc = ::fsync(fd);
    const int err = errno;
    ::close(fd);
    if (rc != 0) ThrowWriteError(dir, "sync the folder of", err);
}

// Reads the name from its end, because the target's own name may hold dots and dashes:
// "save-1.json.4711-0.qmtmp" loses the suffix, the last dash ends the process id, the dot before
// it starts it, and the result is 4711.
std::optional<long> InterruptedWriteProcess(std::string_view fileName) {
    if (fileName.size() <= kTemporarySuffix.size() || fileName.substr(fileName.size() - kTemporarySuffix.size()) != kTemporarySuffix)
        return std::nullopt;
    std::string_view rest = fileName.substr(0, fileName.size() - kTemporarySuffix.size());
    const size_t dash = rest.rfind('-');
    const size_t dot = rest.rfind('.', dash == std::string_view::npos ? 0 : dash);
    // The target name, process id and counter must each have at least one character; dot == 0
    // would mean an empty target name.
    if (dash == std::string_view::npos || dot == std::string_view::npos || dot == 0 || dot + 1 >= dash || dash + 1 >= rest.size())
        return std::nullopt;
    auto digits = [](std::string_view t) { return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }); };
    const std::string_view pid = rest.substr(dot + 1, dash - dot - 1);
    // Nine digits fit a 32-bit long, so stol below cannot go out of range.
    if (!digits(pid) || !digits(rest.substr(dash + 1)) || pid.size() > 9) return std::nullopt;
    return std::stol(std::string(pid));
}

// Leaves the folder unsynced; a writer that needs the rename itself to last calls SyncDirectory
// afterwards.
void WriteBytes(const std::string& path, const uint8_t* data, size_t size) { ReplaceWith(WriteTemporaryBeside(path, data, size), path); }

void WriteText(const std::string& path, std::string_view text) {
    WriteBytes(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}
bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}
bool DirectoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}
bool Delete(const std::string& path) {
    std::error_code ec;
    bool removed = fs::remove(path, ec);
    if (ec) throw IOException("Could not delete \"" + path + "\": " + ec.message());
    return removed;
}
void Copy(const std::string& from, const std::string& to, bool overwrite) {
    if (!overwrite && Exists(to)) throw IOException("The file \"" + to + "\" already exists.");
    // The source is read completely before the target is replaced, so both may be the same file.
    Bytes b = ReadBytes(from);
    WriteBytes(to, b);
}
void CreateDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // An error does not matter if the folder is there in the end, for example because another
    // process made it meanwhile.
    if (ec && !DirectoryExists(path)) throw IOException("Could not create directory \"" + path + "\": " + ec.message());
}
int64_t FileSize(const std::string& path) {
    std::error_code ec;
    auto s = fs::file_size(path, ec);
    return ec ? -1 : static_cast<int64_t>(s);
}
std::vector<std::string> ListFiles(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    // A folder that cannot be opened yields an end iterator, and so an empty list.
    for (auto& e : fs::directory_iterator(dir, ec))
        if (e.is_regular_file()) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string Combine(std::string_view a, std::string_view b) {
    if (a.empty()) return std::string(b);
    if (b.empty()) return std::string(a);
    // A rooted second part replaces the first: "a" and "/b" give "/b".
    if (b.front() == '/') return std::string(b);
    std::string out(a);
    if (out.back() != '/' && out.back() != '\\') out += '/';
    out += b;
    return out;
}
std::string FileName(std::string_view path) {
    auto p = path.find_last_of("/\\");
    return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}
std::string DirectoryName(std::string_view path) {
    auto p = path.find_last_of("/\\");
    return p == std::string_view::npos ? std::string() : std::string(path.substr(0, p));
}
std::string WithoutExtension(std::string_view name) {
    auto slash = name.find_last_of("/\\");
    auto dot = name.find_last_of('.');
    // A dot before the last separator belongs to a folder: "v1.2/readme" has no extension. Only
    // the last one is cut, so "x.tar.gz" gives "x.tar". Extension uses the same test, so the two
    // results joined give the name back.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return std::string(name);
    return std::string(name.substr(0, dot));
}
std::string Extension(std::string_view name) {
    auto slash = name.find_last_of("/\\");
    auto dot = name.find_last_of('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    return std::string(name.substr(dot));
}

bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // drive-rooted
    return true;
}

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    size_t start = 0;
    while (true) {
        size_t end = path.find_first_of("/\\", start);
        std::string_view part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Doubled and trailing separators fail here too, since "a//b" and "a/" contain an empty
        // part.
        if (!IsPlainName(part)) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

}  // namespace engine::files
