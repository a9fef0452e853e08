/*
 * Reads and writes zip archives through libzip, distrusting the sizes that entries declare. Both
 * ways of opening end in Checked, which vets each entry before a reader is handed out; Read vets
 * its entry again and then holds the data to the declared size. Reading reports failure by an
 * empty result and an optional message, while writing throws IOException. ZipWriter only gathers
 * entries until Commit, which writes a temporary file and renames it over the target.
 */
#include "engine/assets/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/core/Exception.h"

namespace engine {

namespace {
constexpr time_t kFixedTime = 1577836800;  // 2020-01-01 00:00 UTC
}

namespace {
// DEFLATE cannot expand a byte to more than about 1032: a larger declared size is a lie.
constexpr uint64_t kMaxDeflateRatio = 1032;
constexpr size_t kReadChunk = 64 * 1024;

// One limit for all readers, 256 MiB unless changed. It is consulted at each check, so a new value
// also applies to readers already open.
uint64_t& MaxEntrySize() {
    static uint64_t max = 256ull << 20;
    return max;
}

void SetFailure(std::string* failure, std::string text) {
    if (failure) *failure = std::move(text);
}

// Why an entry's declared size cannot be trusted; "" when it can.
std::string RefusedSize(const zip_stat_t& st) {
    // libzip flags in valid which members it filled in; the others must not be relied on.
    const std::string name = st.valid & ZIP_STAT_NAME ? st.name : "?";
    if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE)) return "entry '" + name + "' declares no size";
    if (st.size > MaxEntrySize())
        return "entry '" + name + "' declares " + std::to_string(st.size) + " bytes, more than the " + std::to_string(MaxEntrySize()) +
               " an entry may hold";
    const bool stored = (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_STORE;
    const bool deflated = (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_DEFLATE;
    // Dividing avoids the overflow that multiplying comp_size could cause. With 100 compressed
    // bytes, 103200 declared bytes give 100 and pass, while 104232 give 101 and are refused.
    // Entries of other methods meet only the general limit.
    if ((stored && st.size > st.comp_size) || (deflated && st.size / kMaxDeflateRatio > st.comp_size))
        return "entry '" + name + "' declares " + std::to_string(st.size) + " bytes, more than its " + std::to_string(st.comp_size) +
               " compressed bytes can give";
    return {};
}
}  // namespace

uint64_t ZipReader::GetMaxEntrySize() { return MaxEntrySize(); }
void ZipReader::SetMaxEntrySize(uint64_t bytes) { MaxEntrySize() = bytes; }

// The reader takes over the archive first, so each early return closes it through the destructor.
// A single refused entry refuses the whole archive.
std::unique_ptr<ZipReader> ZipReader::Checked(zip* z, std::vector<uint8_t> bytes, std::string* failure) {
    std::unique_ptr<ZipReader> reader(new ZipReader(z, std::move(bytes)));
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0) {
            SetFailure(failure, "entry " + std::to_string(i) + " has no readable record");
            return nullptr;
        }
        if (std::string why = RefusedSize(st); !why.empty()) {
            SetFailure(failure, std::move(why));
            return nullptr;
        }
    }
    return reader;
}

std::unique_ptr<ZipReader> ZipReader::OpenFile(const std::string& path, std::string* failure) {
    int err = 0;
    zip* z = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (!z) {
        SetFailure(failure, "not a readable zip archive");
        return nullptr;
    }
    return Checked(z, {}, failure);
}

std::unique_ptr<ZipReader> ZipReader::OpenMemory(std::vector<uint8_t> bytes, std::string* failure) {
    zip_error_t error;
    zip_error_init(&error);
    // The source reads straight from our vector, which the reader keeps alive.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!src) {
        zip_error_fini(&error);
        SetFailure(failure, "not a readable zip archive");
        return nullptr;
    }
    zip* z = zip_open_from_source(src, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!z) {
        // A failed open leaves the source with the caller; after a successful one it belongs to
        // the archive.
        zip_source_free(src);
        SetFailure(failure, "not a readable zip archive");
        return nullptr;
    }
    // Moving a vector hands over its buffer, so the address libzip was given stays valid. A copy
    // would leave it pointing at freed memory.
    return Checked(z, std::move(bytes), failure);
}

ZipReader::~ZipReader() {
    // Discarding closes without writing anything back.
    if (archive_) zip_discard(archive_);
}

bool ZipReader::Has(const std::string& entry) const { return zip_name_locate(archive_, entry.c_str(), 0) >= 0; }

std::optional<std::vector<uint8_t>> ZipReader::Read(const std::string& entry, std::string* failure) const {
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(archive_, entry.c_str(), 0, &st) != 0) {
        SetFailure(failure, "no entry '" + entry + "'");
        return std::nullopt;
    }
    // Checked has passed this entry already, but the limit may have been lowered since.
    if (std::string why = RefusedSize(st); !why.empty()) {
        SetFailure(failure, std::move(why));
        return std::nullopt;
    }
    // The deleter closes the entry on every way out, including the error returns below.
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> f(zip_fopen(archive_, entry.c_str(), 0), zip_fclose);
    if (!f) {
        SetFailure(failure, "entry '" + entry + "' does not open: " + zip_strerror(archive_));
        return std::nullopt;
    }
    auto broken = [&](const std::string& what) {
        SetFailure(failure, "entry '" + entry + "' " + what);
        return std::nullopt;
    };
    // In chunks up to the declared size; the read past it must find the end, which is also where
    // the checksum is checked.
    std::vector<uint8_t> out;
    while (out.size() < st.size) {
        // The buffer grows by at most one chunk ahead of the data, so a big declared size alone
        // claims little memory. An entry of 150000 bytes asks for 65536, 65536 and then 18928, if
        // each read is filled.
        const size_t want = static_cast<size_t>(std::min<uint64_t>(kReadChunk, st.size - out.size()));
        const size_t have = out.size();
        out.resize(have + want);
        const zip_int64_t got = zip_fread(f.get(), out.data() + have, want);
        if (got < 0) return broken(std::string("is damaged: ") + zip_file_strerror(f.get()));
        // A read may return less than asked. Shrinking to what arrived keeps size() a count of
        // real bytes, on which the loop and the next offset depend.
        out.resize(have + static_cast<size_t>(got));
        // Without this exit an entry that ends early would keep the loop running forever.
        if (got == 0) return broken("ends after " + std::to_string(out.size()) + " of its " + std::to_string(st.size) + " bytes");
    }
    // For an entry of declared size 0 the loop does not run, and this is the only read.
    uint8_t extra = 0;
    const zip_int64_t past = zip_fread(f.get(), &extra, 1);
    if (past < 0) return broken(std::string("is damaged: ") + zip_file_strerror(f.get()));
    if (past > 0) return broken("holds more than its declared " + std::to_string(st.size) + " bytes");
    return out;
}

std::vector<std::string> ZipReader::Names() const {
    std::vector<std::string> names;
    zip_int64_t n = zip_get_num_entries(archive_, 0);
    // Entries whose name libzip cannot give are skipped, so the list may be shorter than the entry
    // count.
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0)) names.emplace_back(name);
    return names;
}

ZipWriter::ZipWriter(std::string path) : path_(std::move(path)) {}
ZipWriter::~ZipWriter() = default;

void ZipWriter::Add(const std::string& entry, std::vector<uint8_t> bytes) { entries_.emplace_back(entry, std::move(bytes)); }

// The target is untouched until the rename, so an archive already there survives a failure while
// the new one is built.
void ZipWriter::Commit() {
    std::string tmp = path_ + ".tmp";
    std::remove(tmp.c_str());
    int err = 0;
    zip* z = zip_open(tmp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) throw IOException("Could not create archive \"" + path_ + "\"");
    for (auto& [name, bytes] : entries_) {
        // The source borrows the bytes, and libzip reads them only in zip_close, so entries_ must
        // stay unchanged until then.
        zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        // A name added twice keeps its later content.
        zip_int64_t index = src ? zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive owns the source only once the add succeeds, so here it is freed by hand.
            if (src) zip_source_free(src);
            zip_discard(z);
            throw IOException("Could not add \"" + name + "\" to archive \"" + path_ + "\"");
        }
        // A fixed time keeps archives of the same content byte-identical, so their hashes are.
        zip_file_set_mtime(z, static_cast<zip_uint64_t>(index), kFixedTime, 0);
    }
    // The data is compressed and written here. A failed close leaves the archive open, hence the
    // discard.
    if (zip_close(z) != 0) {
        zip_discard(z);
        std::remove(tmp.c_str());
        throw IOException("Could not write archive \"" + path_ + "\"");
    }
    std::error_code ec;
    // The temporary file sits beside the target, so the rename stays in one folder. The error_code
    // form lets a failure surface as IOException like the others.
    std::filesystem::rename(tmp, path_, ec);
    if (ec) throw IOException("Could not write archive \"" + path_ + "\": " + ec.message());
}

}  // namespace engine
