/*
 * Implements the text dictionary and the helpers that create and fill collections. The helpers
 * check the shared pointer they are given before using it, so a none collection raises an
 * exception.
 */
#include "common/CollectionsHelper.h"

#include "engine/core/Exception.h"

void StringDictionary::Set(const std::string& key, const std::string& value) {
    for (auto& e : entries_)
        if (e.first == key) {
            // Replacing in place keeps the key's original position in the order.
            e.second = value;
            return;
        }
    entries_.emplace_back(key, value);
}

// Searches linearly. The pointer aims into the entry vector, so adding a new key may invalidate
// it.
const std::string* StringDictionary::Find(const std::string& key) const {
    for (auto& e : entries_)
        if (e.first == key) return &e.second;
    return nullptr;
}

template <class T>
static T& Use(const std::shared_ptr<T>& p) {
    if (!p) throw engine::NullReferenceException();
    return *p;
}

std::shared_ptr<StringDictionary> CollectionsHelper::GetDictionary() { return std::make_shared<StringDictionary>(); }

void CollectionsHelper::AddPara(const std::shared_ptr<StringDictionary>& map, const std::string& key,
                                const std::string& value) {
    Use(map).Set(key, value);
}

std::shared_ptr<Vector3List> CollectionsHelper::GetArrayVe3() { return std::make_shared<Vector3List>(); }

void CollectionsHelper::AddToList(const std::shared_ptr<Vector3List>& list, engine::Vector3 vector) {
    Use(list).items.push_back(vector);
}

std::vector<engine::Vector3> CollectionsHelper::List2Array(const std::shared_ptr<Vector3List>& list) {
    // Returns a copy; later additions to the list do not show in it.
    return Use(list).items;
}
