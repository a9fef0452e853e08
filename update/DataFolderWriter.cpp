/*
 * Passes file jobs to the engine's durable writer and joins the tick list after queuing each one.
 * Every tick then polls the writer for finished jobs, until none is pending.
 */
#include "update/DataFolderWriter.h"

#include "kernel/tick/TickRunner.h"

namespace Rare {

// Needs this object to be held by a std::shared_ptr, because the tick list is given a shared
// pointer to it.
void DataFolderWriter::Listen() {
    // AddTicker keeps one entry per ticker.
    TickRunner::GetInstance()->AddTicker(std::static_pointer_cast<DataFolderWriter>(shared_from_this()), -1);
}

void DataFolderWriter::Write(std::string path, std::vector<uint8_t> bytes, Done done) {
    writer_.Write(std::move(path), std::move(bytes), std::move(done));
    Listen();
}

void DataFolderWriter::Move(std::vector<std::pair<std::string, std::string>> moves, Done done) {
    writer_.Move(std::move(moves), std::move(done));
    Listen();
}

void DataFolderWriter::Remove(std::string path, Done done) {
    writer_.Remove(std::move(path), std::move(done));
    Listen();
}

void DataFolderWriter::WriteNow(const std::string& path, const std::string& text) {
    writer_.WriteNow(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

void DataFolderWriter::OnTick() {
    writer_.Poll();
    // Counted after the poll, so a job that a completion has just queued keeps the ticker listed.
    if (writer_.Pending() == 0) TickRunner::GetInstance()->RemoveTicker(std::static_pointer_cast<DataFolderWriter>(shared_from_this()));
}

}  // namespace Rare
