#pragma once
// Durable file writes off the main thread, on a few writer threads: a write puts the bytes in a
// synced temporary file beside its target, renames it over the target and syncs the folder; a
// move renames files one after the other and syncs their folders; a removal unlinks a file.
//
// Threading: every public call is made on the main thread. The jobs run on the writer threads;
// their completions run on the main thread, inside Poll, never on a writer thread. Jobs run in
// no set order among themselves: a caller that needs one job after another submits the second
// from the first's completion. For each target path the content submitted last wins: a write or
// move that an earlier-submitted job finishes after leaves the newer content in place (the older
// one is dropped and reports success), and WriteNow is ordered the same way.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class DurableWriter {
public:
    // error is empty on success.
    using Done = std::function<void(const std::string& error)>;

    explicit DurableWriter(size_t threads = 4);
    // Waits for the jobs already submitted to finish; their completions are not run.
    ~DurableWriter();
    DurableWriter(const DurableWriter&) = delete;
    DurableWriter& operator=(const DurableWriter&) = delete;

    void Write(std::string path, std::vector<uint8_t> bytes, Done done);
    // Each (from, to) in order; a missing source is skipped. Stops at the first failure.
    void Move(std::vector<std::pair<std::string, std::string>> moves, Done done);
    void Remove(std::string path, Done done);
    // A durable write on the calling thread; raises IOException.
    void WriteNow(const std::string& path, const uint8_t* data, size_t size);

    // Runs the completions of the jobs that have finished.
    void Poll();
    // Jobs submitted whose completion has not run yet.
    size_t Pending() const { return pending_; }

private:
    struct Job {
        enum class Kind { Write, Move, Remove } kind;
        std::vector<std::pair<std::string, std::string>> paths;  // (target, "") or (from, to)
        std::vector<uint8_t> bytes;
        std::vector<uint64_t> generations;  // per target, as submitted
        Done done;
        std::string error;
    };
    void Submit(Job job);
    uint64_t NextGeneration(const std::string& target);
    // Renames `from` over `to` (an empty `from` removes `to`) unless a newer job owns `to`, in
    // which case `from` is dropped; the check and the rename are one step against other jobs.
    void Place(const std::string& from, const std::string& to, uint64_t generation);
    void Run(Job& job);
    void WorkerLoop();

    std::vector<std::thread> threads_;
    size_t threadCount_;
    size_t pending_ = 0;  // main thread
    std::mutex mutex_;  // queue_, finished_, newest_, generation_, stopping_
    std::mutex placeMutex_;  // one rename at a time, checked against newest_
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<Job> finished_;
    std::unordered_map<std::string, uint64_t> newest_;  // target -> generation submitted last
    uint64_t generation_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
