#pragma once
/// The texts of the small windows that speak the device's language where the game does not.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace brambek {

struct Shell;

/// One table of content/outreach/, in the device's language if it has that, and else in English.
class DeviceTexts {
public:
    DeviceTexts(const Shell& shell, std::string_view table);

    /// Empty for a key that the table lacks.
    std::string_view operator[](std::string_view key) const;

    /// As the table spells it.
    std::string language = "en";

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace brambek
