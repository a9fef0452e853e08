#pragma once
// The catalogue manager's durable writes: they run on the engine's writer threads, and their
// completions come back on the main thread from this ticker, which is on the tick list only
// while jobs are outstanding. Main thread only; the writer threads never touch this object.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/DurableWriter.h"
#include "engine/core/Object.h"
#include "kernel/tick/ITicker.h"

namespace Rare {

class DataFolderWriter : public engine::Object, public ITicker {
public:
    using Done = engine::DurableWriter::Done;

    void Write(std::string path, std::vector<uint8_t> bytes, Done done);
    void Move(std::vector<std::pair<std::string, std::string>> moves, Done done);
    void Remove(std::string path, Done done);
    // On the calling thread, ordered with the jobs above; raises IOException.
    void WriteNow(const std::string& path, const std::string& text);

    void OnTick() override;
    void OnLateTick() override {}

private:
    void Listen();

    engine::DurableWriter writer_;
};

}  // namespace Rare
