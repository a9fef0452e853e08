#pragma once
// A catalogue: bundle file name to its shared record, iterated in the order in which names were
// first added. Nothing removes an entry; putting a record under a known name keeps its place.
// An engine object, so that scripts hold the live map by reference.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "update/GFileBundleInfo.h"

namespace Rare {

class BundleInfoMap : public engine::Object {
public:
    // Null when the name is unknown.
    GFileBundleInfoPtr Find(const std::string& name) const {
        auto it = index_.find(name);
        return it == index_.end() ? nullptr : records_[it->second];
    }
    bool Contains(const std::string& name) const { return index_.count(name) != 0; }
    // Stores `info` itself under `name`, replacing any object held there.
    void Put(const std::string& name, GFileBundleInfoPtr info) {
        auto [it, added] = index_.try_emplace(name, records_.size());
        if (added) {
            names_.push_back(name);
            records_.push_back(std::move(info));
        } else {
            records_[it->second] = std::move(info);
        }
    }
    size_t Count() const { return records_.size(); }

    // Visits every record in catalogue order; records added meanwhile are not visited.
    template <class F>
    void ForEach(F&& f) const {
        for (size_t i = 0, n = records_.size(); i < n; ++i) {
            GFileBundleInfoPtr record = records_[i];  // f may replace the entry
            f(record);
        }
    }
    const std::vector<GFileBundleInfoPtr>& Records() const { return records_; }
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::unordered_map<std::string, size_t> index_;
    std::vector<std::string> names_;
    std::vector<GFileBundleInfoPtr> records_;
};

using BundleInfoMapPtr = std::shared_ptr<BundleInfoMap>;

}  // namespace Rare
