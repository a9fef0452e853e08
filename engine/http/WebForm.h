#pragma once
// A form for a POST: named text fields and files. With files only it encodes as
// "multipart/form-data", otherwise as "application/x-www-form-urlencoded".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine::http {

class WebForm : public Object {
public:
    void AddField(const std::string& name, const std::string& value);
    void AddField(const std::string& name, int value) { AddField(name, std::to_string(value)); }
    void AddBinaryData(const std::string& name, std::vector<uint8_t> contents, const std::string& fileName = "",
                       const std::string& mimeType = "");

    // The encoded body and its "Content-Type".
    std::vector<uint8_t> data() const;
    std::string contentType() const;

private:
    struct Part {
        std::string name;
        std::vector<uint8_t> value;
        bool isFile = false;
        std::string fileName;
        std::string mimeType;
    };
    std::vector<Part> parts_;
    bool multipart_ = false;
    std::string boundary_;
};

}  // namespace engine::http
