/*
 * Calls registered tickers in list order, one list for the frame pass and one for the late pass.
 * Both lists share the same helpers, which receive a pointer to member saying which field of an
 * entry holds the ticker. Init must run before tickers are added, queried or removed, since those
 * calls throw without lists, while Update and LateUpdate then do nothing. A removed ticker passes
 * from its entry to a parking vector and is released by the sweep that ends the next pass.
 */
#include "kernel/tick/TickRunner.h"

#include <algorithm>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/ResetSlot.h"
#include "kernel/tick/GameTime.h"

std::shared_ptr<TickRunner> TickRunner::GetInstance() {
    static engine::ResetSlot<std::shared_ptr<TickRunner>> instance([] { return std::make_shared<TickRunner>(); });
    return *instance;
}

void TickRunner::Init() {
    // An existing list is kept, so calling Init again drops no registrations.
    if (!_tickerList) _tickerList.emplace();
    if (!_lateTickerList) _lateTickerList.emplace();
}

std::vector<TickRunner::TickVO>& TickRunner::ListOrThrow(std::optional<std::vector<TickVO>>& list) {
    if (!list) throw engine::NullReferenceException();
    return *list;
}

// The returned pointer is valid only until the list grows, so use it before anything else is
// appended.
TickRunner::TickVO* TickRunner::Find(std::vector<TickVO>& list, Field field, const ITicker* ticker) {
    for (auto& e : list)
        if ((e.*field).get() == ticker) return &e;
    return nullptr;
}

// Adding a listed ticker again updates its entry in place: it keeps its position, takes the new
// delay and restarts its interval. Added at 1000 ms with delay 500 and again at 1400, it is due at
// 1900, not 1500.
void TickRunner::Add(std::optional<std::vector<TickVO>>& list, Field field, std::shared_ptr<ITicker> ticker, int32_t delay) {
    auto& l = ListOrThrow(list);
    if (!ticker) return;  // a null registration would serve nothing
    TickVO* e = Find(l, field, ticker.get());
    if (!e) e = &l.emplace_back();
    e->delayMSTime = delay;
    e->*field = std::move(ticker);
    e->lastMSTimeStamp = kernel_time::GameTimeMs();
}

bool TickRunner::Has(const std::optional<std::vector<TickVO>>& list, Field field, const ITicker* ticker) {
    if (!list) throw engine::NullReferenceException();
    // Cleared entries hold null, so without this check a null ticker would match one of them.
    if (!ticker) return false;
    return std::any_of(list->begin(), list->end(), [&](const TickVO& e) { return (e.*field).get() == ticker; });
}

void TickRunner::Remove(std::optional<std::vector<TickVO>>& list, Field field, const ITicker* ticker,
                        std::vector<std::shared_ptr<ITicker>>& parked) {
    auto& l = ListOrThrow(list);
    if (!ticker) return;
    // The move leaves null in the entry without shifting its neighbours, so the index of a pass in
    // progress stays correct.
    for (auto& e : l)
        if ((e.*field).get() == ticker) parked.push_back(std::move(e.*field));
}

void TickRunner::AddTicker(std::shared_ptr<ITicker> ticker, int32_t delayMSTime) {
    Add(_tickerList, &TickVO::ticker, std::move(ticker), delayMSTime);
}
void TickRunner::AddLateTicker(std::shared_ptr<ITicker> ticker, int32_t delayMSTime) {
    Add(_lateTickerList, &TickVO::lateTicker, std::move(ticker), delayMSTime);
}
bool TickRunner::HasTicker(const std::shared_ptr<ITicker>& ticker) const { return Has(_tickerList, &TickVO::ticker, ticker.get()); }
bool TickRunner::HasLateTicker(const std::shared_ptr<ITicker>& ticker) const {
    return Has(_lateTickerList, &TickVO::lateTicker, ticker.get());
}
// Outside a pass the ticker stays referenced until the next Update, although HasTicker already
// answers false.
void TickRunner::RemoveTicker(const std::shared_ptr<ITicker>& ticker) {
    Remove(_tickerList, &TickVO::ticker, ticker.get(), _parked);
}
void TickRunner::RemoveLateTicker(const std::shared_ptr<ITicker>& ticker) {
    Remove(_lateTickerList, &TickVO::lateTicker, ticker.get(), _lateParked);
}

void TickRunner::Update() {
    if (_tickerList) Pass<&TickVO::ticker, &ITicker::OnTick>(*_tickerList, _parked);
}
void TickRunner::LateUpdate() {
    if (_lateTickerList) Pass<&TickVO::lateTicker, &ITicker::OnLateTick>(*_lateTickerList, _lateParked);
}

template <std::shared_ptr<ITicker> TickRunner::TickVO::*field, void (ITicker::*op)()>
void TickRunner::Pass(std::vector<TickVO>& list, std::vector<std::shared_ptr<ITicker>>& parked) {
    const uint32_t now = kernel_time::GameTimeMs();
    // Index walk with the count re-read every step: entries appended during the pass are
    // reached in it. The list may grow while a ticker runs, so no reference is kept across calls.
    for (size_t i = 0; i < list.size(); ++i) {
        ITicker* t = (list[i].*field).get();
        if (!t) continue;
        const int32_t delay = list[i].delayMSTime;
        if (delay < 0) {
            // Served every pass; its stamp is never read (adding again restamps it).
            try {
                (t->*op)();
            } catch (const std::exception& e) {
                engine::log::Exception(e, "ticker failed");
            }
            continue;
        }
        // Unsigned subtraction survives the clock's wrap at 32 bits: a stamp of 4294967290 and a
        // now of 10 give 16 ms elapsed, so a delay of 100 still waits. A delay of 0 is due at
        // every pass.
        if (static_cast<int64_t>(static_cast<uint32_t>(now - list[i].lastMSTimeStamp)) < static_cast<int64_t>(delay)) continue;
        try {
            (t->*op)();
            // Stamping the pass time means lateness is not made up: with delay 100, a stamp of 0
            // and passes at 70, 140, 210 and 280, the ticker runs at 140 and 280.
            list[i].lastMSTimeStamp = now;
        } catch (const std::exception& e) {
            // One failing ticker must not starve the ones behind it; it stays due.
            engine::log::Exception(e, "ticker failed");
        }
    }
    Sweep(list, field, parked);
}

void TickRunner::Sweep(std::vector<TickVO>& list, Field field, std::vector<std::shared_ptr<ITicker>>& parked) {
    std::erase_if(list, [field](const TickVO& e) { return !(e.*field); });
    if (parked.empty()) return;
    // Released tickers die after the list is consistent again: a destructor may unregister.
    std::vector<std::shared_ptr<ITicker>> released;
    // The swap leaves parked empty and usable, so a ticker removed by one of these destructors
    // waits there for the next sweep.
    released.swap(parked);
}
