#pragma once
// The per-frame dispatcher: two ordered lists of ticker registrations, each served once a pass,
// optionally at an interval of game-time milliseconds. Tickers may add and remove tickers,
// themselves included, during a pass: the walk re-reads the count and removal only clears the
// entry, which the pass's final sweep drops. A failing ticker is logged and the pass goes on.
// Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "kernel/tick/ITicker.h"

class TickRunner : public engine::Object {
public:
    // One registration.
    struct TickVO {
        std::shared_ptr<ITicker> ticker;
        std::shared_ptr<ITicker> lateTicker;
        int32_t delayMSTime = -1;
        uint32_t lastMSTimeStamp = 0;
    };

    // The process-wide instance; the first call creates it without lists.
    static std::shared_ptr<TickRunner> GetInstance();

    void Init();
    void AddTicker(std::shared_ptr<ITicker> ticker, int32_t delayMSTime = -1);
    void AddLateTicker(std::shared_ptr<ITicker> ticker, int32_t delayMSTime = -1);
    bool HasTicker(const std::shared_ptr<ITicker>& ticker) const;
    bool HasLateTicker(const std::shared_ptr<ITicker>& ticker) const;
    void RemoveTicker(const std::shared_ptr<ITicker>& ticker);
    void RemoveLateTicker(const std::shared_ptr<ITicker>& ticker);
    void Update();
    void LateUpdate();

    // Entries of a list, cleared ones included (tests); none before Init.
    size_t TickerEntryCount() const { return _tickerList ? _tickerList->size() : 0; }
    size_t LateTickerEntryCount() const { return _lateTickerList ? _lateTickerList->size() : 0; }

private:
    using Field = std::shared_ptr<ITicker> TickVO::*;
    static std::vector<TickVO>& ListOrThrow(std::optional<std::vector<TickVO>>& list);
    static TickVO* Find(std::vector<TickVO>& list, Field field, const ITicker* ticker);
    static void Add(std::optional<std::vector<TickVO>>& list, Field field, std::shared_ptr<ITicker> ticker, int32_t delay);
    static bool Has(const std::optional<std::vector<TickVO>>& list, Field field, const ITicker* ticker);
    static void Remove(std::optional<std::vector<TickVO>>& list, Field field, const ITicker* ticker,
                       std::vector<std::shared_ptr<ITicker>>& parked);
    template <std::shared_ptr<ITicker> TickVO::*field, void (ITicker::*op)()>
    static void Pass(std::vector<TickVO>& list, std::vector<std::shared_ptr<ITicker>>& parked);
    static void Sweep(std::vector<TickVO>& list, Field field, std::vector<std::shared_ptr<ITicker>>& parked);

    std::optional<std::vector<TickVO>> _tickerList;
    std::optional<std::vector<TickVO>> _lateTickerList;
    // Removed tickers, held until their list's next sweep: a ticker that drops its last other
    // holder while it runs stays alive through its call.
    std::vector<std::shared_ptr<ITicker>> _parked;
    std::vector<std::shared_ptr<ITicker>> _lateParked;
};
