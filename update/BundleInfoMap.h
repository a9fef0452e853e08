#pragma once
// A catalogue: bundle file name to its shared record, iterated in the order in which names were
// first added. Nothing removes an entry; putting a record under a known name keeps its place.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "update/GFileBundleInfo.h"

namespace Rare {

class BundleInfoMap {
public:
    // Null when the name is unknown.
    GFileBundleInfoPtr Find(const std::string& name) const {
        auto it = records_.find(name);
        return it == records_.end() ? nullptr : it->second;
    }
    bool Contains(const std::string& name) const { return records_.count(name) != 0; }
    // Stores `info` itself under `name`, replacing any object held there.
    void Put(const std::string& name, GFileBundleInfoPtr info) {
        auto [it, added] = records_.insert_or_assign(name, std::move(info));
        if (added) order_.push_back(it->first);
    }
    size_t Count() const { return order_.size(); }

    // Visits every record in catalogue order; records added meanwhile are not visited.
    template <class F>
    void ForEach(F&& f) const {
        for (size_t i = 0, n = order_.size(); i < n; ++i) {
            GFileBundleInfoPtr record = records_.at(order_[i]);
            f(record);
        }
    }
    std::vector<GFileBundleInfoPtr> Records() const {
        std::vector<GFileBundleInfoPtr> out;
        out.reserve(order_.size());
        ForEach([&](const GFileBundleInfoPtr& r) { out.push_back(r); });
        return out;
    }
    const std::vector<std::string>& Names() const {
        return order_;
    }

private:
    std::unordered_map<std::string, GFileBundleInfoPtr> records_;
    std::vector<std::string> order_;
};

using BundleInfoMapPtr = std::shared_ptr<BundleInfoMap>;

}  // namespace Rare
