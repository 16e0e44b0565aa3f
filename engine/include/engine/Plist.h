// Property lists in their XML form (TinyXML): dictionaries, arrays, strings, numbers, booleans.
// Unknown elements are skipped with a log; a document that is not a plist gives no value.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PlistValue {
public:
    using Dict = std::map<std::string, PlistValue, std::less<>>;
    using Array = std::vector<PlistValue>;

    PlistValue() = default;
    explicit PlistValue(std::string s) : m_value(std::move(s)) {}
    explicit PlistValue(double n) : m_value(n) {}
    explicit PlistValue(bool b) : m_value(b) {}
    explicit PlistValue(Dict d) : m_value(std::make_shared<Dict>(std::move(d))) {}
    explicit PlistValue(Array a) : m_value(std::make_shared<Array>(std::move(a))) {}

    // Missing keys and wrong types read as empty values, so lookups chain.
    const PlistValue& operator[](std::string_view key) const;
    const Dict* dict() const;
    const Array* array() const;
    std::string string() const;   // numbers and booleans as text
    double number() const;        // strings parsed; 0 when not a number
    bool boolean() const;         // <true/>, or a non-zero number
    bool isNull() const { return std::holds_alternative<std::monostate>(m_value); }

    static std::optional<PlistValue> parse(std::string_view xml, std::string_view what);

private:
    std::variant<std::monostate, std::string, double, bool, std::shared_ptr<Dict>, std::shared_ptr<Array>> m_value;
};

}  // namespace engine
