// A copyable handle to one attribute of a TinyXML element; a null handle reads as empty.
#pragma once

#include <string>

class TiXmlAttribute;

namespace tools {

class XMLAttribute {
public:
    explicit XMLAttribute(TiXmlAttribute* attribute = nullptr) : m_attribute(attribute) {}

    std::string name() const;
    std::string value() const;
    bool hasNext() const;
    // The following attribute; null at the end or on a null handle.
    XMLAttribute next() const;
    bool isValid() const { return m_attribute != nullptr; }

private:
    TiXmlAttribute* m_attribute;
};

}  // namespace tools
