// Feeds arbitrary bytes to the bundle reader as a downloaded bundle: the zip archive, its
// entries' declared sizes, the index and every payload it lists. Whatever the bytes, the
// reader must refuse or read without allocating more than the entry cap, and a payload read
// must never yield more bytes than the cap. An input whose first byte is odd is not taken as
// an archive but builds one (an index text and a payload, cut from the input), whose bytes
// the input's last bytes then overwrite in pairs of position and value: so the fuzzer reaches
// the index and the size checks without having to find the zip format itself.
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/ZipArchive.h"
#include "engine/core/Exception.h"
#include "engine/core/Files.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes BuiltArchive(const uint8_t* data, size_t size) {
    if (size < 3) return {};
    const size_t indexLength = std::min<size_t>(size - 3, static_cast<size_t>(data[1] | data[2] << 8));
    const uint8_t* rest = data + 3 + indexLength;
    const size_t restSize = size - 3 - indexLength;
    const size_t patches = std::min<size_t>(restSize / 3, 8);
    const size_t payloadSize = restSize - patches * 3;
    // The archive writer works on files: a memory-backed folder keeps it quick.
    static const std::string path = std::string(engine::files::DirectoryExists("/dev/shm") ? "/dev/shm" : "/tmp") + "/qm_bundle_fuzz_" +
                                    std::to_string(::getpid()) + ".ab";
    engine::ZipWriter writer(path);
    writer.Add("index.json", std::string(reinterpret_cast<const char*>(data + 3), indexLength));
    writer.Add("assets/a", Bytes(rest, rest + payloadSize));
    writer.Commit();
    Bytes zip = engine::files::ReadBytes(path);
    std::remove(path.c_str());
    for (const uint8_t* p = rest + payloadSize; p + 3 <= rest + restSize; p += 3)
        if (!zip.empty()) zip[(p[0] | p[1] << 8) % zip.size()] = p[2];
    return zip;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A small cap keeps runs fast; the cap itself is what is under test.
    engine::ZipReader::SetMaxEntrySize(1 << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes bytes = size > 0 && (data[0] & 1) ? BuiltArchive(data, size) : Bytes(data, data + size);
    if (auto zip = engine::ZipReader::OpenMemory(bytes)) {
        for (const std::string& name : zip->Names())
            if (auto entry = zip->Read(name); entry && entry->size() > engine::ZipReader::GetMaxEntrySize()) __builtin_trap();
    }
    auto bundle = engine::AssetBundle::LoadFromMemory(std::move(bytes), "fuzz.ab");
    if (!bundle) return 0;
    for (const auto& a : bundle->assets()) {
        try {
            if (bundle->Payload(a.path).size() > engine::ZipReader::GetMaxEntrySize()) __builtin_trap();
        } catch (const engine::IOException&) {
        }
    }
    bundle->Unload(true);
    return 0;
}
