#include "engine/assets/ZipArchive.h"

#include <zip.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/Exception.h"

namespace engine {

namespace {
constexpr time_t kFixedTime = 1577836800;  // 2020-01-01 00:00 UTC
}

std::unique_ptr<ZipReader> ZipReader::OpenFile(const std::string& path) {
    int err = 0;
    zip* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (!z) return nullptr;
    return std::unique_ptr<ZipReader>(new ZipReader(z, {}));
}

std::unique_ptr<ZipReader> ZipReader::OpenMemory(std::vector<uint8_t> bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The source reads straight from our vector, which the reader keeps alive.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!src) {
        zip_error_fini(&error);
        return nullptr;
    }
    zip* z = zip_open_from_source(src, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!z) {
        zip_source_free(src);
        return nullptr;
    }
    return std::unique_ptr<ZipReader>(new ZipReader(z, std::move(bytes)));
}

ZipReader::~ZipReader() {
    if (archive_) zip_discard(archive_);
}

bool ZipReader::Has(const std::string& entry) const { return zip_name_locate(archive_, entry.c_str(), 0) >= 0; }

std::optional<std::vector<uint8_t>> ZipReader::Read(const std::string& entry) const {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(archive_, entry.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return std::nullopt;
    zip_file_t* f = zip_fopen(archive_, entry.c_str(), 0);
    if (!f) return std::nullopt;
    std::vector<uint8_t> out(static_cast<size_t>(st.size));
    zip_int64_t got = out.empty() ? 0 : zip_fread(f, out.data(), out.size());
    zip_fclose(f);
    if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) return std::nullopt;
    return out;
}

std::vector<std::string> ZipReader::Names() const {
    std::vector<std::string> names;
    zip_int64_t n = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0)) names.emplace_back(name);
    return names;
}

ZipWriter::ZipWriter(std::string path) : path_(std::move(path)) {}
ZipWriter::~ZipWriter() = default;

void ZipWriter::Add(const std::string& entry, std::vector<uint8_t> bytes) { entries_.emplace_back(entry, std::move(bytes)); }

void ZipWriter::Commit() {
    std::string tmp = path_ + ".tmp";
    std::remove(tmp.c_str());
    int err = 0;
    zip* z = zip_open(tmp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) throw IOException("Could not create archive \"" + path_ + "\"");
    for (auto& [name, bytes] : entries_) {
        zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        zip_int64_t index = src ? zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (src) zip_source_free(src);
            zip_discard(z);
            throw IOException("Could not add \"" + name + "\" to archive \"" + path_ + "\"");
        }
        // A fixed time keeps archives of the same content byte-identical, so their hashes are.
        zip_file_set_mtime(z, static_cast<zip_uint64_t>(index), kFixedTime, 0);
    }
    if (zip_close(z) != 0) {
        zip_discard(z);
        std::remove(tmp.c_str());
        throw IOException("Could not write archive \"" + path_ + "\"");
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path_, ec);
    if (ec) throw IOException("Could not write archive \"" + path_ + "\": " + ec.message());
}

}  // namespace engine
