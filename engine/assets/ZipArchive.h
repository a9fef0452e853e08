#pragma once
// Zip archives through libzip: reading entries of an archive on disk or in memory, and writing
// a new archive. Bundles and package archives are both zip files.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct zip;

namespace engine {

// An entry's declared size decides what a read may allocate, so an archive opens only when every
// entry declares a size within the cap and within what its compressed bytes can give; a read
// never yields more than the declared size. `failure`, when given, receives why an archive
// does not open or an entry does not read.
class ZipReader {
public:
    // None when the archive is missing, not a zip file or holds an entry it refuses.
    static std::unique_ptr<ZipReader> OpenFile(const std::string& path, std::string* failure = nullptr);
    static std::unique_ptr<ZipReader> OpenMemory(std::vector<uint8_t> bytes, std::string* failure = nullptr);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool Has(const std::string& entry) const;
    // The entry's bytes; none when the archive has no such entry or it does not read (damaged
    // data, a checksum that does not match, more or fewer bytes than declared).
    std::optional<std::vector<uint8_t>> Read(const std::string& entry, std::string* failure = nullptr) const;
    std::vector<std::string> Names() const;

    // Largest size an entry may declare: 256 MiB by default. A setting.
    static uint64_t GetMaxEntrySize();
    static void SetMaxEntrySize(uint64_t bytes);

private:
    static std::unique_ptr<ZipReader> Checked(zip* archive, std::vector<uint8_t> bytes, std::string* failure);
    ZipReader(zip* archive, std::vector<uint8_t> bytes) : archive_(archive), bytes_(std::move(bytes)) {}
    zip* archive_;
    std::vector<uint8_t> bytes_;  // backing store of an archive opened from memory
};

// Builds an archive at a path; the file appears only at Commit, written beside and renamed.
class ZipWriter {
public:
    explicit ZipWriter(std::string path);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    void Add(const std::string& entry, std::vector<uint8_t> bytes);
    void Add(const std::string& entry, const std::string& text) { Add(entry, std::vector<uint8_t>(text.begin(), text.end())); }
    // Raises IOException when the archive cannot be written.
    void Commit();

private:
    std::string path_;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> entries_;
};

}  // namespace engine
