#pragma once

#include <string>

namespace engine {
class DataReader;
}

namespace game {

// A quotation for the loading screen, with who said it.
class SO_Quotes {
public:
    SO_Quotes() = default;
    SO_Quotes(std::string id, std::string quote, std::string reference);

    static SO_Quotes FromData(engine::DataReader& reader);

    const std::string& Id() const { return id; }
    const std::string& Quote() const { return quote; }
    const std::string& Reference() const { return reference; }

private:
    std::string id;
    std::string quote;
    std::string reference;
};

}  // namespace game
