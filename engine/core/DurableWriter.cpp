/*
 * Runs file jobs on worker threads and hands their results back to the polling thread. Submit
 * stamps each target with a generation and queues the job; a worker runs it and moves it to
 * finished_, and Poll calls its completion. Place compares the stamp with the newest one for that
 * target just before touching it, so submission order decides the final content whichever worker
 * finishes first. WriteNow takes a stamp from the same counter but does its work on the calling
 * thread.
 */
#include "engine/core/DurableWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>

#include "engine/core/Exception.h"
#include "engine/core/Files.h"
#include "engine/core/Runtime.h"

namespace engine {

// Zero becomes one, because with no worker a queued job would never run.
DurableWriter::DurableWriter(size_t threads) : threadCount_(threads == 0 ? 1 : threads) {}

DurableWriter::~DurableWriter() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Workers leave only when the queue is empty, so these joins wait for queued jobs too.
    for (auto& t : threads_) t.join();
}

uint64_t DurableWriter::NextGeneration(const std::string& target) {
    std::lock_guard<std::mutex> lock(mutex_);
    return newest_[target] = ++generation_;
}

void DurableWriter::Submit(Job job) {
    ++pending_;
    // Counted before the job is queued: a worker could otherwise call End first, which is ignored
    // at zero, and the count would then stay one too high.
    Runtime::Get().background.Begin();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Stamped at submission, not when run. If two writes to one path get 5 and 6 and the
        // second lands first, the first finds 6 in newest_ and is dropped.
        for (const auto& [from, to] : job.paths) {
            if (job.kind == Job::Kind::Move) job.generations.push_back(newest_[to] = ++generation_);
            else job.generations.push_back(newest_[from] = ++generation_);
        }
        queue_.push_back(std::move(job));
        // Threads start with the first jobs, one per job, up to the set number.
        if (threads_.size() < threadCount_) threads_.emplace_back([this] { WorkerLoop(); });
    }
    wake_.notify_one();
}

void DurableWriter::Write(std::string path, std::vector<uint8_t> bytes, Done done) {
    Job job{Job::Kind::Write, {{std::move(path), std::string()}}, std::move(bytes), {}, std::move(done), {}};
    Submit(std::move(job));
}

void DurableWriter::Move(std::vector<std::pair<std::string, std::string>> moves, Done done) {
    Job job{Job::Kind::Move, std::move(moves), {}, {}, std::move(done), {}};
    Submit(std::move(job));
}

void DurableWriter::Remove(std::string path, Done done) {
    Job job{Job::Kind::Remove, {{std::move(path), std::string()}}, {}, {}, std::move(done), {}};
    Submit(std::move(job));
}

void DurableWriter::Place(const std::string& from, const std::string& to, uint64_t generation) {
    // Held through the rename so that no other job can land between check and rename. mutex_ is
    // held only for the lookup, so submitting never waits for the disk.
    std::lock_guard<std::mutex> place(placeMutex_);
    bool newest;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        newest = newest_[to] == generation;
    }
    if (!newest) {
        if (!from.empty()) ::unlink(from.c_str());  // a newer job of `to` has landed or will land
        return;
    }
    if (!from.empty()) {
        // A file that is already absent (ENOENT) counts as removed.
        files::ReplaceWith(from, to);
    } else if (::unlink(to.c_str()) != 0 && errno != ENOENT) {
        throw IOException("Could not delete \"" + to + "\": " + std::strerror(errno));
    }
}

void DurableWriter::WriteNow(const std::string& path, const uint8_t* data, size_t size) {
    const uint64_t generation = NextGeneration(path);
    Place(files::WriteTemporaryBeside(path, data, size), path, generation);
    files::SyncDirectory(files::DirectoryName(path));
}

void DurableWriter::Run(Job& job) {
    try {
        std::set<std::string> folders;
        for (size_t i = 0; i < job.paths.size(); ++i) {
            const auto& [first, second] = job.paths[i];
            switch (job.kind) {
                case Job::Kind::Write:
                    Place(files::WriteTemporaryBeside(first, job.bytes.data(), job.bytes.size()), first, job.generations[i]);
                    folders.insert(files::DirectoryName(first));
                    break;
                case Job::Kind::Move:
                    // `continue` goes to the next pair, so a skipped move adds no folder to sync.
                    if (!files::FileExists(first)) continue;
                    Place(first, second, job.generations[i]);
                    folders.insert(files::DirectoryName(second));
                    break;
                case Job::Kind::Remove:
                    Place({}, first, job.generations[i]);
                    folders.insert(files::DirectoryName(first));
                    break;
            }
        }
        // The set makes a folder shared by several moves sync once, after all its renames.
        for (const auto& folder : folders) files::SyncDirectory(folder);
    } catch (const Exception& e) {
        job.error = e.Message();
        // An empty error means success to the completion, so a failure needs some text.
        if (job.error.empty()) job.error = "write failed";
    }
    // Frees the content now, as the job may wait in finished_ until the next Poll; assigning an
    // empty list alone can keep the capacity.
    job.bytes = {};
    job.bytes.shrink_to_fit();
}

void DurableWriter::WorkerLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and every submitted job has run
        Job job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        Run(job);
        lock.lock();
        finished_.push_back(std::move(job));
        // Called after the job is in finished_, so once the background count is idle, Poll finds
        // it.
        Runtime::Get().background.End();
    }
}

void DurableWriter::Poll() {
    std::vector<Job> done;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (finished_.empty()) return;
        // Taking the list out lets completions run without the lock, so they can submit further
        // jobs.
        done.swap(finished_);
    }
    for (auto& job : done) {
        --pending_;
        if (job.done) job.done(job.error);
    }
}

}  // namespace engine
