#include "engine/tcp/TcpIoThreads.h"

namespace engine {

std::shared_ptr<TcpIoThreads> TcpIoThreads::Shared() {
    // One thread: it runs each completion itself as it wakes from the poll. With a second one,
    // completions were handed over to it, one more thread wake on every message's way; they
    // are short and serialised per connection anyway.
    static std::shared_ptr<TcpIoThreads> pool = std::make_shared<TcpIoThreads>(1);
    return pool;
}

TcpIoThreads::TcpIoThreads(int threadCount)
    : context_(std::make_shared<asio::io_context>(threadCount)), work_(asio::make_work_guard(*context_)) {
    for (int i = 0; i < threadCount; ++i) {
        threads_.emplace_back([context = context_] { context->run(); });
    }
}

TcpIoThreads::~TcpIoThreads() {
    work_.reset();
    context_->stop();
    for (auto& t : threads_) {
        if (t.get_id() == std::this_thread::get_id()) {
            t.detach();  // released from inside a completion: that thread ends by itself
        } else {
            t.join();
        }
    }
}

}  // namespace engine
