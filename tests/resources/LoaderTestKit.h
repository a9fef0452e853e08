#pragma once
// Drives loaders the way frames do: game time moves on, the tick list runs a pass, and the
// HTTP client waits briefly for the network in between.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/http/HttpClient.h"
#include "kernel/tick/TickRunner.h"
#include "resources/GBaseLoader.h"

namespace loadertest {

class World : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Get().Reset();
        TickRunner::GetInstance()->Init();
    }
    // One frame: +16 ms of game time, a tick-list pass.
    void Frame() {
        time_ += 0.016f;
        engine::GameClock().SetTime(time_);
        TickRunner::GetInstance()->Update();
    }
    // Frames until done holds (with short network waits), at most 20 s of wall time.
    bool RunUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::http::HttpClient::Get().Wait(2);
            Frame();
        }
        return true;
    }
    bool Registered(const std::shared_ptr<GBaseLoader>& l) { return TickRunner::GetInstance()->HasTicker(l); }

    float time_ = 0;
};

// What a loader reported, in order: "progress", "complete", "error".
struct Reports {
    std::vector<std::string> events;
    void Attach(GBaseLoader& l) {
        l.OnLoadProgress += [this](std::shared_ptr<GBaseLoader>) { events.push_back("progress"); };
        l.OnLoadComplete += [this](std::shared_ptr<GBaseLoader>) { events.push_back("complete"); };
        l.OnLoadError += [this](std::shared_ptr<GBaseLoader>) { events.push_back("error"); };
    }
    size_t Count(const std::string& e) const { return static_cast<size_t>(std::count(events.begin(), events.end(), e)); }
    bool Ended() const { return Count("complete") + Count("error") > 0; }
};

}  // namespace loadertest
