/*
 * Gives scene tests an empty player world and a component that writes each hook it receives as one
 * line of text. A test passes the address of the fixture's journal to its recorders, steps the
 * player and compares the whole journal, which checks the order of hooks across objects as well as
 * their presence. Journals are usually cleared after setup so that creation hooks do not appear in
 * the comparison.
 */
#pragma once
// A fresh world per test, and a component that records its hooks into a shared journal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Player.h"
#include "engine/scene/SceneObject.h"

namespace scenetest {

using Journal = std::vector<std::string>;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Player::Get().Reset(); }
    // The journal is a member of the fixture and outlives this call, so hooks that run during the
    // reset can still write through a recorder's raw pointer.
    void TearDown() override { engine::Player::Get().Reset(); }
    engine::Player& player = engine::Player::Get();
    Journal journal;
};

// Records every hook as "<label>:<hook>".
class Recorder : public engine::SceneComponent {
public:
    Recorder() = default;
    Recorder(Journal* j, std::string label) : journal_(j), label_(std::move(label)) {}
    void OnCreated() override { Note("OnCreated"); }
    void OnEnabled() override { Note("OnEnabled"); }
    void OnStarted() override { Note("OnStarted"); }
    void OnFrame() override { Note("OnFrame"); }
    void OnLateFrame() override { Note("OnLateFrame"); }
    void OnPhysicsStep() override {
        // Left out by default, so that exact journals do not depend on how many physics steps a
        // frame happens to take.
        if (physics) Note("OnPhysicsStep");
    }
    void OnDisabled() override { Note("OnDisabled"); }
    void OnDestroyed() override { Note("OnDestroyed"); }
    void OnAppQuit() override { Note("OnAppQuit"); }
    void Note(const std::string& what) {
        // A recorder built without arguments has no journal and drops its notes.
        if (journal_) journal_->push_back(label_ + ":" + what);
    }
    // The clone writes to the same journal under a marked label: a clone of "a" notes as "a'", and
    // a clone of that as "a''". The physics flag is not carried over.
    void CopyFieldsTo(engine::SceneComponent& clone) const override {
        auto& r = static_cast<Recorder&>(clone);
        r.journal_ = journal_;
        r.label_ = label_ + "'";
    }

    Journal* journal_ = nullptr;
    std::string label_;
    bool physics = false;  // physics steps are noted only on request
};

}  // namespace scenetest
