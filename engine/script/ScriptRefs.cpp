/*
 * Protects a script value once, when a reference is built from it, and unprotects it when the last
 * copy sharing that cell goes, provided the environment is still alive.
 */
#include "engine/script/ScriptRefs.h"

#include "engine/script/JscExtras.h"

namespace engine {

ScriptValueRef::ScriptValueRef(std::shared_ptr<ScriptEnvLink> link, JSValueRef value) {
    if (!link || !link->alive || !value) return;
    JSValueProtect(link->ctx, value);
    cell_ = std::make_shared<Cell>();
    cell_->link = std::move(link);
    cell_->value = value;
}

ScriptValueRef::Cell::~Cell() {
    if (value && link && link->alive) JSValueUnprotect(link->ctx, value);
}

bool ScriptValueRef::SameAs(const ScriptValueRef& other) const {
    if (!cell_ || !other.cell_) return false;
    if (cell_ == other.cell_) return true;
    // JSValueIsStrictEqual takes one context, so references from different environments count as
    // unequal.
    if (!IsAlive() || cell_->link != other.cell_->link) return false;
    return JSValueIsStrictEqual(cell_->link->ctx, cell_->value, other.cell_->value);
}

}  // namespace engine
