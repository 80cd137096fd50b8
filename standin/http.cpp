#include "standin/http.h"

#include "base/form.h"
#include "base/strings.h"

namespace brambek::standin {

std::string Request::path() const {
    return urlDecode(std::string_view(target).substr(0, target.find('?')));
}

std::string_view Request::query() const {
    const std::size_t mark = target.find('?');
    return mark == std::string::npos ? std::string_view() : std::string_view(target).substr(mark + 1);
}

std::string Request::header(std::string_view name) const {
    for (const auto& [key, value] : headers) {
        if (toLower(key) == toLower(name)) return value;
    }
    return {};
}

}  // namespace brambek::standin
