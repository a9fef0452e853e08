#pragma once
// A small pool of plain objects for native code: a stack of released elements with optional
// get and release callbacks. It never creates elements.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace DOVoruruvod {

template <class T>
class ObjectPool {
public:
    using Element = std::shared_ptr<T>;
    using Action = std::function<void(const Element&)>;

    ObjectPool(Action actionOnGet, Action actionOnRelease)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    int countAll() const { return countAll_; }
    int countActive() const { return countAll_ - countInactive(); }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }

    // InvalidOperationException on an empty pool.
    Element Get() {
        if (m_Stack.empty()) throw engine::InvalidOperationException("Stack empty.");
        Element e = std::move(m_Stack.back());
        m_Stack.pop_back();
        if (m_ActionOnGet) m_ActionOnGet(e);
        return e;
    }

    // A second release of the element on top is refused, so two users never get one object;
    // none or a destroyed engine object is refused before it can become a dead entry.
    void Release(const Element& element) {
        if (!element) throw engine::ArgumentNullException("Value cannot be null. (Parameter 'element')");
        if constexpr (std::is_base_of_v<engine::Object, T>)
            if (element->IsDestroyed()) throw engine::ArgumentException("The released object has been destroyed.");
        if (!m_Stack.empty() && m_Stack.back() == element) {
            engine::log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        m_Stack.push_back(element);
    }

private:
    std::vector<Element> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int countAll_ = 0;  // no operation counts: stays 0, as scripts have always seen it
};

}  // namespace DOVoruruvod
