#pragma once
/// Form bodies (application/x-www-form-urlencoded) with their fields in a fixed order.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brambek {

/// Percent-encodes every byte but letters, digits and "-_.~"; a space becomes "%20".
std::string urlEncode(std::string_view text);

/// Undoes percent-encoding and reads "+" as a space. A malformed escape stays as it is.
std::string urlDecode(std::string_view text);

struct FormField {
    std::string name;
    std::string value;

    bool operator==(const FormField&) const = default;
};

class Form {
public:
    Form() = default;
    Form(std::initializer_list<FormField> fields) : fields_(fields) {}

    static Form decode(std::string_view body);
    /// As `urlEncode`, but a space becomes "+".
    std::string encode() const;

    Form& add(std::string_view name, std::string_view value);
    /// Changes the field where it stands, or appends it.
    Form& set(std::string_view name, std::string_view value);
    /// The value of the first field of that name.
    std::optional<std::string> get(std::string_view name) const;
    const std::vector<FormField>& fields() const { return fields_; }

    bool operator==(const Form&) const = default;

private:
    std::vector<FormField> fields_;
};

}  // namespace brambek
