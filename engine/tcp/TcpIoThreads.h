#pragma once
// The pool of I/O threads that runs every socket completion. Started on first use; every socket
// holds it by shared_ptr, so it outlives the sockets whatever order statics are destroyed in.
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

class TcpIoThreads {
public:
    static std::shared_ptr<TcpIoThreads> Shared();

    explicit TcpIoThreads(int threadCount);
    ~TcpIoThreads();
    TcpIoThreads(const TcpIoThreads&) = delete;
    TcpIoThreads& operator=(const TcpIoThreads&) = delete;

    asio::io_context& Context() { return *context_; }

private:
    // Shared with the threads: the last socket may be released inside a completion, and then
    // the context must live on until that thread has left run().
    std::shared_ptr<asio::io_context> context_;
    asio::executor_work_guard<asio::io_context::executor_type> work_;
    std::vector<std::thread> threads_;
};

}  // namespace engine
