// Builds table-file bytes in memory, well-formed or deliberately broken, for the reader tests.
#pragma once

#include "krDataInfo/KrdSchema.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class KrdBytes {
public:
    // "KRD", header integer 1 and the header string "T".
    static KrdBytes withHeader() { return KrdBytes().raw("KRD").integer(1).string("T"); }

    KrdBytes& integer(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) m_bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
        return *this;
    }
    KrdBytes& string(std::string_view text) {
        integer(static_cast<std::int32_t>(text.size()));
        return raw(text);
    }
    KrdBytes& raw(std::string_view bytes) {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    KrdBytes& integers(std::initializer_list<std::int32_t> values) {
        for (std::int32_t v : values) integer(v);
        return *this;
    }
    // One row of a table: fields by number (from 1), every other field 0 or "".
    KrdBytes& row(const krd::TableSchema& schema, const std::map<int, std::int32_t>& ints,
                  const std::map<int, std::string>& strings = {}) {
        for (int n = 1; n <= schema.fieldCount(); ++n) {
            if (schema.fields[static_cast<std::size_t>(n - 1)].type == krd::FieldType::Int) {
                const auto found = ints.find(n);
                integer(found == ints.end() ? 0 : found->second);
            } else {
                const auto found = strings.find(n);
                string(found == strings.end() ? "" : found->second);
            }
        }
        return *this;
    }
    // Drops the last n bytes.
    KrdBytes& cut(std::size_t n) {
        m_bytes.resize(m_bytes.size() - n);
        return *this;
    }

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }
    std::string text() const { return {m_bytes.begin(), m_bytes.end()}; }

private:
    std::vector<std::uint8_t> m_bytes;
};
