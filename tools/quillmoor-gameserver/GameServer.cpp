/*
 * Runs an echo server on asio. Accept makes a Session for each connection; its Read collects
 * bytes, Take cuts them into packets, Answer checks one and builds the echo, and Queue and Pump
 * send the echoes in order. The handlers of pending operations own a Session, so it goes once no
 * read or write is outstanding. Sessions share the options, the key and the random engine without
 * a lock, which holds only while a single thread runs the context.
 */
#include "tools/quillmoor-gameserver/GameServer.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <array>
#include <deque>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/ByteArray.h"
#include "net/GSocketDefine.h"

namespace quillmoor::gameserver {

using asio::ip::tcp;
using Bytes = std::vector<uint8_t>;

namespace {

constexpr size_t kHead = GSocketDefine::MSG_HEAD_SIZE;

// Big-endian: 00 00 01 02 gives 258. A first byte of 0x80 or more comes out negative, which Take
// refuses as a length.
int32_t Int32At(const uint8_t* p) {
    return static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]));
}

void PutInt32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

}  // namespace

struct GameServer::Impl {
    Options options;
    engine::ByteArrayPtr key;  // a copy: the server may run on a thread of its own
    asio::io_context context{1};
    // Keeps run() from returning when no operation is pending, until Stop releases it.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(context);
    tcp::acceptor acceptor{context};
    std::minstd_rand random{std::random_device{}()};
    std::thread thread;

    struct Session : std::enable_shared_from_this<Session> {
        Session(Impl& s, tcp::socket sock) : server(s), socket(std::move(sock)) {}
        Impl& server;
        tcp::socket socket;
        std::array<uint8_t, 8192> buffer{};
        Bytes pending;
        std::deque<Bytes> outbox;
        bool writing = false;

        void Read() {
            // The handler's self keeps the session and its buffer alive until the read ends. The
            // next read starts only after Take has copied the bytes out, since both use the same
            // buffer.
            socket.async_read_some(asio::buffer(buffer), [self = shared_from_this()](std::error_code ec, size_t n) {
                if (ec) {
                    self->server.Report("client left: " + ec.message());
                    return;
                }
                if (self->Take(n)) self->Read();
            });
        }

        // Cuts whole packets out of what arrived and answers each; false when the client was
        // dropped for a bad length.
        bool Take(size_t n) {
            pending.insert(pending.end(), buffer.begin(), buffer.begin() + n);
            // With 40 bytes pending and a first body of 10, that packet takes 16 + 10 = 26; the 14
            // left are short of a header and wait for the next read.
            size_t at = 0;
            while (pending.size() - at >= kHead) {
                int32_t length = Int32At(&pending[at + GSocketDefine::MSG_CONTENT_COMPRESS_SIZE_POS]);
                // The sign is tested before the cast to size_t below, where -1 would become a huge
                // length that never arrives in full.
                if (length < 0 || length > server.options.maxBodyLength) {
                    server.Report("client dropped: body length " + std::to_string(length) + " out of range");
                    std::error_code ignored;
                    socket.close(ignored);
                    return false;
                }
                if (pending.size() - at - kHead < size_t(length)) break;
                Answer(&pending[at], size_t(length));
                at += kHead + size_t(length);
            }
            pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(at));
            return true;
        }

        void Answer(const uint8_t* packet, size_t length) {
            // Clients put the plain body's length at offset 8 as well; anything else is a
            // compressed, scrambled body, which only bodies beyond any accepted length get.
            if (Int32At(packet + GSocketDefine::MSG_CONTENT_SIZE_POS) != int32_t(length)) {
                server.Report("packet dropped: compressed bodies are not served");
                return;
            }
            const uint8_t* x = packet + GSocketDefine::MSG_ID_POS;  // id, sequence number, body
            // The checksum covers 4 + length bytes from the id on: 14 for a body of 10.
            int len = static_cast<int>(4 + length);
            if (server.key && GSocketDefine::CheckSum(packet[6], x, len, *server.key) != packet[7]) {
                server.Report("packet dropped: bad checksum");
                return;
            }
            Bytes reply(kHead + length);
            reply[0] = 0x52;
            reply[1] = 0xFA;
            PutInt32(&reply[2], uint32_t(length));
            uint8_t seed = static_cast<uint8_t>(std::uniform_int_distribution<int>(0, 254)(server.random));
            reply[6] = seed;
            reply[7] = server.key ? uint8_t(GSocketDefine::CheckSum(seed, x, len, *server.key)) : 0;
            // Offset 8 stays 0: the body is plain.
            std::copy(x, x + 4 + length, reply.begin() + GSocketDefine::MSG_ID_POS);
            Queue(std::move(reply));
        }

        // One async_write may send in several pieces, so a second started before it ends could mix
        // the bytes of two packets; the writing flag keeps it to one. push_back leaves the deque's
        // other elements in place, so the buffer being sent stays valid.
        void Queue(Bytes bytes) {
            outbox.push_back(std::move(bytes));
            if (!writing) Pump();
        }
        void Pump() {
            if (outbox.empty()) {
                writing = false;
                return;
            }
            writing = true;
            asio::async_write(socket, asio::buffer(outbox.front()), [self = shared_from_this()](std::error_code ec, size_t) {
                self->outbox.pop_front();
                if (ec) {
                    self->outbox.clear();
                    self->writing = false;
                    return;
                }
                self->Pump();
            });
        }
    };

    void Report(const std::string& line) {
        if (options.report) options.report(line);
    }

    void Accept() {
        acceptor.async_accept([this](std::error_code ec, tcp::socket s) {
            if (ec) return;  // closed by Stop
            std::error_code ignored;
            s.set_option(tcp::no_delay(true), ignored);
            // A peer that is already gone yields a default endpoint here, not an exception out of
            // the handler.
            auto remote = s.remote_endpoint(ignored);
            Report("client came: " + remote.address().to_string() + ":" + std::to_string(remote.port()));
            std::make_shared<Session>(*this, std::move(s))->Read();
            Accept();
        });
    }
};

GameServer::GameServer(Options options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    if (!impl_->options.keyTableFile.empty()) {
        GSocketDefine::LoadKeyTable(impl_->options.keyTableFile);
        impl_->key = engine::ByteArray::Make(GSocketDefine::GetEncryptKey()->Vector());
    }
    tcp::endpoint local(asio::ip::make_address_v4("127.0.0.1"), static_cast<uint16_t>(impl_->options.port));
    auto& a = impl_->acceptor;
    a.open(local.protocol());
    // Has to precede bind; it lets a restarted server take a port whose old connections are still
    // winding down.
    a.set_option(tcp::acceptor::reuse_address(true));
    a.bind(local);
    a.listen();
    impl_->Accept();
}

GameServer::~GameServer() {
    Stop();
    // The thread uses impl_, so it has to finish before the members go; a std::thread destroyed
    // while joinable also ends the program.
    if (impl_->thread.joinable()) impl_->thread.join();
}

int GameServer::Port() const { return impl_->acceptor.local_endpoint().port(); }

void GameServer::Run() { impl_->context.run(); }

// Call it once: assigning to a std::thread that is still joinable ends the program.
void GameServer::Start() {
    impl_->thread = std::thread([this] { Run(); });
}

// Makes Run return without waiting for connected clients, so answers still queued may go unsent.
// The context is never restarted, so a stopped server cannot serve again. The destructor calls
// this too, after an explicit Stop as well.
void GameServer::Stop() {
    asio::post(impl_->context, [impl = impl_.get()] {
        std::error_code ignored;
        impl->acceptor.close(ignored);
    });
    impl_->work.reset();
    impl_->context.stop();
}

}  // namespace quillmoor::gameserver
