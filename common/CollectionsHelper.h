#pragma once
// Builders of the native collections that bound operations take as arguments.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

// A map text -> text that keeps its keys in the order they were first added.
class StringDictionary : public engine::Object {
public:
    void Set(const std::string& key, const std::string& value);
    const std::string* Find(const std::string& key) const;
    const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, std::string>> entries_;
};

class Vector3List : public engine::Object {
public:
    std::vector<engine::Vector3> items;
};

class CollectionsHelper : public engine::Object {
public:
    static std::shared_ptr<StringDictionary> GetDictionary();
    // Adds the key or replaces its value; a none map raises NullReferenceException.
    static void AddPara(const std::shared_ptr<StringDictionary>& map, const std::string& key, const std::string& value);
    static std::shared_ptr<Vector3List> GetArrayVe3();
    static void AddToList(const std::shared_ptr<Vector3List>& list, engine::Vector3 vector);
    static std::vector<engine::Vector3> List2Array(const std::shared_ptr<Vector3List>& list);
};
